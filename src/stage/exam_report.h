#pragma once
// The score report of a paper that is over, worked out from its questions:
// totals, each section against its cut-off, and the time per question with
// the ones that took over twice the paper's median marked as slow.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/attempts.h"
#include "stage/paper.h"
#include "stage/stage.h"

namespace aptiquiz {

struct ReportQuestion {
    int32_t number = 0;  // 1-based, through the paper
    int32_t section = 0;
    AnswerVerdict verdict = AnswerVerdict::kSkipped;
    int32_t marks = 0;  // hundredths
    int32_t seconds = 0;
    bool slow = false;  // over twice the paper's median time
};

struct ReportSection {
    std::string name;
    int32_t marks = 0;
    int32_t maxMarks = 0;
    std::optional<int32_t> cutoff;
    bool cleared = true;  // reached its cut-off (true without one)
    int32_t right = 0;
    int32_t wrong = 0;
    int32_t skipped = 0;
    int32_t accuracy = 0;  // per cent of the answered ones that were right
    int32_t seconds = 0;   // time used
    int32_t allowed = 0;
};

struct ExamReport {
    int32_t marks = 0;
    int32_t maxMarks = 0;
    int32_t right = 0;
    int32_t wrong = 0;
    int32_t skipped = 0;
    int32_t accuracy = 0;
    int32_t marksLostOnWrong = 0;  // hundredths, as a positive figure
    int32_t medianSeconds = 0;
    std::vector<ReportSection> sections;
    std::vector<ReportQuestion> questions;
    // "You lost 0.75 marks by staying 3 minutes on Q12", slowest first.
    std::vector<std::string> pacing;
};

ExamReport BuildReport(const Paper& paper, const Stage& stage);

// A question of a finished paper as the report lists it.
struct OutcomeQuestion {
    std::string question;
    std::string given;  // empty: skipped
    std::string answer;
    std::string solution;
};

// A finished paper: what the report screen shows and the attempt kept.
struct PaperOutcome {
    Paper paper;
    ExamReport report;
    std::vector<OutcomeQuestion> questions;
    AttemptRecord attempt;
    int32_t coins = 0;
};

PaperOutcome OutcomeOf(const Paper& paper, const Stage& stage, int64_t startedAt);

// "1:05" for 65 seconds.
std::string MinutesText(int32_t seconds);

}  // namespace aptiquiz
