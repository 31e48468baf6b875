// Whole stages played from the main menu through the quiz to the result
// screen and on, on the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>

#include "menus/menu_fixture.h"
#include "platform/number_text.h"

namespace aptiquiz::menutest {
namespace {

class GameFlowTest : public MenuTest {
protected:
    // Plays the open quiz screen's ten questions, the first `correct` of
    // them answered correctly and the others wrongly, and moves on from the
    // last result panel.
    void PlayStage(int correct) {
        for (int question = 0; question < kQuestionsPerStage; ++question) {
            ASSERT_EQ(Screen(), "Pattern");
            app.Wait(2.0);  // the reveal settles the answer
            ASSERT_NE(app.Find<QuizScreen>(), nullptr);
            const int32_t answer = app.Find<QuizScreen>()->stage().Open().state.answer;
            app.app().PressKey("AC");
            const std::string typed = IntText(question < correct ? answer : answer + 1);
            for (char digit : typed) app.app().PressKey(std::string(1, digit));
            Do("CheckSubmit");
            Do("OnStartPlay");
        }
    }
    void FinishCount(int32_t score) { app.Wait(score / 60.0 + 2.1); }
};

TEST_F(GameFlowTest, StageAt80CelebratesAndOpensOneFurtherCategory) {
    Open("Main");
    Do("SceneChange");
    PlayStage(8);
    ASSERT_EQ(Screen(), "GameOver");
    EXPECT_EQ(Stored("Score"), 80);
    FinishCount(80);
    EXPECT_TRUE(Shown("Congratulation"));
    app.Wait(4.0);
    ASSERT_EQ(Screen(), "Inventory");
    Do("ChooseQuestionType", "Work and Time");
    EXPECT_EQ(Screen(), "Pattern");
    EXPECT_EQ(Stored("min"), 83);
    EXPECT_EQ(Stored("unlock7"), 1);
    PressBack();  // asks first
    Do("LeaveStage");
    Do("InventoryChange");
    Do("ChooseQuestionType", "Age");  // the window closed with the choice
    EXPECT_EQ(Screen(), "Inventory");
}

TEST_F(GameFlowTest, StageAt70EndsOnGameOverAndPlayAgainStartsFromZero) {
    SetInterstitialReady(true);
    Open("Main");
    Do("SceneChange");
    PlayStage(7);
    ASSERT_EQ(Screen(), "GameOver");
    FinishCount(70);
    EXPECT_TRUE(Shown("Gameover"));
    EXPECT_EQ(Stored("Score"), 0);
    app.Wait(0.3);
    EXPECT_EQ(app.platform.ads.Shown(), std::vector<std::string>{"video"});

    // A new stage is scored on its own: two correct answers make 20, not 90.
    Do("SceneChange");
    ASSERT_EQ(Screen(), "Pattern");
    EXPECT_EQ(app.session().stageScore, 0);
    PlayStage(2);
    ASSERT_EQ(Screen(), "GameOver");
    EXPECT_EQ(Stored("Score"), 20);
    EXPECT_EQ(Text("scoreText"), "20");
}

// The result screen shows the stage at a glance: right answers out of ten
// (and in words on both outcome panels, for a screen reader) and the coins
// the stage paid (15 a quick answer, 5 a replaced question), counted afresh
// for each stage.
TEST_F(GameFlowTest, ResultShowsRightAnswersAndTheStarsOfTheStage) {
    Open("Main");
    Do("SceneChange");
    const int32_t before = std::max(Stored("points"), 0);
    PlayStage(7);
    ASSERT_EQ(Screen(), "GameOver");
    const int32_t paid = Stored("points") - before;
    EXPECT_GE(paid, 7 * 15);
    EXPECT_EQ((paid - 7 * 15) % 5, 0);
    EXPECT_EQ(Text("stageRight"), "7/10");
    EXPECT_EQ(Text("rightText"), "7 of 10 right");
    EXPECT_EQ(Text("rightTextCongratulation"), "7 of 10 right");
    EXPECT_EQ(Text("stageStars"), "+" + IntText(paid));
    Do("SceneChange");
    const int32_t again = Stored("points");
    PlayStage(0);
    ASSERT_EQ(Screen(), "GameOver");
    EXPECT_EQ(Text("stageRight"), "0/10");
    EXPECT_EQ(Text("rightText"), "0 of 10 right");
    EXPECT_EQ(Text("stageStars"), "+" + IntText(Stored("points") - again));
}

TEST_F(GameFlowTest, StageAt80OffersTheMainMenuBonusAgain) {
    SetRewardedReady(true);
    app.platform.random.Queue({100});  // the bonus on offer
    Open("Main");
    Do("RewardAdsClick");
    app.Frame();
    EXPECT_FALSE(Shown("EarnButton"));
    Do("SceneChange");
    PlayStage(10);
    FinishCount(100);
    EXPECT_EQ(Stored("ClickReward"), 0);
    PressBack();
    ASSERT_EQ(Screen(), "Main");
    app.Frame();
    EXPECT_TRUE(Shown("EarnButton"));
}

}  // namespace
}  // namespace aptiquiz::menutest
