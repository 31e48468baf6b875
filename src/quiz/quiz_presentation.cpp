// The presentation of a prepared question and its countdown.

#include <cmath>

#include "generators/presentation.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "quiz/quiz_screen.h"
#include "store/stored_keys.h"

namespace aptiquiz {

namespace {
constexpr double kTermInterval = 0.1;  // seconds between revealed terms
// In its last seconds the countdown looks urgent.
constexpr int32_t kWarningSeconds = 10;
// Times left that are said aloud to screen-reader users.
constexpr int32_t kAnnouncedSeconds[] = {30, 10};
}  // namespace

Sequence QuizScreen::Present() {
    const DisplayMode mode = DisplayModeOf(state);
    timeLimit = TimeLimitFor(mode);
    // Until the countdown's first tick the whole limit is left: an answer
    // given during the reveal earns the coins of a full clock.
    minutesLeft = timeLimit / 60;
    secondsLeft = timeLimit % 60;
    // The steps Settle runs at once, here with a wait after each revealed
    // term. A word problem is shown as the generator wrote it, within this
    // first step.
    BeginPresentation(state, mode);
    textIf.SetText(state.textIf);
    textThen.SetText(state.textThen);
    // The term count is read afresh before every term: settling the
    // question clears the list and so ends the reveal.
    for (size_t i = 0; i < TermsToReveal(state, mode); ++i) {
        RevealTerm(state, mode, i);
        textquestion.SetText(state.textquestion);
        co_await Wait(kTermInterval);
    }
    // The answer was settled before the reveal; a question settled during
    // it has lost its terms, which must not turn its answer into 0.
    const int32_t answer = state.answer;
    FinishPresentation(state, mode);
    if (mode != DisplayMode::kWord) state.answer = answer;
    textquestion.SetText(state.textquestion);
    textThen.SetText(state.textThen);
    PresentationEnd();
}

void QuizScreen::PresentationEnd() {
    // A question already settled during its reveal gets no countdown (and
    // so no time-out); its cleared term list is no zero answer to replace.
    if (settled_) return;
    // A question the generator gave up (its answer settles to 0) is replaced.
    if (prepared_.gaveUp) {
        ReplaceQuestion();
        return;
    }
    if (services_.log.Listening()) services_.log.Write("answer is " + IntText(state.answer));
    countdown_ = scheduler_.Start(practice ? TimeUsed() : Countdown());
}

void QuizScreen::ReplaceQuestion() {
    AddCoins(kReplacementCoins);
    AddStageCoins(kReplacementCoins);
    ShowStoredCoins();
    if (startingPresentation_) {
        // Still inside NextQuestion: its loop prepares the replacement.
        replacementAsked_ = true;
        return;
    }
    NextQuestion();
    // The replacement's preparation advanced the icon cursor once more.
    --questionNumber;
    ShowStageVerdicts();
}

Sequence QuizScreen::Countdown() {
    int32_t timer = 0;
    // TimerDuration is read afresh at every tick: opening the solution
    // raises it.
    while (timer <= timeLimit) {
        const int32_t left = timeLimit - timer;
        minutesLeft = static_cast<int32_t>(std::floor(static_cast<float>(left) / 60.0f));
        secondsLeft = left - 60 * minutesLeft;
        timerLabel.SetText(IntText(minutesLeft) + ":" + PaddedInt(secondsLeft, 2));
        WarnOfTimeLeft(left);
        co_await Wait(1.0);
        if (timer == timeLimit) {
            TimeOut();
            co_return;
        }
        ++timer;
    }
}

Sequence QuizScreen::TimeUsed() {
    // Shown like the countdown, m:ss; it stops only when the question is
    // settled or left.
    for (int32_t used = 0;; used = SaturatingAdd(used, 1)) {
        timerLabel.SetText(IntText(used / 60) + ":" + PaddedInt(used % 60, 2));
        co_await Wait(1.0);
    }
}

void QuizScreen::WarnOfTimeLeft(int32_t left) {
    timerLabel.SetState(left <= kWarningSeconds ? kTimeWarningState : "");
    for (int32_t announced : kAnnouncedSeconds) {
        if (left == announced) services_.announcer.Announce(IntText(left) + " seconds left");
    }
}

void QuizScreen::TimeOut() {
    ShowWrongVerdict("Time Out");
    CloseRoughPad();
    CloseChoices();
    answerPanel.SetActive(false);
    // The keypad's text is checked as if submitted; a match still counts.
    Submit();
}

}  // namespace aptiquiz
