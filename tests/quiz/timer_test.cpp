// The countdown: its label, the time-out, and a countdown that belongs to its
// own question alone.

#include "platform/headless/headless.h"
#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

using TimerTest = QuizTest;

TEST_F(TimerTest, CountsDownOnceASecondAndTimesOutAfter61Seconds) {
    OpenAndReveal();
    struct Tick {
        double at;  // seconds since the countdown started
        const char* label;
    };
    const Tick ticks[] = {
        {0.5, "1:00"}, {1.5, "0:59"}, {9.5, "0:51"}, {59.5, "0:01"}, {60.5, "0:00"}};
    double now = 0;
    for (const Tick& tick : ticks) {
        app.Wait(tick.at - now);
        now = tick.at;
        EXPECT_EQ(Text("TimerShowText"), tick.label) << tick.at;
    }
    EXPECT_EQ(Text("TrueOrFalse"), "");
    EXPECT_TRUE(Shown("AnswerPannel"));
    app.Wait(1.0);
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    EXPECT_EQ(Text("TimespentSingle"), "0:00");
    EXPECT_TRUE(Shown("GameOverPannel"));
    EXPECT_FALSE(Shown("AnswerPannel"));
}

// The last 10 seconds put the label in its warning state; 30 and 10 seconds
// left are said to screen readers, once each. Settling ends the warning.
TEST_F(TimerTest, WarnsInTheLastTenSecondsAndAnnouncesThirtyAndTen) {
    OpenAndReveal();
    // The question itself was said once its reveal ended.
    ASSERT_EQ(app.platform.announcer.Announcements().size(), 1u);
    EXPECT_NE(app.platform.announcer.Announcements()[0].find("Whats the next?"), std::string::npos);
    app.platform.announcer.Clear();
    struct Tick {
        double at;  // seconds since the countdown started
        const char* label;
        const char* state;
        size_t announced;
    };
    const Tick ticks[] = {{0.5, "1:00", "", 0},         {29.5, "0:31", "", 0},
                          {30.5, "0:30", "", 1},        {49.5, "0:11", "", 1},
                          {50.5, "0:10", "warning", 2}, {58.5, "0:02", "warning", 2}};
    double now = 0;
    for (const Tick& tick : ticks) {
        app.Wait(tick.at - now);
        now = tick.at;
        EXPECT_EQ(Text("TimerShowText"), tick.label) << tick.at;
        EXPECT_EQ(Field("TimerShowText").State(), tick.state) << tick.at;
        EXPECT_EQ(app.platform.announcer.Announcements().size(), tick.announced) << tick.at;
    }
    EXPECT_EQ(app.platform.announcer.Announcements(),
              (std::vector<std::string>{"30 seconds left", "10 seconds left"}));
    AnswerCorrectly();
    EXPECT_EQ(Field("TimerShowText").State(), "");
}

// Behind an offer or a solution the question cannot be answered: the low
// time is not said there.
TEST_F(TimerTest, LowTimeIsNotSaidBehindAnOfferOrASolution) {
    SetAdReady(true);
    OpenAndReveal();
    app.Wait(25.0);
    AnswerWrongly();
    ASSERT_TRUE(Shown("adsShowView"));
    app.platform.announcer.Clear();
    app.Wait(8.0);  // 0:30 passes behind the offer
    EXPECT_TRUE(app.platform.announcer.Announcements().empty());
    Do("OnShowAds");
    app.Wait(0.2);
    ASSERT_TRUE(app.platform.ads.Finish(AdResult::kFinished));
    ASSERT_TRUE(Shown("SolvedPannel"));
    app.Wait(280.0);  // the solution's 300 s run down past 0:30 and 0:10
    EXPECT_TRUE(app.platform.announcer.Announcements().empty());
}

TEST_F(TimerTest, TimeOutSubmitsTheKeypadText) {
    Store("points", 0);
    OpenAndReveal();
    Do("showRough");
    TypeAnswer();  // typed, never submitted
    app.Wait(61.5);
    EXPECT_EQ(Text("TrueOrFalse"), "Correct");
    EXPECT_EQ(Text("ScoreSingle"), "10");
    EXPECT_EQ(Text("CoinEarnedSingle"), "00");
    EXPECT_EQ(app.session().stageScore, 10);
    EXPECT_EQ(Stored("points"), 0);
    // The time-out closed the pad before it settled the question.
    EXPECT_FALSE(Shown("RoughPannel"));
    EXPECT_FALSE(Shown("AnswerPannel"));
}

TEST_F(TimerTest, TimeOutWithAnOfferLeavesTimeOutBehindIt) {
    SetAdReady(true);
    OpenAndReveal();
    app.Wait(61.5);
    EXPECT_EQ(Text("TrueOrFalse"), "Time Out");
    EXPECT_TRUE(Shown("adsShowView"));
    Do("CancleAdsShow");
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
}

// Settled in the first second, a question is not submitted again by its
// countdown: no second 10 points.
TEST_F(TimerTest, AnswerInTheFirstSecondIsSubmittedOnce) {
    OpenAndReveal();
    app.Wait(0.5);
    ASSERT_EQ(Text("TimerShowText"), "1:00");
    AnswerCorrectly();
    app.Wait(70);
    EXPECT_EQ(app.session().stageScore, 10);
    EXPECT_EQ(Text("TrueOrFalse"), "Correct");
    EXPECT_EQ(app.platform.share.Screenshots().size(), 1u);
}

// Moving on less than a second after answering: the old countdown ends with
// its question and never times out the new one.
TEST_F(TimerTest, OldCountdownDoesNotRunBesideTheNewOne) {
    OpenAndReveal();
    app.Wait(10.5);
    AnswerCorrectly();
    app.Wait(0.2);
    Do("OnStartPlay");
    Keys({"AC", "0"});  // an answer text that cannot match
    app.Wait(kOneTermReveal);
    app.Wait(55.5);
    EXPECT_EQ(Text("TimerShowText"), "0:05");
    EXPECT_EQ(Text("TrueOrFalse"), "");
    app.Wait(5.0);
    EXPECT_EQ(Text("TrueOrFalse"), "");
    app.Wait(1.0);
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
}

// While the offer is open the question is not settled: its countdown runs on.
TEST_F(TimerTest, CountdownRunsOnBehindTheOffer) {
    SetAdReady(true);
    OpenAndReveal();
    app.Wait(5.5);
    AnswerWrongly();
    ASSERT_TRUE(Shown("adsShowView"));
    app.Wait(2.0);
    EXPECT_EQ(Text("TimerShowText"), "0:53");
}

}  // namespace
}  // namespace aptiquiz::quiztest
