// The timed reveal of a pattern, the word-problem display, and how a reveal
// ends: a new question stops the old reveal, and a question settled during
// its reveal gets no countdown.

#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

class PresentationTest : public QuizTest {
protected:
    // Pattern_Fibonacci from a, b = 10, len 4: for a = 3, 3, 10, 13, 23, 36,
    // 59, 95.
    void QueueFibonacci(int32_t a = 3) {
        Store("min", 1);
        Store("max", 22);
        app.platform.random.Queue({4, a, 20, 10, 30, 5, 25, 1});
    }
};

TEST_F(PresentationTest, PatternRevealsOneTermEveryTenthOfASecond) {
    QueueFibonacci();
    Open();
    struct Step {
        double at;
        const char* body;
    };
    const Step steps[] = {{0.0, "3,"},
                          {0.05, "3,"},
                          {0.1, "3,10,"},
                          {0.2, "3,10,13,"},
                          {0.45, "3,10,13,23,36,"},
                          {0.55, "3,10,13,23,36,59,"}};
    double now = 0;
    for (const Step& step : steps) {
        app.Wait(step.at - now);
        now = step.at;
        EXPECT_EQ(Text("textquestion"), step.body) << step.at;
        // The clock shows the question's whole time while it is revealed.
        EXPECT_EQ(Text("TimerShowText"), "1:00") << step.at;
    }
    app.Wait(0.6 - now);
    EXPECT_EQ(Text("textquestion"), "3,10,13,23,36,59");
    EXPECT_EQ(Text("textThen"), "Whats the next?");
    EXPECT_EQ(Text("textIf"), "");
    EXPECT_EQ(quiz().stage().Open().state.answer, 95);
    EXPECT_EQ(LogCount("answer is 95"), 1u);
    EXPECT_EQ(LogCount("ChoiseType is 1"), 1u);
    EXPECT_EQ(Text("TimerShowText"), "1:00");
}

TEST_F(PresentationTest, WordProblemIsShownWholeWithTwoMinutes) {
    Store("min", 30);
    Store("max", 31);
    Store("points", 0);
    Open();
    EXPECT_FALSE(Text("textquestion").empty());
    EXPECT_EQ(Text("textThen"), "");
    EXPECT_EQ(Text("TimerShowText"), "2:00");
    EXPECT_EQ(quiz().stage().TimeLimit(), 120);
    EXPECT_FALSE(quiz().stage().Open().state.father_son);
    ASSERT_NE(quiz().stage().Open().state.answer, 0);
    // 1:59 left counts as 119 seconds: the top award.
    app.Wait(1.5);
    EXPECT_EQ(Text("TimerShowText"), "1:59");
    AnswerCorrectly();
    EXPECT_EQ(Text("CoinEarnedSingle"), "15");
}

TEST_F(PresentationTest, WordProblemTimesOutAfter121Seconds) {
    Store("min", 30);
    Store("max", 31);
    Open();
    app.Wait(120.5);
    EXPECT_EQ(Text("TimerShowText"), "0:00");
    EXPECT_EQ(Text("TrueOrFalse"), "");
    app.Wait(1.0);
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
}

// Moving on during a reveal: the old reveal stops and writes nothing more
// into the new question's body.
TEST_F(PresentationTest, NewQuestionStopsTheOldReveal) {
    QueueFibonacci();
    QueueTwoTermQuestion(7, 12);
    Open();
    app.Wait(0.25);
    Store("min", 0);
    Store("max", 0);
    Do("OnStartPlay");
    EXPECT_EQ(Text("textquestion"), "7,");
    app.Wait(1.0);
    EXPECT_EQ(Text("textquestion"), "7");
    EXPECT_EQ(quiz().stage().Open().state.answer, 12);
    EXPECT_EQ(LogCount("answer is 95"), 0u);
    EXPECT_EQ(LogCount("answer is 12"), 1u);
}

TEST_F(PresentationTest, LetterPatternEndsWithItsFlagsCleared) {
    Store("min", 18);
    Store("max", 19);
    Open();
    app.Wait(0.2);
    EXPECT_TRUE(quiz().stage().Open().state.patternABC);
    app.Wait(5.0);
    EXPECT_EQ(Text("textThen"), "Whats the next?");
    EXPECT_GE(Text("textquestion").front(), 'A');
    EXPECT_FALSE(quiz().stage().Open().state.patternABC);
    EXPECT_EQ(quiz().stage().Open().state.answer, quiz().stage().Open().state.number.back());
}

// A letter reveal stopped half-way leaves no letter mode to the next question.
TEST_F(PresentationTest, StoppedLetterRevealLeavesNoFlagBehind) {
    Store("min", 18);
    Store("max", 19);
    Open();
    app.Wait(0.2);
    Store("min", 0);
    Store("max", 0);
    QueueTwoTermQuestion(7, 12);
    Do("OnStartPlay");
    app.Wait(0.1);
    EXPECT_EQ(Text("textquestion"), "7");
    EXPECT_EQ(quiz().stage().Open().state.answer, 12);
}

// Settled during its reveal, a question starts no countdown: it is never
// timed out and so never submitted a second time.
TEST_F(PresentationTest, QuestionSettledDuringTheRevealGetsNoCountdown) {
    QueueFibonacci();
    Open();
    app.Wait(0.25);
    Type("5");
    Do("CheckSubmit");
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    app.Wait(0.5);
    EXPECT_EQ(Text("textquestion"), "3,10,13");  // the cleared list ended the reveal
    EXPECT_EQ(Text("textThen"), "Whats the next?");
    app.Wait(70);
    EXPECT_EQ(Text("TimerShowText"), "1:00");  // never counted down
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    EXPECT_EQ(app.platform.share.Screenshots().size(), 1u);  // one submission
    EXPECT_EQ(Stored("points"), -1);                         // no replacement coins either
}

// The answer is known before the first term shows: a right answer during
// the reveal scores and earns the coins of the whole minute; "0" is wrong.
TEST_F(PresentationTest, PatternAnswerIsSettledBeforeTheReveal) {
    Store("points", 0);
    QueueFibonacci();
    Open();
    EXPECT_EQ(quiz().stage().Open().state.answer, 95);
    Type("0");
    Do("CheckSubmit");
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    QueueFibonacci(4);
    Do("OnStartPlay");
    app.Wait(0.25);
    EXPECT_EQ(quiz().stage().Open().state.answer, 100);
    Type("100");
    Do("CheckSubmit");
    EXPECT_EQ(Text("TrueOrFalse"), "Correct");
    EXPECT_EQ(Text("CoinEarnedSingle"), "15");
    EXPECT_EQ(Stored("points"), 15);
}

}  // namespace
}  // namespace aptiquiz::quiztest
