// The app-wide ad controller: the interstitial, and the rewarded video's
// outcome reaching the client that asked for it.

#include <gtest/gtest.h>

#include <vector>

#include "app/headless/headless_app.h"
#include "quiz/keypad.h"
#include "quiz/quiz_screen.h"
#include "rewards/ad_controller.h"

namespace aptiquiz {
namespace {

// A client that counts the finished videos it hears of.
struct CountingClient final : RewardedVideoClient {
    void OnRewardedVideoFinished() override { ++finished; }
    int finished = 0;
};

// Runs the controller's scheduler until the asked-for video is on screen.
void ShowVideo(AdController& controller, Scheduler& scheduler, headless::FakeAdService& ads) {
    controller.ShowRewardedVideo(0.0f);
    scheduler.Advance(1.0 / 60.0);
    ASSERT_TRUE(ads.Showing());
}

TEST(AdControllerTest, InterstitialIsShownAfterItsDelayOnlyWhenLoaded) {
    for (bool ready : {false, true}) {
        headless::FakeAdService ads;
        ads.SetReady("video", ready);
        Scheduler scheduler;
        AdController controller(ads, scheduler);
        controller.ShowInterstitial(0.5f);
        for (int frame = 0; frame < 29; ++frame) scheduler.Advance(1.0 / 60.0);
        EXPECT_TRUE(ads.Shown().empty());
        scheduler.Advance(1.0 / 60.0);
        scheduler.Advance(1.0 / 60.0);
        EXPECT_EQ(ads.Shown().size(), ready ? 1u : 0u) << ready;
        // Dropped, not retried.
        ads.SetReady("video", true);
        for (int frame = 0; frame < 120; ++frame) scheduler.Advance(1.0 / 60.0);
        EXPECT_EQ(ads.Shown().size(), ready ? 1u : 0u) << ready;
    }
}

TEST(AdControllerTest, AFinishedVideoReachesOnlyTheClientThatAskedWhileItIsOpen) {
    headless::FakeAdService ads;
    Scheduler scheduler;
    AdController controller(ads, scheduler);
    CountingClient asker;
    controller.Attach(asker);
    ShowVideo(controller, scheduler, ads);
    EXPECT_TRUE(ads.Finish(AdResult::kFinished));
    EXPECT_EQ(asker.finished, 1);

    // Closed and opened again (a new screen where the old one lived): the
    // old request is not its.
    ShowVideo(controller, scheduler, ads);
    controller.Detach(asker);
    controller.Attach(asker);
    EXPECT_TRUE(ads.Finish(AdResult::kFinished));
    EXPECT_EQ(asker.finished, 1);
}

TEST(AdControllerTest, AVideoAskedForWithNoClientOpenReachesNobody) {
    headless::FakeAdService ads;
    Scheduler scheduler;
    AdController controller(ads, scheduler);
    ShowVideo(controller, scheduler, ads);  // the main menu's bonus
    CountingClient later;
    controller.Attach(later);
    EXPECT_TRUE(ads.Finish(AdResult::kFinished));
    EXPECT_EQ(later.finished, 0);
}

TEST(AdControllerTest, AnOutcomeAfterTheControllerWentIsHarmless) {
    headless::FakeAdService ads;
    Scheduler scheduler;
    CountingClient asker;
    {
        AdController controller(ads, scheduler);
        controller.Attach(asker);
        ShowVideo(controller, scheduler, ads);
    }
    EXPECT_TRUE(ads.Finish(AdResult::kFinished));
    EXPECT_EQ(asker.finished, 0);
}

// A request with an outcome of its own (the main menu's bonus) hears every
// result itself, whatever client is open, and nothing once the controller
// is gone; the open client hears none of it.
TEST(AdControllerTest, ARequestWithItsOwnOutcomeHearsItAloneWhileTheControllerLives) {
    for (AdResult result : {AdResult::kFailed, AdResult::kSkipped, AdResult::kFinished}) {
        headless::FakeAdService ads;
        Scheduler scheduler;
        std::vector<AdResult> heard;
        CountingClient open;
        {
            AdController controller(ads, scheduler);
            controller.Attach(open);
            controller.ShowRewardedVideo(0.0f, [&heard](AdResult r) { heard.push_back(r); });
            scheduler.Advance(1.0 / 60.0);
            ASSERT_TRUE(ads.Finish(result));
            EXPECT_EQ(heard, std::vector<AdResult>{result});
            EXPECT_EQ(open.finished, 0);
            controller.ShowRewardedVideo(0.0f, [&heard](AdResult r) { heard.push_back(r); });
            scheduler.Advance(1.0 / 60.0);
        }
        ASSERT_TRUE(ads.Finish(result));
        EXPECT_EQ(heard.size(), 1u);
    }
}

// Only a finished video opens the worked solution.
TEST(AdControllerTest, OnlyAFinishedVideoOpensTheSolution) {
    for (AdResult result : {AdResult::kFailed, AdResult::kSkipped, AdResult::kFinished}) {
        headless::HeadlessApp app;
        app.platform.ads.SetReady("rewardedVideo", true);
        app.Open("Pattern");
        app.Wait(0.1);
        app.app().PressKey("0");
        app.app().Invoke("CheckSubmit");
        app.app().Invoke("OnShowAds");
        app.Wait(0.2);
        ASSERT_TRUE(app.platform.ads.Finish(result));
        const bool finished = result == AdResult::kFinished;
        EXPECT_EQ(app.layout().Get("SolvedPannel").IsActive(), finished);
        // An unfinished video settles the offer (as wrong): nothing stays open.
        EXPECT_FALSE(app.layout().Get("adsShowView").IsActive());
        EXPECT_EQ(app.layout().Get("GameOverPannel").IsActive(), !finished);
    }
}

}  // namespace
}  // namespace aptiquiz
