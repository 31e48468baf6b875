#pragma once
// The one place that talks to the advertising service: the interstitial
// after a failed stage, and rewarded videos for the main-menu bonus and for
// the quiz screen's worked solution.
//
// There is one controller for the whole app. The App creates it on the app
// scheduler when it starts (so a video asked for on one screen still
// completes after a switch) and destroys it with itself; every screen reaches
// it through AdController::Instance.

#include <memory>
#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "platform/services.h"

namespace aptiquiz {

class AdController {
public:
    // The live controller, or nullptr. The first controller created registers
    // itself; later ones do not replace it while it lives.
    static AdController* Instance;

    // `scheduler` runs the controller's delayed requests; they end with the
    // controller.
    AdController(AdService& ads, Scheduler& scheduler);
    ~AdController();
    AdController(const AdController&) = delete;
    AdController& operator=(const AdController&) = delete;

    std::string videoAdPlacementID = "video";
    std::string rewardedVideoAdPlacementID = "rewardedVideo";
    std::string bannerAdPlacementID = "banner";  // reserved: no banner is shown

    bool IsRewardedVideoReady() const;

    // After `delay` seconds shows the interstitial if one is loaded; one that
    // is not is dropped, not retried.
    void ShowInterstitial(float delay);

    // After `delay` seconds shows the rewarded video, reporting to
    // OnRewardedAdShowResult while the quiz screen that asked is still the
    // open one (a request made with no quiz screen open reports to nobody).
    // Callers check IsRewardedVideoReady first.
    void ShowRewardedVideo(float delay);
    // The same request as a sequence, for a caller that starts it itself.
    Sequence RewardedVideoAfter(float delay);

    // The service's verdict on a rewarded video: a finished one opens the
    // worked solution on the open quiz screen; anything else changes nothing.
    void OnRewardedAdShowResult(AdResult result);

private:
    Sequence InterstitialAfter(float delay);
    void Track(TaskHandle handle);

    AdService& ads_;
    Scheduler& scheduler_;
    std::vector<TaskHandle> tasks_;
    // The service may report after we are gone; its callback holds only this.
    std::shared_ptr<AdController*> self_;
};

}  // namespace aptiquiz
