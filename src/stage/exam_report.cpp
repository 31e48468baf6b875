/*
 * Turns a settled stage and its paper into the score report and the record kept of the attempt.
 * OutcomeOf calls BuildReport, which adds each section's counts and marks into the totals, then
 * takes the median time, flags slow questions against it and words the pacing lines from those
 * flags, in that order. Verdicts, marks and seconds are read from the stage as they stand, so its
 * sections must be settled first.
 */
#include "stage/exam_report.h"

#include <algorithm>

#include "generators/chart_data.h"
#include "platform/number_text.h"

namespace aptiquiz {

namespace {

// Rounds to the nearest whole per cent by adding half the divisor first: 2 of 3 gives (200 + 1) /
// 3 = 67. With nothing answered the result is 0, and the 64-bit product cannot overflow.
int32_t Percent(int32_t part, int32_t whole) {
    return whole == 0 ? 0 : static_cast<int32_t>((int64_t{part} * 100 + whole / 2) / whole);
}

// Works on its own copy, so the sort leaves the caller's list alone. An even number of values
// averages the middle two and drops the fraction: 10 and 15 give 12.
int32_t Median(std::vector<int32_t> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A question with no verdict counts as skipped, and whatever is neither right nor skipped counts
// as wrong, so the three counters add up to the questions seen.
void Count(AnswerVerdict verdict, int32_t& right, int32_t& wrong, int32_t& skipped) {
    if (verdict == AnswerVerdict::kRight) {
        ++right;
    } else if (verdict == AnswerVerdict::kSkipped || verdict == AnswerVerdict::kNone) {
        ++skipped;
    } else {
        ++wrong;
    }
}

// Rounded to the nearest minute from 30 seconds up: 89 gives 1 minute, 90 gives 2, and 29 stays in
// seconds.
std::string DurationWords(int32_t seconds) {
    const int32_t minutes = (seconds + 30) / 60;
    if (minutes >= 1) return IntText(minutes) + (minutes == 1 ? " minute" : " minutes");
    return IntText(seconds) + (seconds == 1 ? " second" : " seconds");
}

// What staying on a slow question cost: the time past the median would have
// answered that many median questions at the paper's own rate of marks.
std::vector<std::string> Pacing(const ExamReport& report) {
    std::vector<const ReportQuestion*> slow;
    for (const ReportQuestion& question : report.questions) {
        if (question.slow) slow.push_back(&question);
    }
    std::sort(slow.begin(), slow.end(), [](const ReportQuestion* a, const ReportQuestion* b) {
        return a->seconds > b->seconds;
    });
    const auto count = static_cast<int64_t>(report.questions.size());
    std::vector<std::string> lines;
    for (const ReportQuestion* question : slow) {
        // None of these depends on the question, so the loop ends with no line at all: the median
        // must be positive to divide by, and a total of zero or less gives no rate.
        if (report.medianSeconds <= 0 || count == 0 || report.marks <= 0) break;
        const int64_t extra = question->seconds - report.medianSeconds;
        // Marks per question at this paper's rate, times the questions the
        // extra time would have answered, rounded to a quarter mark.
        const int64_t lost = extra * report.marks / (count * report.medianSeconds);
        // With 10 questions, 900 hundredths in all and a median of 40 seconds, 100 seconds on one
        // gives 60 * 900 / 400 = 135, which becomes (135 + 12) / 25 * 25 = 125, or 1.25 marks. A
        // loss under 13 hundredths becomes 0 and gets no line.
        const int64_t quarters = (lost + 12) / 25 * 25;
        if (quarters <= 0) continue;
        lines.push_back("You lost " + MarksText(static_cast<int32_t>(quarters)) +
                        " marks by staying " + DurationWords(question->seconds) + " on Q" +
                        IntText(question->number));
    }
    return lines;
}

}  // namespace

std::string MinutesText(int32_t seconds) {
    return IntText(seconds / 60) + ":" + PaddedInt(seconds % 60, 2);
}

ExamReport BuildReport(const Paper& paper, const Stage& stage) {
    ExamReport report;
    const StagePlan& plan = stage.plan();
    std::vector<int32_t> times;
    for (int32_t section = 0; section < SectionCount(plan); ++section) {
        ReportSection line;
        const auto at = static_cast<size_t>(section);
        // BuildPaper adds to the paper's and the plan's sections together, so one index serves
        // both.
        if (at < paper.sections.size()) {
            line.name = paper.sections[at].name;
            line.cutoff = paper.sections[at].cutoff;
            line.allowed = paper.sections[at].seconds;
        }
        const MarkScheme& scheme = MarksOf(plan, SectionBegin(plan, section));
        const int32_t end = std::min(SectionEnd(plan, section), stage.QuestionCount());
        for (int32_t index = SectionBegin(plan, section); index < end; ++index) {
            const StageQuestion& question = stage.At(index);
            Count(question.verdict, line.right, line.wrong, line.skipped);
            line.marks += question.marks;
            line.maxMarks += scheme.right;
            line.seconds += question.secondsSpent;
            if (question.verdict == AnswerVerdict::kWrong)
                report.marksLostOnWrong -= question.marks;
            report.questions.push_back({index + 1, section, question.verdict, question.marks,
                                        question.secondsSpent, false});
            times.push_back(question.secondsSpent);
        }
        line.accuracy = Percent(line.right, line.right + line.wrong);
        line.cleared = !line.cutoff || line.marks >= *line.cutoff;
        report.marks += line.marks;
        report.maxMarks += line.maxMarks;
        report.right += line.right;
        report.wrong += line.wrong;
        report.skipped += line.skipped;
        report.sections.push_back(std::move(line));
    }
    report.accuracy = Percent(report.right, report.right + report.wrong);
    // Questions never opened took no time of the player's: the median is of
    // the others.
    std::erase(times, 0);
    report.medianSeconds = Median(times);
    for (ReportQuestion& question : report.questions) {
        // Strictly over twice: with a median of 40, 80 seconds is not slow and 81 is. Pacing reads
        // this flag, so it is set first.
        question.slow = report.medianSeconds > 0 && question.seconds > 2 * report.medianSeconds;
    }
    report.pacing = Pacing(report);
    return report;
}

PaperOutcome OutcomeOf(const Paper& paper, const Stage& stage, int64_t startedAt) {
    PaperOutcome outcome;
    outcome.paper = paper;
    outcome.report = BuildReport(paper, stage);
    for (int32_t i = 0; i < stage.QuestionCount(); ++i) {
        const QuestionState& state = stage.At(i).state;
        std::string solution = state.solveText;
        // Keeps the two parts of the solution on separate lines without leaving a blank one
        // between them.
        if (!solution.empty() && solution.back() != '\n') solution += "\n";
        solution += state.solveText1;
        // A data interpretation question is read with its chart.
        std::string asked = QuestionText(state);
        if (!state.chart.rows.empty()) asked += "\n" + ChartTextTable(state.chart);
        outcome.questions.push_back({asked, stage.At(i).given, IntText(state.answer), solution});
    }
    AttemptRecord& attempt = outcome.attempt;
    attempt.blueprint = paper.blueprintId;
    attempt.seed = paper.seed;
    attempt.startedAt = startedAt;
    for (const ReportSection& section : outcome.report.sections) {
        attempt.sectionMarks.push_back(section.marks);
    }
    attempt.total = outcome.report.marks;
    attempt.maxMarks = outcome.report.maxMarks;
    attempt.stage = stage.HistoryStage();
    outcome.coins = stage.PaperCoins();
    return outcome;
}

}  // namespace aptiquiz
