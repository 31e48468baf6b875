// Multiple-choice hints: buying, reopening, the labels, and the buttons.

#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

class ChoicesTest : public QuizTest {
protected:
    // A question with the answer 10, revealed, with `coins` to spend.
    void OpenWithAnswer10(int32_t coins) {
        Store("points", coins);
        QueueTwoTermQuestion(3, 10);
        OpenAndReveal();
    }
    // k, then the three distractors: X1 = 7, X2 = 14, X3 = 9 around 10.
    void QueueChoices(int32_t k) { app.platform.random.Queue({k, 5, 1, 7, 5, 5, 14, 1, 5, 9}); }
    std::string Labels() { return Text("A") + " " + Text("B") + " " + Text("C") + " " + Text("D"); }
};

TEST_F(ChoicesTest, FewerThanFiftyCoinsOnlyToast) {
    OpenWithAnswer10(49);
    Do("showMultipleChoise");
    ASSERT_EQ(app.platform.toasts.Toasts().size(), 1u);
    EXPECT_EQ(app.platform.toasts.Toasts()[0].text, "Don't have enough star");
    EXPECT_EQ(app.platform.toasts.Toasts()[0].seconds, 2.0);
    EXPECT_FALSE(Shown("MultiplePannel"));
    EXPECT_TRUE(Shown("AnswerPannel"));
    EXPECT_EQ(Stored("points"), 49);
    EXPECT_EQ(quiz().stage().HintBought(), false);
}

TEST_F(ChoicesTest, AnswerStandsWhereTheDrawPutsIt) {
    const struct {
        int32_t k;
        const char* labels;
    } rows[] = {{1, "10 9 7 14"}, {2, "9 10 7 14"}, {3, "7 9 10 14"}, {4, "14 9 7 10"}};
    for (const auto& row : rows) {
        OpenWithAnswer10(50);
        QueueChoices(row.k);
        Do("showMultipleChoise");
        EXPECT_EQ(Labels(), row.labels) << row.k;
        EXPECT_EQ(app.platform.random.remaining(), 0u);
        EXPECT_EQ(Stored("points"), 0);
        EXPECT_EQ(Text("CoinText"), "0");
    }
}

TEST_F(ChoicesTest, ReopeningIsFreeAndShowsTheSameChoices) {
    OpenWithAnswer10(120);
    QueueChoices(2);
    Do("showMultipleChoise");
    EXPECT_TRUE(Shown("MultiplePannel"));
    EXPECT_FALSE(Shown("AnswerPannel"));
    Do("HideHnts");
    EXPECT_FALSE(Shown("MultiplePannel"));
    EXPECT_TRUE(Shown("AnswerPannel"));
    const int drawsBefore = app.platform.random.draws();
    Do("showMultipleChoise");
    EXPECT_TRUE(Shown("MultiplePannel"));
    EXPECT_EQ(Labels(), "9 10 7 14");
    EXPECT_EQ(Stored("points"), 70);
    EXPECT_EQ(app.platform.random.draws(), drawsBefore);
}

TEST_F(ChoicesTest, CorrectChoiceEarnsByTheTimeLeft) {
    OpenWithAnswer10(50);
    QueueChoices(3);
    Do("showMultipleChoise");
    app.Wait(15.5);
    ASSERT_EQ(Text("TimerShowText"), "0:45");
    Do("ClickMultipleChoiseButton", Text("C"));
    EXPECT_EQ(Text("TrueOrFalse"), "Correct");
    EXPECT_EQ(Text("CoinEarnedSingle"), "10");
    EXPECT_EQ(app.session().stageScore, 10);
    EXPECT_EQ(Stored("points"), 10);
    EXPECT_EQ(Text("CoinText"), "10");
    EXPECT_FALSE(Shown("MultiplePannel"));
    EXPECT_TRUE(Shown("GameOverPannel"));
    EXPECT_TRUE(Shown("solveTimer"));
    EXPECT_FALSE(Shown("AnswerPannel"));
    app.Wait(70);  // settled: its countdown never times it out
    EXPECT_EQ(Text("TrueOrFalse"), "Correct");
    EXPECT_EQ(app.session().stageScore, 10);
}

// A wrong button goes to the ordinary check of the keypad's text.
TEST_F(ChoicesTest, WrongChoiceChecksTheKeypadText) {
    const struct {
        const char* typed;
        bool adReady;
        const char* verdict;
        bool offer;
    } rows[] = {
        {"7", false, "Wrong", false},
        {"10", false, "Correct", false},
        {"7", true, "", true},
    };
    for (const auto& row : rows) {
        SetAdReady(row.adReady);
        OpenWithAnswer10(50);
        Key("AC");
        Type(row.typed);
        QueueChoices(1);
        Do("showMultipleChoise");
        Do("ClickMultipleChoiseButton", Text("B"));
        EXPECT_EQ(Text("TrueOrFalse"), row.verdict) << row.typed;
        EXPECT_EQ(Shown("adsShowView"), row.offer) << row.typed;
        EXPECT_FALSE(Shown("MultiplePannel"));
        EXPECT_FALSE(Shown("AnswerPannel"));
    }
}

TEST_F(ChoicesTest, NextQuestionMustBeBoughtAgain) {
    OpenWithAnswer10(100);
    QueueChoices(1);
    Do("showMultipleChoise");
    Do("ClickMultipleChoiseButton", Text("A"));
    Do("OnStartPlay");
    app.Wait(kOneTermReveal);
    EXPECT_EQ(quiz().stage().HintBought(), false);
    EXPECT_EQ(Labels(), "10 9 7 14");  // the old labels stay until the next purchase
    Do("showMultipleChoise");
    EXPECT_EQ(Stored("points"), 100 - 50 + 15 - 50);
}

}  // namespace
}  // namespace aptiquiz::quiztest
