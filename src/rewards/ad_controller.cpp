#include "rewards/ad_controller.h"

#include <algorithm>
#include <utility>

namespace aptiquiz {

AdController::AdController(AdService& ads, Scheduler& scheduler)
    : ads_(ads), scheduler_(scheduler), self_(std::make_shared<AdController*>(this)) {}

AdController::~AdController() {
    for (TaskHandle handle : tasks_) scheduler_.Stop(handle);
}

bool AdController::IsRewardedVideoReady() const {
    return ads_.IsReady(rewardedPlacement);
}

void AdController::Attach(RewardedVideoClient& client) {
    attached_ = Attachment{&client, ++lastSerial_};
}

void AdController::Detach(RewardedVideoClient& client) {
    if (attached_.client == &client) attached_ = Attachment{};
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
    if (ads_.IsReady(interstitialPlacement)) ads_.Show(interstitialPlacement, nullptr);
}

void AdController::ShowRewardedVideo(float delay) {
    ShowRewardedVideo(delay, nullptr);
}

void AdController::ShowRewardedVideo(float delay, std::function<void(AdResult)> outcome) {
    Track(scheduler_.Start(RewardedVideoAfter(delay, std::move(outcome))));
}

Sequence AdController::RewardedVideoAfter(float delay, std::function<void(AdResult)> outcome) {
    // Without an outcome of its own, the request is the client's open when
    // the video was asked for (none on the main menu): the outcome is its
    // alone. A client attached while the video was pending or playing gets
    // no free worked solution.
    const uint64_t requester = attached_.serial;
    co_await Wait(delay);
    std::weak_ptr<AdController*> self = self_;
    ads_.Show(rewardedPlacement, [self, requester, outcome = std::move(outcome)](AdResult result) {
        const std::shared_ptr<AdController*> live = self.lock();
        if (!live) return;  // heard only while the controller (and its app) lives
        if (outcome) {
            outcome(result);
        } else {
            (*live)->OnRewardedVideoResult(requester, result);
        }
    });
}

void AdController::OnRewardedVideoResult(uint64_t requester, AdResult result) {
    if (requester == 0 || attached_.serial != requester) return;
    if (result == AdResult::kFinished) {
        attached_.client->OnRewardedVideoFinished();
    } else {
        attached_.client->OnRewardedVideoUnfinished();
    }
}

}  // namespace aptiquiz
