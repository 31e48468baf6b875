// The worked solution, and the rewarded-video offer after a wrong answer.

#include "quiz/question.h"
#include "rewards/ad_controller.h"

namespace aptiquiz {

namespace {
constexpr double kOfferStep = 0.1;     // seconds per step of the shrinking bar
constexpr float kOfferShrink = 0.01f;  // bar lost per step
constexpr float kVideoDelay = 0.1f;
}  // namespace

Sequence Question::showAdPopup() {
    adsShowView.SetActive(true);
    // Single precision: the fill is still a tiny positive value after 100
    // steps, so the offer lapses on the 101st, about 10.1 s after it opened.
    float fill = 1.0f;
    do {
        sound_.StartTimerSound();
        adsShowImageTimer.SetFill(fill);
        co_await Wait(kOfferStep);
        fill -= kOfferShrink;
    } while (fill > 0.0f);
    sound_.StopTimerSound();
    CancleAdsShow();
}

void Question::OnShowAds() {
    sound_.StopTimerSound();
    sound_.ButtonClick();
    usedAdContinue = true;
    if (AdController::Instance != nullptr) AdController::Instance->ShowRewardedVideo(kVideoDelay);
    // The offer stays on screen, its bar frozen, until the video's outcome.
    scheduler_.Stop(currentShowingAdsPopup);
}

void Question::AdShowSucessfully() {
    adsShowView.SetActive(false);
    SolvedAnswer();
    solveTimer.SetActive(true);
}

void Question::OnRewardedVideoClosed(bool) {
    AdShowSucessfully();
}

void Question::SolvedAnswer() {
    sound_.ButtonClick();
    SolvedPannel.SetActive(true);
    AnswerPannel.SetActive(false);
    GameOverPannel.SetActive(false);
    TimerDuration = 300;
}

void Question::SolvedAnswerBack() {
    sound_.ButtonClick();
    if (TrueOrFalse.Text() == "Correct") {
        SolvedPannel.SetActive(false);
        GameOverPannel.SetActive(true);
    } else {
        SolvedPannel.SetActive(false);
        AnswerPannel.SetActive(true);
        GameOverPannel.SetActive(true);
        CheckSubmit();
    }
    TimerDuration = 0;
    Settle();
}

void Question::CancleAdsShow() {
    sound_.StopTimerSound();
    sound_.ButtonClick();
    adsShowView.SetActive(false);
    solveTimer.SetActive(false);
    ShowWrongVerdict("Wrong");
    GameOverPannel.SetActive(true);
    AnswerPannel.SetActive(false);
    TimerDuration = 0;
    Settle();
    scheduler_.Stop(currentShowingAdsPopup);
}

}  // namespace aptiquiz
