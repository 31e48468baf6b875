// The quiz's entries in the history: one per question, at its first verdict.

#include <algorithm>
#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "platform/number_text.h"
#include "quiz/quiz_screen.h"

namespace aptiquiz {

namespace {

// What a right answer (typed or chosen) adds to the stage score when the
// record is made; nothing else scores.
constexpr int32_t kRightAnswerPoints = 10;

// The question's lines as shown, the empty ones left out.
std::string QuestionText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

void QuizScreen::RecordSettled(HistoryVerdict verdict) {
    // A question can be given a verdict again (closing the solution submits
    // once more); the first one counts.
    if (recorded_) return;
    recorded_ = true;
    // A time-out submits the keypad's text, and that verdict replaces the
    // "Time Out" label only after this record is made.
    if (verdict == HistoryVerdict::kWrong && verdictLabel.Text() == "Time Out") {
        verdict = HistoryVerdict::kTimeout;
    }
    HistoryStore& history = services_.history;
    if (historyStage_ == 0) {
        const std::vector<QuestionRecord> last = history.Newest(1);
        historyStage_ = last.empty() ? 1 : std::max(last.front().stage, 0) + 1;
    }
    QuestionRecord record;
    record.time = services_.clock.NowUtc();
    const CatalogueEntry* entry = FindGenerator(prepared_.generator);
    record.category = entry != nullptr ? std::string(entry->category) : std::string();
    record.generator = prepared_.generator;
    record.draws = draws_;
    record.question = QuestionText({textIf.Text(), textquestion.Text(), textThen.Text()});
    record.answer = IntText(state.answer);
    record.given = session_.answerText;
    record.verdict = verdict;
    const int64_t ticks = std::max<int64_t>(record.time - askedAt_, 0);
    record.seconds = static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    record.hintUsed = choicesBought;
    record.solutionUsed = solutionOpened_;
    record.stage = historyStage_;
    const bool scored = verdict == HistoryVerdict::kRight || verdict == HistoryVerdict::kHint;
    record.points = scored ? kRightAnswerPoints : 0;
    history.Append(record);
}

}  // namespace aptiquiz
