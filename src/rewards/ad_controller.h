#pragma once
// The one place that talks to the advertising service: the interstitial
// after a failed stage, and rewarded videos for the main-menu bonus and for
// the quiz screen's worked solution.
//
// The app owns one controller, on its own scheduler, and hands it to every
// screen as AdRequests. An outcome is routed to the client that was open
// when the video was asked for, by the serial its attachment got.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ad_requests.h"
#include "platform/scheduler.h"
#include "platform/services.h"

namespace aptiquiz {

class AdController final : public AdRequests {
public:
    // `scheduler` runs the controller's delayed requests; they end with the
    // controller.
    AdController(AdService& ads, Scheduler& scheduler);
    ~AdController() override;
    AdController(const AdController&) = delete;
    AdController& operator=(const AdController&) = delete;

    std::string interstitialPlacement = "video";
    std::string rewardedPlacement = "rewardedVideo";

    bool IsRewardedVideoReady() const override;
    void ShowInterstitial(float delay) override;
    void ShowRewardedVideo(float delay) override;
    void ShowRewardedVideo(float delay, std::function<void(AdResult)> outcome) override;
    void Attach(RewardedVideoClient& client) override;
    void Detach(RewardedVideoClient& client) override;

    // The same request as ShowRewardedVideo, as a sequence for a caller that
    // starts it itself.
    Sequence RewardedVideoAfter(float delay, std::function<void(AdResult)> outcome = nullptr);

private:
    struct Attachment {
        RewardedVideoClient* client = nullptr;
        uint64_t serial = 0;  // 0: nobody
    };

    Sequence InterstitialAfter(float delay);
    void Track(TaskHandle handle);
    // The service's verdict on the video asked for by `requester`.
    void OnRewardedVideoResult(uint64_t requester, AdResult result);

    AdService& ads_;
    Scheduler& scheduler_;
    std::vector<TaskHandle> tasks_;
    Attachment attached_;
    uint64_t lastSerial_ = 0;
    // The service may report after we are gone; its callback holds only this.
    std::shared_ptr<AdController*> self_;
};

}  // namespace aptiquiz
