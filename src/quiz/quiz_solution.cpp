// The worked solution, and the rewarded-video offer after a wrong answer.

#include "quiz/quiz_screen.h"

namespace aptiquiz {

namespace {
constexpr double kOfferStep = 0.1;     // seconds per step of the shrinking bar
constexpr float kOfferShrink = 0.01f;  // bar lost per step
constexpr float kVideoDelay = 0.1f;
}  // namespace

Sequence QuizScreen::VideoOffer() {
    videoOfferPanel.SetActive(true);
    // Single precision: the fill is still a tiny positive value after 100
    // steps, so the offer lapses on the 101st, about 10.1 s after it opened.
    float fill = 1.0f;
    do {
        sound_.StartTimerSound();
        offerBar.SetFill(fill);
        co_await Wait(kOfferStep);
        fill -= kOfferShrink;
    } while (fill > 0.0f);
    sound_.StopTimerSound();
    DeclineVideoOffer();
}

void QuizScreen::AcceptVideoOffer() {
    sound_.StopTimerSound();
    sound_.ButtonClick();
    videoOfferUsed = true;
    context_.ads.ShowRewardedVideo(kVideoDelay);
    // The offer stays on screen, its bar frozen, until the video's outcome.
    scheduler_.Stop(videoOffer);
}

void QuizScreen::ShowSolutionAfterVideo() {
    videoOfferPanel.SetActive(false);
    OpenSolution();
    solutionButton.SetActive(true);
}

void QuizScreen::OpenSolution() {
    sound_.ButtonClick();
    solutionPanel.SetActive(true);
    answerPanel.SetActive(false);
    verdictPanel.SetActive(false);
    timeLimit = 300;
    solutionOpened_ = true;
}

void QuizScreen::CloseSolution() {
    sound_.ButtonClick();
    // In practice mode a settled question's solution is opened from its
    // verdict, whatever it was, and leaving it goes back there.
    if (verdictLabel.Text() == "Correct" || (practice && settled_)) {
        solutionPanel.SetActive(false);
        verdictPanel.SetActive(true);
    } else {
        solutionPanel.SetActive(false);
        answerPanel.SetActive(true);
        verdictPanel.SetActive(true);
        Submit();
    }
    timeLimit = 0;
    Settle();
}

void QuizScreen::DeclineVideoOffer() {
    sound_.StopTimerSound();
    sound_.ButtonClick();
    videoOfferPanel.SetActive(false);
    solutionButton.SetActive(false);
    RecordSettled(HistoryVerdict::kWrong);
    ShowWrongVerdict("Wrong");
    verdictPanel.SetActive(true);
    answerPanel.SetActive(false);
    timeLimit = 0;
    Settle();
    scheduler_.Stop(videoOffer);
}

}  // namespace aptiquiz
