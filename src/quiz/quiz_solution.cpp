// The worked solution, and the rewarded-video offer after a wrong answer.

#include "quiz/quiz_screen.h"

namespace aptiquiz {

namespace {
constexpr double kOfferStep = 0.1;     // seconds per step of the shrinking bar
constexpr float kOfferShrink = 0.01f;  // bar lost per step
constexpr float kVideoDelay = 0.1f;
}  // namespace

Sequence QuizScreen::VideoOffer() {
    Show(videoOfferPanel_, sheets_.offer, true);
    videoRequested_ = false;
    // Single precision: the fill is still a tiny positive value after 100
    // steps, so the offer lapses on the 101st, about 10.1 s after it opened.
    float fill = 1.0f;
    do {
        sound_.StartTimerSound();
        offerBar_.SetFill(fill);
        ShowVideoReadiness();
        co_await Wait(kOfferStep);
        fill -= kOfferShrink;
    } while (fill > 0.0f);
    sound_.StopTimerSound();
    DeclineVideoOffer();
}

void QuizScreen::AcceptVideoOffer() {
    if (!sheets_.offer || videoRequested_) return;  // nothing offered, or already taken
    sound_.StopTimerSound();
    sound_.ButtonClick();
    if (!IsAdAvailable()) {
        // Nothing to play: the offer says so and stays open to decline.
        ShowVideoReadiness();
        return;
    }
    videoOfferUsed_ = true;
    videoRequested_ = true;
    context_.ads.ShowRewardedVideo(kVideoDelay);
    // The offer stays on screen, its bar frozen, until the video's outcome.
    scheduler_.Stop(videoOffer_);
}

void QuizScreen::ShowVideoReadiness() {
    const bool ready = IsAdAvailable();
    watchButton_.SetInteractable(ready);
    offerNote_.SetText(ready ? "" : kNoVideoReady);
}

void QuizScreen::OnRewardedVideoUnfinished() {
    if (!sheets_.offer || !videoRequested_) return;
    // No solution this time: the question is settled as wrong at once, as
    // declining would, and the player is told why.
    services_.toast.Show(kVideoUnfinished, 3.0);  // read out: the toast is a live region
    DeclineVideoOffer();
}

void QuizScreen::ShowSolutionAfterVideo() {
    videoRequested_ = false;
    Show(videoOfferPanel_, sheets_.offer, false);
    OpenSolution();
    solutionButton_.SetActive(true);
}

void QuizScreen::OpenSolution() {
    sound_.ButtonClick();
    Show(solutionPanel_, sheets_.solution, true);
    answerPanel_.SetActive(false);
    Show(verdictPanel_, sheets_.verdict, false);
    stage_.SetTimeLimit(Stage::kSolutionSeconds);
    stage_.MarkSolutionOpened();
}

void QuizScreen::CloseSolution() {
    sound_.ButtonClick();
    // In practice mode a settled question's solution is opened from its
    // verdict, whatever it was, and leaving it goes back there.
    if (stage_.Open().verdictText == kCorrectText || (stage_.practice() && stage_.Settled())) {
        Show(solutionPanel_, sheets_.solution, false);
        Show(verdictPanel_, sheets_.verdict, true);
    } else {
        Show(solutionPanel_, sheets_.solution, false);
        answerPanel_.SetActive(true);
        Show(verdictPanel_, sheets_.verdict, true);
        CheckAnswer();
    }
    stage_.SetTimeLimit(0);
    Settle();
}

void QuizScreen::DeclineVideoOffer() {
    videoRequested_ = false;
    sound_.StopTimerSound();
    sound_.ButtonClick();
    Show(videoOfferPanel_, sheets_.offer, false);
    stage_.Record(AnswerVerdict::kWrong);
    ShowWrongVerdict(kWrongText);
    ShowVerdictPanel(false);
    scheduler_.Stop(videoOffer_);
}

}  // namespace aptiquiz
