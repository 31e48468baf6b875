// The app-wide ad controller: registration, the interstitial, and the
// rewarded video's outcome reaching the open quiz screen.

#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "quiz/intregate.h"
#include "quiz/question.h"
#include "rewards/ad_controller.h"

namespace aptiquiz {
namespace {

TEST(AdControllerTest, TheFirstControllerRegistersUntilItGoes) {
    headless::FakeAdService ads;
    Scheduler scheduler;
    ASSERT_EQ(AdController::Instance, nullptr);
    {
        AdController first(ads, scheduler);
        AdController second(ads, scheduler);
        EXPECT_EQ(AdController::Instance, &first);
    }
    EXPECT_EQ(AdController::Instance, nullptr);
    AdController next(ads, scheduler);
    EXPECT_EQ(AdController::Instance, &next);
}

TEST(AdControllerTest, TheAppHasOneController) {
    {
        headless::HeadlessApp app;
        EXPECT_NE(AdController::Instance, nullptr);
    }
    EXPECT_EQ(AdController::Instance, nullptr);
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

TEST(AdControllerTest, OutcomeWithNoQuizScreenOrNoControllerIsHarmless) {
    headless::FakeAdService ads;
    Scheduler scheduler;
    {
        AdController controller(ads, scheduler);
        controller.ShowRewardedVideo(0.0f);
        scheduler.Advance(1.0 / 60.0);
        ASSERT_TRUE(ads.Showing());
        controller.OnRewardedAdShowResult(AdResult::kFinished);  // no quiz screen open
    }
    EXPECT_TRUE(ads.Finish(AdResult::kFinished));  // reported after the controller went
}

// Only a finished video opens the worked solution.
TEST(AdControllerTest, OnlyAFinishedVideoOpensTheSolution) {
    for (AdResult result : {AdResult::kFailed, AdResult::kSkipped, AdResult::kFinished}) {
        Intregate::SB.clear();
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
        EXPECT_EQ(app.layout().Get("adsShowView").IsActive(), !finished);
    }
}

}  // namespace
}  // namespace aptiquiz
