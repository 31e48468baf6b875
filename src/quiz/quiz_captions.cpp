// What the quiz screen tells the player beside the question: where the
// stage is from, what the hint costs against the coins held, the answer
// after a miss, and the question said once, whole, for screen readers.

#include "generators/catalogue.h"
#include "platform/number_text.h"
#include "quiz/quiz_screen.h"
#include "store/stored_keys.h"

namespace aptiquiz {

namespace {
constexpr const char* kPracticeTitle = "Practice";
constexpr const char* kMixedTitle = "Mixed";
constexpr const char* kFocusTitle = "Review practice";
// Told as unavailable (aria-disabled in the browser) but still pressable.
constexpr const char* kUnavailableState = "unavailable";

// The stored range's category, by its display name ("Quiz" for a range
// that is no category's).
std::string StoredCategoryName(const SettingsStore& store) {
    const int32_t min = keys::kMin.Read(store);
    const int32_t max = keys::kMax.Read(store);
    for (const Category& category : Categories()) {
        if (category.min == min && category.max == max) return std::string(category.displayName);
    }
    return "Quiz";
}
}  // namespace

void QuizScreen::ShowStageTitle() {
    std::string title;
    if (stage_.practice()) {
        title = kPracticeTitle;
    } else if (stage_.plan().drawing == StageDrawing::kMixed) {
        title = kMixedTitle;
    } else if (stage_.plan().drawing == StageDrawing::kFocus) {
        title = kFocusTitle;
    } else {
        title = StoredCategoryName(services_.store);
    }
    stageTitle_.SetText(title);
}

void QuizScreen::ShowHintPrice() {
    const int32_t coins = keys::kPoints.Read(services_.store);
    // Bought already (reopened free) or affordable: the control is plain.
    const bool available = !stage_.HasOpen() || stage_.HintBought() || coins >= Stage::kHintPrice;
    // Still pressable: a press says "Don't have enough star".
    hintButton_.SetState(available ? "" : kUnavailableState);
    hintNote_.SetText(available ? "" : ": you have " + IntText(coins) + "\u2605");
}

void QuizScreen::ShowMissDetail() {
    const StageQuestion& open = stage_.Open();
    // What the player submitted, or what the keypad held when time ran out.
    const std::string& typed = open.answered ? open.given : stage_.AnswerText();
    const std::string answer = "Answer: " + IntText(open.state.answer);
    missDetail_.SetText(answer + " \u00b7 " +
                        (typed.empty() ? "You typed nothing" : "You typed: " + typed));
}

void QuizScreen::AnnounceQuestion() {
    // A question given up is replaced before anyone could read it.
    if (stage_.Open().prepared.gaveUp) return;
    const QuestionState& state = stage_.Open().state;
    std::string text;
    for (const std::string* line : {&state.textIf, &state.textquestion, &state.textThen}) {
        if (line->empty()) continue;
        if (!text.empty()) text += ' ';
        text += *line;
    }
    questionCard_.SetAccessibleName(text.empty() ? "Question" : text);
    if (!text.empty()) services_.announcer.Announce(text);
}

}  // namespace aptiquiz
