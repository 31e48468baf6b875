#include <gtest/gtest.h>

#include "generators/catalogue.h"
#include "menus/menu_fixture.h"
#include "menus/score_share.h"

namespace aptiquiz::menutest {
namespace {

class ResultScreenTest : public MenuTest {
protected:
    void OpenWithScore(int32_t score) {
        Store("Score", score);
        Open("GameOver");
    }
    size_t Ticks() { return Played("loop tick on"); }
};

TEST_F(ResultScreenTest, ScoreBelow80CountsUpThenShowsGameOverWithAnInterstitial) {
    Store("points", 42);
    Store("ClickReward", 1);
    SetInterstitialReady(true);
    OpenWithScore(70);
    EXPECT_EQ(Text("starText"), "42");
    EXPECT_EQ(Text("scoreText"), "70");
    EXPECT_EQ(Text("scoreTextCongratulation"), "70");
    EXPECT_EQ(Text("YourScoreTxt"), "Your Score");
    EXPECT_EQ(Text("coinTxt"), "1");
    EXPECT_FALSE(Shown("Gameover"));
    EXPECT_FALSE(Shown("Congratulation"));
    EXPECT_FALSE(Shown("sunbrust"));
    app.Frame();
    EXPECT_EQ(Text("coinTxt"), "2");  // one number per frame
    app.Wait(69.0 / 60);
    EXPECT_EQ(Text("coinTxt"), "70");
    EXPECT_EQ(Ticks(), 70u);
    app.Wait(2.0 - 1.0 / 60);
    EXPECT_FALSE(Shown("Gameover"));  // the 2-second pause is not over yet
    app.Frame();
    EXPECT_TRUE(Shown("Gameover"));
    EXPECT_FALSE(Shown("Congratulation"));
    EXPECT_EQ(Text("coinTxt"), "");
    EXPECT_EQ(Text("YourScoreTxt"), "");
    EXPECT_EQ(Played("loop tick off"), 1u);
    EXPECT_EQ(Stored("Score"), 0);
    EXPECT_EQ(Stored("ClickReward"), 1);  // the bonus stays taken
    EXPECT_TRUE(app.platform.ads.Shown().empty());
    app.Wait(0.25);
    EXPECT_EQ(app.platform.ads.Shown(), std::vector<std::string>{"video"});
    app.Wait(10.0);
    EXPECT_EQ(Screen(), "GameOver");  // waits for the player
}

TEST_F(ResultScreenTest, InterstitialNotLoadedIsDropped) {
    OpenWithScore(30);
    app.Wait(3.0);
    ASSERT_TRUE(Shown("Gameover"));
    SetInterstitialReady(true);  // loaded only after the request
    app.Wait(1.0);
    EXPECT_TRUE(app.platform.ads.Shown().empty());
}

TEST_F(ResultScreenTest, ScoreOfZeroShowsNoCount) {
    OpenWithScore(0);
    EXPECT_EQ(Text("coinTxt"), "");
    EXPECT_EQ(Ticks(), 0u);
    app.Wait(2.0 - 1.0 / 60);
    EXPECT_FALSE(Shown("Gameover"));
    app.Frame();
    EXPECT_TRUE(Shown("Gameover"));
}

TEST_F(ResultScreenTest, ScoreOf80CelebratesAndMovesToTheCategoriesAfter4Seconds) {
    Store("ClickReward", 1);
    SetInterstitialReady(true);
    OpenWithScore(80);
    app.Wait(80.0 / 60 + 2.0);
    ASSERT_TRUE(Shown("Congratulation"));
    EXPECT_FALSE(Shown("Gameover"));
    EXPECT_TRUE(Shown("sunbrust"));
    EXPECT_EQ(Stored("ClickReward"), 0);  // the main-menu bonus is offered again
    EXPECT_EQ(Stored("Score"), 80);
    app.Wait(1.0);
    EXPECT_NEAR(Field("sunbrust").Rotation(), 100.0f, 0.01f);
    app.Wait(2.9);
    EXPECT_EQ(Screen(), "GameOver");
    app.Wait(0.1);
    EXPECT_EQ(Screen(), "Inventory");
    EXPECT_TRUE(app.platform.ads.Shown().empty());
}

TEST_F(ResultScreenTest, DamagedScoreReadsAsZero) {
    for (const char* damaged : {"lots", "-10", "10001", "2147483647"}) {
        headless::HeadlessApp fresh;
        fresh.platform.store.SetString("Score", damaged);
        fresh.Open("GameOver");
        EXPECT_EQ(fresh.layout().Get("scoreText").Text(), "0") << damaged;
        EXPECT_EQ(fresh.layout().Get("coinTxt").Text(), "") << damaged;
        fresh.Wait(2.1);
        EXPECT_TRUE(fresh.layout().Get("Gameover").IsActive()) << damaged;
    }
}

TEST_F(ResultScreenTest, TickingFollowsTheSoundSwitchAndEndsWithTheScreen) {
    Store("GameSound", 0);
    OpenWithScore(50);
    app.Wait(0.5);
    EXPECT_EQ(Ticks(), 0u);

    Store("GameSound", 1);
    Open("GameOver");  // a fresh result screen
    app.Wait(0.2);
    ASSERT_GT(Ticks(), 0u);
    const size_t stops = Played("loop tick off");
    PressBack();  // mid-count
    EXPECT_EQ(Screen(), "Main");
    EXPECT_EQ(Played("loop tick off"), stops + 1);
    ASSERT_FALSE(app.platform.toasts.Toasts().empty());
    EXPECT_EQ(app.platform.toasts.Toasts().back().text, "Back to main menu");
    EXPECT_EQ(app.platform.toasts.Toasts().back().seconds, 1.0);
}

TEST_F(ResultScreenTest, PlayAgainStoresTheRangeWithoutAClick) {
    struct Row {
        int32_t points;
        int32_t min;
        int32_t max;
        int32_t expectMin;
        int32_t expectMax;
    };
    for (const Row& row : {Row{10, 58, 68, 58, 68}, Row{0, 58, 68, 1, 22}, Row{10, 0, 0, 1, 22},
                           Row{10, 68, 58, 1, 22}}) {
        Store("points", row.points);
        Store("min", row.min);
        Store("max", row.max);
        OpenWithScore(40);
        Do("SceneChange");
        EXPECT_EQ(Screen(), "Pattern") << row.points << " " << row.min;
        EXPECT_EQ(Stored("min"), row.expectMin) << row.points << " " << row.min;
        EXPECT_EQ(Stored("max"), row.expectMax) << row.points << " " << row.min;
    }
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(ResultScreenTest, CategoriesButtonOpensTheCategoryScreenAtAnyTime) {
    OpenWithScore(90);
    app.Frame();
    Do("InventoryChange");
    EXPECT_EQ(Screen(), "Inventory");
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(ResultScreenTest, ShareSendsTheLastScreenshotWithTheChallenge) {
    OpenWithScore(60);
    Do("ShareNative");
    ASSERT_EQ(app.platform.share.Shares().size(), 1u);
    const ShareRequest& request = app.platform.share.Shares()[0];
    EXPECT_EQ(request.file, "file:///data/aptiquiz/screenshot.png");
    EXPECT_EQ(request.mimeType, "image/png");
    EXPECT_EQ(request.text, "Can you beat my score!!!  https://aptiquiz.app/");
    EXPECT_EQ(request.chooserTitle, "Share Via");
}

TEST_F(ResultScreenTest, StoreLinkInTheSharedTextIsALayoutSetting) {
    app.SetLayoutSetup([](const std::string&, headless::HeadlessLayout& layout) {
        layout.SetSetting("storeLink", "https://example.org/get");
    });
    app.platform.share.SetPersistentDataPath("/tmp/game");  // no trailing separator
    OpenWithScore(60);
    Do("ShareNative");
    ASSERT_EQ(app.platform.share.Shares().size(), 1u);
    EXPECT_EQ(app.platform.share.Shares()[0].file, "file:///tmp/game/screenshot.png");
    EXPECT_EQ(app.platform.share.Shares()[0].text,
              "Can you beat my score!!!  https://example.org/get");
}

// "You may open one more category." only while one is left to open.
TEST_F(ResultScreenTest, OneMoreCategoryOnlyWhileOneIsLeft) {
    for (const bool allOpen : {false, true}) {
        for (const Category& category : Categories()) {
            Store("unlock" + std::to_string(category.unlockIndex), allOpen ? 1 : 0);
        }
        OpenWithScore(80);
        app.Wait(80 / 60.0 + 2.2);
        ASSERT_TRUE(Shown("Congratulation"));
        EXPECT_EQ(Text("unlockNote"), allOpen ? "" : "You may open one more category.");
    }
}

}  // namespace
}  // namespace aptiquiz::menutest
