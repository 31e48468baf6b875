#include <gtest/gtest.h>

#include "menus/menu_fixture.h"
#include "stage/stage_plan.h"

namespace aptiquiz::menutest {
namespace {

using Texts = std::vector<std::string>;

class MainMenuTest : public MenuTest {};

TEST_F(MainMenuTest, FreshInstallPlayStoresThePatternRangeAndOpensTheQuiz) {
    Open("Main");
    EXPECT_EQ(Text("starText"), "0");
    EXPECT_EQ(Text("CoinText"), "0");
    Do("SceneChange");
    EXPECT_EQ(Stored("min"), 1);
    EXPECT_EQ(Stored("max"), 22);
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Screen(), "Pattern");
}

// Play keeps the stored range only for a player with coins and a range;
// anything else, damaged values included, plays the Pattern range.
TEST_F(MainMenuTest, PlayKeepsTheStoredRangeOnlyWithCoinsAndAValidRange) {
    struct Row {
        const char* label;
        const char* points;
        const char* min;
        const char* max;
        int32_t expectMin;
        int32_t expectMax;
    };
    const Row rows[] = {
        {"coins and a range", "5", "22", "36", 22, 36},
        {"no coins", "0", "22", "36", 1, 22},
        {"no range", "5", "0", "0", 1, 22},
        {"negative coins", "-5", "22", "36", 1, 22},
        {"min above max", "5", "40", "30", 1, 22},
        {"empty range", "5", "30", "30", 1, 22},
        {"past the catalogue", "5", "91", "144", 1, 22},
        {"unparsable min", "5", "lots", "36", 1, 22},
        {"last category", "5", "135", "143", 135, 143},
        {"last of the nine", "5", "91", "95", 91, 95},
    };
    for (const Row& row : rows) {
        headless::HeadlessApp fresh;
        fresh.platform.store.SetString("points", row.points);
        fresh.platform.store.SetString("min", row.min);
        fresh.platform.store.SetString("max", row.max);
        fresh.Open("Main");
        ASSERT_TRUE(fresh.app().Invoke("SceneChange"));
        EXPECT_EQ(fresh.platform.store.GetInt("min"), row.expectMin) << row.label;
        EXPECT_EQ(fresh.platform.store.GetInt("max"), row.expectMax) << row.label;
        EXPECT_EQ(fresh.app().currentName(), "Pattern") << row.label;
    }
}

TEST_F(MainMenuTest, PlayLeavesTheStageScoreToTheQuiz) {
    app.session().stageScore = 80;
    Store("points", 10);
    Open("Main");
    Do("SceneChange");
    EXPECT_EQ(Screen(), "Pattern");
    // The quiz screen counts its own stage from 0.
    EXPECT_EQ(app.session().stageScore, 0);
    EXPECT_EQ(Stored("Score"), 0);
}

// After a mixed stage or the review's practice, Play is a stage of the
// stored category again.
TEST_F(MainMenuTest, PlayIsACategoryStageWhateverStageCameBefore) {
    for (const StageDrawing before : {StageDrawing::kMixed, StageDrawing::kFocus}) {
        StagePlan plan = FocusStagePlan({{40, 3}});
        plan.drawing = before;
        PlanNextStage(app.session(), plan);
        Open("Main");
        Do("SceneChange");
        EXPECT_EQ(Screen(), "Pattern");
        EXPECT_EQ(NextStageDrawing(app.session()), StageDrawing::kStoredRange);
    }
}

TEST_F(MainMenuTest, CategoriesButtonClicksAndOpensTheCategoryScreen) {
    Open("Main");
    Do("InventoryChange");
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Screen(), "Inventory");
}

// Progress and Review open with a click; their back key and back button
// lead to the main menu again.
TEST_F(MainMenuTest, ProgressAndReviewOpenWithAClickAndLeadBack) {
    for (const char* action : {"OpenProgress", "OpenReview"}) {
        SCOPED_TRACE(action);
        Open("Main");
        const size_t clicks = Clicks();
        Do(action);
        EXPECT_EQ(Screen(), std::string(action).substr(4));
        EXPECT_EQ(Clicks(), clicks + 1);
        PressBack();
        EXPECT_EQ(Screen(), "Main");
        Do(action);
        Do("BacktoMainMenu");
        EXPECT_EQ(Screen(), "Main");
        EXPECT_EQ(Clicks(), clicks + 3);
    }
}

TEST_F(MainMenuTest, BonusButtonShowsOnlyWithAVideoReadyAndTheBonusNotTaken) {
    struct Row {
        bool ready;
        int32_t clickReward;
        bool shown;
    };
    Open("Main");
    for (const Row& row : {Row{true, 0, true}, Row{false, 0, false}, Row{true, 1, false},
                           Row{false, 1, false}, Row{true, 0, true}}) {
        SetRewardedReady(row.ready);
        Store("ClickReward", row.clickReward);
        app.Frame();
        EXPECT_EQ(Shown("EarnButton"), row.shown)
            << "ready " << row.ready << ", ClickReward " << row.clickReward;
    }
}

TEST_F(MainMenuTest, BonusButtonFollowsTheVideoFrameByFrame) {
    Open("Main");
    app.Frame();
    EXPECT_FALSE(Shown("EarnButton"));
    SetRewardedReady(true);
    app.Frame();
    EXPECT_TRUE(Shown("EarnButton"));
    SetRewardedReady(false);
    app.Frame();
    EXPECT_FALSE(Shown("EarnButton"));
}

// The bonus says what it pays, and pays it only for a video watched to the
// end, saying so; skipped or failed, it pays nothing, says so, and the same
// bonus is offered again.
TEST_F(MainMenuTest, BonusPaysWhatItSaysOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        AdResult result;
        int32_t points;
        int32_t clickReward;
        const char* toast;
    };
    const Case cases[] = {
        {AdResult::kSkipped, 7, 0, "The video did not finish: no stars this time"},
        {AdResult::kFailed, 7, 0, "The video did not finish: no stars this time"},
        {AdResult::kFinished, 102, 1, "+95\u2605"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        headless::HeadlessApp fresh;
        fresh.platform.store.SetInt("points", 7);
        fresh.platform.ads.SetReady("rewardedVideo", true);
        fresh.platform.random.Queue({95});
        fresh.Open("Main");
        EXPECT_EQ(fresh.layout().Get("bonusAmount").Text(), "+95\u2605");
        ASSERT_TRUE(fresh.app().Invoke("RewardAdsClick"));
        EXPECT_EQ(fresh.platform.store.GetInt("points"), 7);  // nothing before the video
        EXPECT_EQ(fresh.platform.store.GetInt("ClickReward"), 1);
        EXPECT_FALSE(fresh.layout().Get("EarnButton").IsActive());
        EXPECT_TRUE(fresh.platform.ads.Shown().empty());  // the video comes 0.1 s later
        // A second tap in the same frame finds the offer taken.
        ASSERT_TRUE(fresh.app().Invoke("RewardAdsClick"));
        EXPECT_EQ(fresh.platform.audio.Events(), Texts{"buttonclick"});

        fresh.Wait(0.1);
        fresh.Frame();
        EXPECT_EQ(fresh.platform.ads.Shown(), Texts{"rewardedVideo"});
        ASSERT_TRUE(fresh.platform.ads.Finish(c.result));
        fresh.Frame();
        EXPECT_EQ(fresh.platform.store.GetInt("points"), c.points);
        EXPECT_EQ(fresh.layout().Get("CoinText").Text(), std::to_string(c.points));
        EXPECT_EQ(fresh.platform.store.GetInt("ClickReward"), c.clickReward);
        ASSERT_FALSE(fresh.platform.toasts.Toasts().empty());
        EXPECT_EQ(fresh.platform.toasts.Toasts().back().text, c.toast);
        EXPECT_EQ(fresh.layout().Get("EarnButton").IsActive(), c.clickReward == 0);
        // Offered again, it is the same bonus: no new draw is made.
        EXPECT_EQ(fresh.layout().Get("bonusAmount").Text(), "+95\u2605");
        EXPECT_FALSE(fresh.platform.random.error().has_value());
    }
}

// The amount is drawn once for an offer: the menu opened again shows the
// same; once paid, the next offer (after a stage of 80 or more) draws anew.
TEST_F(MainMenuTest, BonusIsDrawnOncePerOffer) {
    SetRewardedReady(true);
    app.platform.random.Queue({110, 85});
    Open("Main");
    EXPECT_EQ(Text("bonusAmount"), "+110\u2605");
    Open("Inventory");
    Open("Main");
    EXPECT_EQ(Text("bonusAmount"), "+110\u2605");
    Do("RewardAdsClick");
    app.Wait(0.2);
    ASSERT_TRUE(app.platform.ads.Finish(AdResult::kFinished));
    EXPECT_EQ(Stored("points"), 110);
    Store("ClickReward", 0);
    app.Frame();
    EXPECT_EQ(Text("bonusAmount"), "+85\u2605");
}

// No video ready, no offer: nothing is drawn.
TEST_F(MainMenuTest, BonusIsDrawnOnlyWhenOffered) {
    Open("Main");
    app.Frame();
    EXPECT_EQ(Text("bonusAmount"), "");
    app.platform.random.Queue({100});
    SetRewardedReady(true);
    app.Frame();
    EXPECT_EQ(Text("bonusAmount"), "+100\u2605");
}

// The bonus video's outcome belongs to the bonus: a quiz opened before the
// video shows, or while it plays, gets no worked solution from it, and the
// video watched to the end pays the bonus there.
TEST_F(MainMenuTest, BonusVideoFinishedAfterPlayPaysTheBonusAndOpensNoSolution) {
    struct Row {
        const char* label;
        double waitBeforePlay;
    };
    SetRewardedReady(true);
    int32_t points = 0;
    int32_t bonus = 100;
    for (const Row& row :
         {Row{"Play before the video shows", 0.0}, Row{"Play while the video plays", 0.5}}) {
        Store("ClickReward", 0);
        app.platform.random.Queue({bonus});
        Open("Main");
        Do("RewardAdsClick");
        app.Wait(row.waitBeforePlay);
        Do("SceneChange");
        app.Wait(0.5);
        ASSERT_EQ(Screen(), "Pattern") << row.label;
        ASSERT_TRUE(app.platform.ads.Finish(AdResult::kFinished)) << row.label;
        EXPECT_FALSE(Shown("SolvedPannel")) << row.label;
        EXPECT_TRUE(Shown("AnswerPannel")) << row.label;
        points += bonus;
        EXPECT_EQ(Stored("points"), points) << row.label;
        ++bonus;
    }
    EXPECT_EQ(app.platform.ads.Shown().size(), 2u);
}

// The draw is [80, 120): a scripted 120 lies outside it.
TEST_F(MainMenuTest, BonusIsDrawnFrom80To119) {
    SetRewardedReady(true);
    app.platform.random.Queue({120});
    Open("Main");
    ASSERT_TRUE(app.platform.random.error().has_value());
    EXPECT_NE(app.platform.random.error()->find("[80, 120)"), std::string::npos)
        << *app.platform.random.error();
}

TEST_F(MainMenuTest, BonusStopsAtTheLargestBalance) {
    Store("points", INT32_MAX - 10);
    SetRewardedReady(true);
    app.platform.random.Queue({100});
    Open("Main");
    Do("RewardAdsClick");
    app.Wait(0.2);
    ASSERT_TRUE(app.platform.ads.Finish(AdResult::kFinished));
    EXPECT_EQ(Stored("points"), INT32_MAX);
}

TEST_F(MainMenuTest, SecondCoinLabelFollowsTheStoreEveryFrame) {
    Open("Main");
    Store("points", 33);
    app.Frame();
    EXPECT_EQ(Text("CoinText"), "33");
    StoreText("points", "-4");  // a damaged balance shows as none
    app.Frame();
    EXPECT_EQ(Text("CoinText"), "0");
}

TEST_F(MainMenuTest, TwoBackPressesWithinTwoSecondsQuit) {
    Open("Main");
    PressBack();
    EXPECT_FALSE(app.app().quitRequested());
    app.Wait(1.5);
    PressBack();
    EXPECT_TRUE(app.app().quitRequested());
    ASSERT_EQ(app.platform.toasts.Toasts().size(), 1u);
    EXPECT_EQ(app.platform.toasts.Toasts()[0].text, "Press again to exit game");
    EXPECT_EQ(app.platform.toasts.Toasts()[0].seconds, 2.0);
}

TEST_F(MainMenuTest, BackPressesFurtherApartOnlyWarnTwice) {
    Open("Main");
    PressBack();
    app.Wait(2.5);
    PressBack();
    EXPECT_FALSE(app.app().quitRequested());
    EXPECT_EQ(Toasts(), (Texts{"Press again to exit game", "Press again to exit game"}));
    // The second press armed it again.
    app.Wait(1.0);
    PressBack();
    EXPECT_TRUE(app.app().quitRequested());
}

TEST_F(MainMenuTest, BackPressOnAnotherScreenDoesNotArmTheExit) {
    Open("Main");
    Do("InventoryChange");
    PressBack();  // the category screen's back key leads here
    EXPECT_EQ(Screen(), "Main");
    PressBack();
    EXPECT_FALSE(app.app().quitRequested());
}

}  // namespace
}  // namespace aptiquiz::menutest
