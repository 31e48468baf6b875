#include "rewards/ad_controller.h"

#include <algorithm>

#include "quiz/question.h"

namespace aptiquiz {

AdController* AdController::Instance = nullptr;

AdController::AdController(AdService& ads, Scheduler& scheduler)
    : ads_(ads), scheduler_(scheduler), self_(std::make_shared<AdController*>(this)) {
    if (Instance == nullptr) Instance = this;
}

AdController::~AdController() {
    for (TaskHandle handle : tasks_) scheduler_.Stop(handle);
    if (Instance == this) Instance = nullptr;
}

bool AdController::IsRewardedVideoReady() const {
    return ads_.IsReady(rewardedVideoAdPlacementID);
}

void AdController::Track(TaskHandle handle) {
    std::erase_if(tasks_, [this](TaskHandle h) { return !scheduler_.IsRunning(h); });
    if (scheduler_.IsRunning(handle)) tasks_.push_back(handle);
}

void AdController::ShowInterstitial(float delay) {
    Track(scheduler_.Start(InterstitialAfter(delay)));
}

Sequence AdController::InterstitialAfter(float delay) {
    co_await Wait(delay);
    if (ads_.IsReady(videoAdPlacementID)) ads_.Show(videoAdPlacementID, nullptr);
}

void AdController::ShowRewardedVideo(float delay) {
    Track(scheduler_.Start(RewardedVideoAfter(delay)));
}

Sequence AdController::RewardedVideoAfter(float delay) {
    // The quiz screen open when the video was asked for (none for the main
    // menu's bonus): the outcome is its alone. A quiz opened while the
    // video was pending or playing gets no free worked solution.
    const uint64_t requester = Question::Instance != nullptr ? Question::Instance->screenSerial : 0;
    co_await Wait(delay);
    std::weak_ptr<AdController*> self = self_;
    ads_.Show(rewardedVideoAdPlacementID, [self, requester](AdResult result) {
        const std::shared_ptr<AdController*> live = self.lock();
        if (live && requester != 0 && Question::Instance != nullptr &&
            Question::Instance->screenSerial == requester) {
            (*live)->OnRewardedAdShowResult(result);
        }
    });
}

void AdController::OnRewardedAdShowResult(AdResult result) {
    if (result == AdResult::kFinished && Question::Instance != nullptr) {
        Question::Instance->AdShowSucessfully();
    }
}

}  // namespace aptiquiz
