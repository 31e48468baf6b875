// The worked solution after a correct answer, and the rewarded-video offer
// after a wrong one: lapse, decline, a watched or skipped video.

#include <algorithm>

#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

class SolutionTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        SetAdReady(true);
        OpenAndReveal();
        app.Wait(5.5);
    }
    size_t AudioCount(const std::string& event) {
        const auto& events = app.platform.audio.Events();
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }
    void ExpectSettledWrong() {
        EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
        EXPECT_EQ(Text("ScoreSingle"), "00");
        EXPECT_EQ(Text("CoinEarnedSingle"), "00");
        EXPECT_TRUE(Shown("GameOverPannel"));
        EXPECT_FALSE(Shown("AnswerPannel"));
        EXPECT_FALSE(Shown("adsShowView"));
        EXPECT_FALSE(Shown("solveTimer"));
        EXPECT_EQ(app.session().stageScore, 0);
    }
};

TEST_F(SolutionTest, OfferLapsesAfterAboutTenPointOneSeconds) {
    AnswerWrongly();
    EXPECT_EQ(LogCount("Slove answer"), 1u);
    EXPECT_TRUE(Shown("adsShowView"));
    EXPECT_FALSE(Shown("AnswerPannel"));
    EXPECT_FALSE(Shown("GameOverPannel"));
    EXPECT_EQ(Field("adsShowImageTimer").Fill(), 1.0f);
    app.Wait(5.0);
    EXPECT_NEAR(Field("adsShowImageTimer").Fill(), 0.5f, 1e-4);
    app.Wait(5.05);
    EXPECT_TRUE(Shown("adsShowView"));
    EXPECT_EQ(AudioCount("loop tick on"), 101u);  // restarted at every step
    app.Wait(0.1);
    ExpectSettledWrong();
    EXPECT_GE(AudioCount("loop tick off"), 1u);
    EXPECT_FALSE(quiz().VideoOfferUsed());
}

TEST_F(SolutionTest, OfferTicksOnlyWithSoundOn) {
    Store("GameSound", 0);
    AnswerWrongly();
    app.Wait(1.0);
    EXPECT_EQ(AudioCount("loop tick on"), 0u);
    Do("CancleAdsShow");
    EXPECT_EQ(AudioCount("buttonclick"), 0u);
    EXPECT_EQ(AudioCount("loop tick off"), 1u);
}

TEST_F(SolutionTest, DeclinedOfferSettlesWrongAndMayBeOfferedAgain) {
    AnswerWrongly();
    Do("CancleAdsShow");
    ExpectSettledWrong();
    app.Wait(20);  // the stopped offer never lapses into a second verdict
    EXPECT_EQ(AudioCount("buttonclick"), 1u);
    Do("OnStartPlay");
    app.Wait(kOneTermReveal);
    AnswerWrongly();
    EXPECT_TRUE(Shown("adsShowView"));
}

TEST_F(SolutionTest, WatchedVideoOpensTheSolution) {
    AnswerWrongly();
    app.Wait(1.0);
    const float frozen = Field("adsShowImageTimer").Fill();
    Do("OnShowAds");
    EXPECT_TRUE(quiz().VideoOfferUsed());
    EXPECT_TRUE(app.platform.ads.Shown().empty());  // asked for after 0.1 s
    app.Wait(0.12);
    ASSERT_EQ(app.platform.ads.Shown(), std::vector<std::string>{"rewardedVideo"});
    app.Wait(3.0);
    EXPECT_TRUE(Shown("adsShowView"));
    EXPECT_EQ(Field("adsShowImageTimer").Fill(), frozen);
    ASSERT_TRUE(app.platform.ads.Finish(AdResult::kFinished));
    EXPECT_FALSE(Shown("adsShowView"));
    EXPECT_TRUE(Shown("SolvedPannel"));
    EXPECT_TRUE(Shown("solveTimer"));
    EXPECT_FALSE(Shown("GameOverPannel"));
    EXPECT_EQ(quiz().stage().TimeLimit(), 300);
    app.Wait(1.0);  // the countdown runs on, now out of 300 seconds
    EXPECT_EQ(Text("TimerShowText"), "4:50");
    Do("SolvedAnswerBack");
    EXPECT_FALSE(Shown("SolvedPannel"));
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    EXPECT_TRUE(Shown("GameOverPannel"));
    EXPECT_EQ(app.session().stageScore, 0);
    app.Wait(2.0);  // leaving the solution settled the question
    EXPECT_EQ(Text("TimerShowText"), "4:50");
    // One accepted offer per screen.
    Do("OnStartPlay");
    app.Wait(kOneTermReveal);
    AnswerWrongly();
    EXPECT_FALSE(Shown("adsShowView"));
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
}

// A video that does not finish says so, and the question is settled as
// wrong at once, with no solution.
TEST_F(SolutionTest, AnUnfinishedVideoSaysSoAndSettlesTheQuestion) {
    for (const AdResult result : {AdResult::kSkipped, AdResult::kFailed}) {
        SCOPED_TRACE(static_cast<int>(result));
        QueueTwoTermQuestion(3, 10);
        OpenAndReveal();
        AnswerWrongly();
        Do("OnShowAds");
        app.Wait(0.2);
        ASSERT_TRUE(app.platform.ads.Finish(result));
        EXPECT_FALSE(Shown("SolvedPannel"));
        ExpectSettledWrong();
        ASSERT_FALSE(app.platform.toasts.Toasts().empty());
        EXPECT_EQ(app.platform.toasts.Toasts().back().text,
                  "The video did not finish: no solution this time");
    }
}

// An offer whose video stops being ready says why, and cannot be taken.
TEST_F(SolutionTest, NoVideoReadyDisablesWatching) {
    AnswerWrongly();
    ASSERT_TRUE(Shown("adsShowView"));
    EXPECT_TRUE(Field("watchVideo").IsInteractable());
    EXPECT_EQ(Text("offerNote"), "");
    SetAdReady(false);
    app.Wait(0.15);
    EXPECT_FALSE(Field("watchVideo").IsInteractable());
    EXPECT_EQ(Text("offerNote"), "No video is ready right now");
    Do("OnShowAds");
    EXPECT_FALSE(quiz().VideoOfferUsed());
    EXPECT_TRUE(Shown("adsShowView"));
}

TEST_F(SolutionTest, SolutionAfterACorrectAnswerReturnsToTheResult) {
    AnswerCorrectly();
    for (int round = 0; round < 2; ++round) {
        Do("SolvedAnswer");
        EXPECT_TRUE(Shown("SolvedPannel"));
        EXPECT_FALSE(Shown("GameOverPannel"));
        Do("SolvedAnswerBack");
        EXPECT_FALSE(Shown("SolvedPannel"));
        EXPECT_TRUE(Shown("GameOverPannel"));
    }
    EXPECT_EQ(Text("TrueOrFalse"), "Correct");
    EXPECT_EQ(app.session().stageScore, 10);
    EXPECT_EQ(AudioCount("buttonclick"), 4u);
}

}  // namespace
}  // namespace aptiquiz::quiztest
