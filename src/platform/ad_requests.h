#pragma once
// What screens ask of the app's one ad controller. The app owns the
// controller (so a video asked for on one screen still completes after a
// switch) and hands this interface to every screen through its context.

#include <cstdint>
#include <functional>

#include "platform/services.h"

namespace aptiquiz {

// A screen that hears how a rewarded video it asked for ended.
class RewardedVideoClient {
public:
    virtual ~RewardedVideoClient() = default;
    // The video was watched to the end.
    virtual void OnRewardedVideoFinished() = 0;
    // It was skipped or failed.
    virtual void OnRewardedVideoUnfinished() {}
};

class AdRequests {
public:
    virtual ~AdRequests() = default;

    virtual bool IsRewardedVideoReady() const = 0;
    // After `delay` seconds shows the interstitial if one is loaded; one
    // that is not is dropped, not retried.
    virtual void ShowInterstitial(float delay) = 0;
    // After `delay` seconds shows the rewarded video. The request belongs to
    // the client open when it is made (none on the main menu): only that
    // client, if it is still open, hears the outcome. Callers check
    // IsRewardedVideoReady first.
    virtual void ShowRewardedVideo(float delay) = 0;
    // The same, for a request that belongs to no client: `outcome` hears how
    // the video ended, whatever screen is open then, so it may reach only
    // what outlives screens (the store, the session).
    virtual void ShowRewardedVideo(float delay, std::function<void(AdResult)> outcome) = 0;

    // A client is open from Attach to Detach; each attachment is a new
    // serial, so a client built where a closed one lived hears nothing of
    // the closed one's requests.
    virtual void Attach(RewardedVideoClient& client) = 0;
    virtual void Detach(RewardedVideoClient& client) = 0;
};

}  // namespace aptiquiz
