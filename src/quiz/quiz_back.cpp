// Back on the quiz screen (Escape, the browser's or the phone's back, the
// top bar's arrow) closes what is open first, one thing at a time, and on
// the bare quiz asks before the stage is left.

#include "platform/screen_names.h"
#include "quiz/quiz_screen.h"
#include "store/stored_keys.h"

namespace aptiquiz {

void QuizScreen::CheckBackKey() {
    if (services_.input.BackReleasedThisFrame()) Back();
}

void QuizScreen::Back() {
    if (sheets_.leave) {
        KeepPlaying();
    } else if (sheets_.rough) {
        CloseRoughPad();
    } else if (keypad_.CalculatorShown()) {
        keypad_.ToggleCalculator();
    } else if (sheets_.choices) {
        CloseChoices();  // the hint stays bought: reopening is free
    } else if (sheets_.solution) {
        CloseSolution();
    } else if (sheets_.offer) {
        // A video on its way settles the offer itself.
        if (!videoRequested_) DeclineVideoOffer();
    } else if (sheets_.verdict) {
        NextQuestion();
    } else {
        AskToLeave();
    }
}

bool QuizScreen::BackMovesOn() const {
    return sheets_.verdict && !sheets_.leave && !sheets_.rough && !keypad_.CalculatorShown() &&
           !sheets_.choices && !sheets_.solution && !sheets_.offer;
}

void QuizScreen::AskToLeave() {
    answerPanel_.SetActive(false);
    Show(leavePanel_, sheets_.leave, true);
}

void QuizScreen::KeepPlaying() {
    if (!sheets_.leave) return;
    Show(leavePanel_, sheets_.leave, false);
    answerPanel_.SetActive(true);
}

void QuizScreen::LeaveStage() {
    // The answers given so far are in the history already; the stage is
    // left unfinished (too few records to count as a stage) and scores
    // nothing.
    keys::kScore.Write(services_.store, 0);
    services_.navigator.SwitchScreen(std::string(kMainScreen));
    services_.toast.Show(kLeavingToast, 1.0);
}

void QuizScreen::Show(Element& sheet, bool& open, bool shown) {
    open = shown;
    sheet.SetActive(shown);
}

}  // namespace aptiquiz
