// The worked solution, and the rewarded-video offer after a wrong answer.

#include "quiz/quiz_screen.h"

namespace aptiquiz {

namespace {
constexpr double kOfferStep = 0.1;     // seconds per step of the shrinking bar
constexpr float kOfferShrink = 0.01f;  // bar lost per step
constexpr float kVideoDelay = 0.1f;
}  // namespace

Sequence QuizScreen::VideoOffer() {
    videoOfferPanel_.SetActive(true);
    // Single precision: the fill is still a tiny positive value after 100
    // steps, so the offer lapses on the 101st, about 10.1 s after it opened.
    float fill = 1.0f;
    do {
        sound_.StartTimerSound();
        offerBar_.SetFill(fill);
        co_await Wait(kOfferStep);
        fill -= kOfferShrink;
    } while (fill > 0.0f);
    sound_.StopTimerSound();
    DeclineVideoOffer();
}

void QuizScreen::AcceptVideoOffer() {
    sound_.StopTimerSound();
    sound_.ButtonClick();
    videoOfferUsed_ = true;
    context_.ads.ShowRewardedVideo(kVideoDelay);
    // The offer stays on screen, its bar frozen, until the video's outcome.
    scheduler_.Stop(videoOffer_);
}

void QuizScreen::ShowSolutionAfterVideo() {
    videoOfferPanel_.SetActive(false);
    OpenSolution();
    solutionButton_.SetActive(true);
}

void QuizScreen::OpenSolution() {
    sound_.ButtonClick();
    solutionPanel_.SetActive(true);
    answerPanel_.SetActive(false);
    verdictPanel_.SetActive(false);
    stage_.SetTimeLimit(Stage::kSolutionSeconds);
    stage_.MarkSolutionOpened();
}

void QuizScreen::CloseSolution() {
    sound_.ButtonClick();
    // In practice mode a settled question's solution is opened from its
    // verdict, whatever it was, and leaving it goes back there.
    if (stage_.Open().verdictText == kCorrectText || (stage_.practice() && stage_.Settled())) {
        solutionPanel_.SetActive(false);
        verdictPanel_.SetActive(true);
    } else {
        solutionPanel_.SetActive(false);
        answerPanel_.SetActive(true);
        verdictPanel_.SetActive(true);
        CheckAnswer();
    }
    stage_.SetTimeLimit(0);
    Settle();
}

void QuizScreen::DeclineVideoOffer() {
    sound_.StopTimerSound();
    sound_.ButtonClick();
    videoOfferPanel_.SetActive(false);
    stage_.Record(AnswerVerdict::kWrong);
    ShowWrongVerdict(kWrongText);
    ShowVerdictPanel(false);
    scheduler_.Stop(videoOffer_);
}

}  // namespace aptiquiz
