// Practice mode on the quiz screen: the clock counts the time used and never
// runs out, a right answer pays 5 coins (by the keypad or by the hint), and
// the worked solution opens free after any verdict.

#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

class PracticeTest : public QuizTest {
protected:
    void SetUp() override { Store("Practice", 1); }
};

TEST_F(PracticeTest, RightAnswersPayFiveCoinsByKeypadAndByHint) {
    Store("points", 100);
    QueueTwoTermQuestion(3, 10);
    OpenAndReveal();
    EXPECT_TRUE(quiz().stage().practice());
    AnswerCorrectly();  // at once: the timed game would pay 15
    EXPECT_EQ(Text("CoinEarnedSingle"), "05");
    EXPECT_EQ(Stored("points"), 105);

    QueueTwoTermQuestion(4, 11);
    Do("OnStartPlay");
    app.Wait(kOneTermReveal);
    Do("showMultipleChoise");
    Do("ClickMultipleChoiseButton", "11");
    EXPECT_EQ(Text("TrueOrFalse"), "Correct");
    EXPECT_EQ(Text("CoinEarnedSingle"), "05");
    EXPECT_EQ(Stored("points"), 105 - Stage::kHintPrice + 5);
    EXPECT_EQ(app.session().stageScore, 20);
    EXPECT_EQ(app.session().stageCoins, 10);
}

TEST_F(PracticeTest, NoTimeOutEvenAfterTwoHoursOnAWordProblem) {
    Store("min", 22);
    Store("max", 23);
    app.platform.random.Queue({4, 1, 20, 9, 30, 1, 20, 22, 3, 2, 1, 1, 1, 1, 1});
    Open();
    app.Wait(7200.5);
    EXPECT_EQ(Text("TimerShowText"), "120:00");
    EXPECT_EQ(Text("TrueOrFalse"), "");
    EXPECT_TRUE(Shown("AnswerPannel"));
    EXPECT_EQ(app.platform.history.Count(), 0u);
}

TEST_F(PracticeTest, WrongAnswerOffersNoVideoAndTheSolutionIsFree) {
    SetAdReady(true);
    QueueTwoTermQuestion(3, 10);
    OpenAndReveal();
    AnswerWrongly();
    EXPECT_FALSE(Shown("adsShowView"));
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    EXPECT_TRUE(Shown("solveTimer"));
    const size_t vibrations = app.platform.audio.Events().size();
    Do("SolvedAnswer");
    EXPECT_TRUE(Shown("SolvedPannel"));
    Do("SolvedAnswerBack");
    // Back to the verdict, not submitted again.
    EXPECT_TRUE(Shown("GameOverPannel"));
    EXPECT_FALSE(Shown("AnswerPannel"));
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    EXPECT_EQ(app.platform.audio.Events().size(), vibrations + 2);  // two clicks, no vibrate
    ASSERT_EQ(app.platform.history.Count(), 1u);
    EXPECT_EQ(app.platform.history.Newest(1)[0].verdict, HistoryVerdict::kWrong);
}

TEST_F(PracticeTest, TheModeIsFixedWhenTheStageStarts) {
    Store("Practice", 0);
    QueueTwoTermQuestion(3, 10);
    OpenAndReveal();
    Store("Practice", 1);  // turned on mid-stage: this stage stays timed
    app.Wait(1.0);
    EXPECT_FALSE(quiz().stage().practice());
    EXPECT_EQ(Text("TimerShowText"), "0:59");
}

}  // namespace
}  // namespace aptiquiz::quiztest
