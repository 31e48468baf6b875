// Multiple-choice hints and the switch to the rough-work pad.

#include <algorithm>

#include "platform/number_text.h"
#include "quiz/quiz_screen.h"

namespace aptiquiz {

namespace {
// answer + offset, held inside 32 bits: a range bound near the limits
// stops there instead of wrapping.
int32_t Offset(int32_t answer, int64_t offset) {
    const int64_t value = static_cast<int64_t>(answer) + offset;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A draw in [answer - u, answer + v), u and v drawn first, in that order.
int32_t Distractor(Random& random, int32_t answer, int32_t uLow, int32_t vLow) {
    const int32_t u = random.Range(uLow, 100);
    const int32_t v = random.Range(vLow, 100);
    return random.Range(Offset(answer, -static_cast<int64_t>(u)), Offset(answer, v));
}
}  // namespace

void QuizScreen::OpenChoices() {
    if (stage_.HintBought()) {
        // Bought already: the same choices, free.
        answerPanel_.SetActive(false);
        Show(choicesPanel_, sheets_.choices, true);
    } else if (stage_.BuyHint()) {
        answerPanel_.SetActive(false);
        Show(choicesPanel_, sheets_.choices, true);
        ShowStoredCoins();
        FillChoices();
    } else {
        services_.toast.Show("Don't have enough star", 2.0);
    }
}

void QuizScreen::FillChoices() {
    Random& random = services_.random;
    const int32_t n = stage_.Open().state.answer;
    const int32_t k = random.Range(1, 5);
    const int32_t x1 = Distractor(random, n, 5, 1);
    const int32_t x2 = Distractor(random, n, 5, 5);
    const int32_t x3 = Distractor(random, n, 1, 5);
    // Labels A to D for each position k of the answer.
    const int32_t rows[4][4] = {{n, x3, x1, x2}, {x3, n, x1, x2}, {x1, x3, n, x2}, {x2, x3, x1, n}};
    const int32_t* row = rows[k - 1];
    for (size_t i = 0; i < choiceLabels_.size(); ++i) choiceLabels_[i]->SetText(IntText(row[i]));
}

void QuizScreen::ChooseAnswer(const std::string& label) {
    sound_.ButtonClick();
    if (stage_.ChoiceIsRight(label)) {
        ShowCorrectVerdict(AnswerVerdict::kHint);
        CloseRoughPad();
        CloseChoices();
        ShowVerdictPanel(true);
    } else {
        CloseRoughPad();
        CloseChoices();
        answerPanel_.SetActive(false);
        // The keypad's text decides, not the chosen label.
        CheckAnswer();
    }
    ShowStoredCoins();
}

void QuizScreen::CloseChoices() {
    answerPanel_.SetActive(true);
    Show(choicesPanel_, sheets_.choices, false);
}

void QuizScreen::OpenRoughPad() {
    answerPanel_.SetActive(false);
    Show(roughPanel_, sheets_.rough, true);
    roughSurface_.SetActive(true);
}

void QuizScreen::CloseRoughPad() {
    answerPanel_.SetActive(true);
    Show(roughPanel_, sheets_.rough, false);
    roughSurface_.SetActive(false);
}

}  // namespace aptiquiz
