// Every settled question leaves one history record whose draws replay it.

#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"
#include "quiz_fixture.h"
#include "replayed_record.h"

namespace aptiquiz::quiztest {
namespace {

class HistoryTest : public QuizTest {
protected:
    // Questions from a real category, so the generators run.
    void OpenCategory(const Category& category) {
        Store("min", category.min);
        Store("max", category.max);
        Open();
        app.Wait(kFullReveal);
    }
    // Long enough for any pattern's terms to be shown.
    static constexpr double kFullReveal = 2.0;

    std::vector<QuestionRecord> Records() { return app.platform.history.Newest(100); }
};

TEST_F(HistoryTest, RightAndWrongAnswersReplayToTheQuestionsAsked) {
    for (const Category& category : Categories()) {
        SCOPED_TRACE(std::string(category.name));
        app.platform.Reseed(11);
        const size_t before = app.platform.history.Count();
        OpenCategory(category);
        const std::string firstQuestion = Text("textquestion");
        AnswerCorrectly();
        Do("OnStartPlay");
        app.Wait(kFullReveal);
        AnswerWrongly();
        const std::string wrongGiven = quiz().stage().AnswerText();
        ASSERT_EQ(app.platform.history.Count(), before + 2);
        const std::vector<QuestionRecord> newest = app.platform.history.Newest(2);
        EXPECT_EQ(newest[0].verdict, HistoryVerdict::kWrong);
        EXPECT_EQ(newest[0].given, wrongGiven);
        EXPECT_EQ(newest[1].verdict, HistoryVerdict::kRight);
        EXPECT_EQ(newest[1].given, newest[1].answer);
        // The points each question scored add up to the stage's score.
        EXPECT_EQ(newest[0].points, 0);
        EXPECT_EQ(newest[1].points, 10);
        EXPECT_EQ(newest[0].points + newest[1].points, app.session().stageScore);
        EXPECT_NE(newest[1].question.find(firstQuestion), std::string::npos);
        for (const QuestionRecord& record : newest) {
            EXPECT_EQ(record.category, category.name);
            EXPECT_GE(record.seconds, kFullReveal - 0.01);
            std::string answer;
            EXPECT_EQ(Replayed(record, &answer), record.question);
            EXPECT_EQ(answer, record.answer);
        }
    }
}

TEST_F(HistoryTest, TimeOutHintAndStageNumbers) {
    OpenCategory(Categories()[0]);
    app.Wait(quiz().stage().TimeLimit() + 2.0);
    ASSERT_EQ(app.platform.history.Count(), 1u);
    EXPECT_EQ(Records()[0].verdict, HistoryVerdict::kTimeout);
    EXPECT_EQ(Records()[0].stage, 1);
    EXPECT_EQ(Records()[0].points, 0);

    // A new stage: the hint's right choice, then a second verdict on the same
    // question (closing the solution submits again) adds nothing.
    Store("points", 500);
    OpenCategory(Categories()[0]);
    Do("showMultipleChoise");
    const std::string answer = IntText(quiz().stage().Open().state.answer);
    Do("ClickMultipleChoiseButton", answer);
    Do("SolvedAnswer");
    Do("SolvedAnswerBack");
    ASSERT_EQ(app.platform.history.Count(), 2u);
    EXPECT_EQ(Records()[0].verdict, HistoryVerdict::kHint);
    EXPECT_EQ(Records()[0].points, 10);
    EXPECT_EQ(app.session().stageScore, 10);
    EXPECT_TRUE(Records()[0].hintUsed);
    EXPECT_FALSE(Records()[0].solutionUsed);
    EXPECT_EQ(Records()[0].stage, 2);
}

TEST_F(HistoryTest, SolutionSeenBeforeTheVerdictIsRecorded) {
    SetAdReady(true);
    OpenCategory(Categories()[0]);
    AnswerWrongly();
    EXPECT_EQ(app.platform.history.Count(), 0u);  // the offer is still open
    Do("OnShowAds");
    app.Wait(0.2);
    ASSERT_TRUE(app.platform.ads.Finish(AdResult::kFinished));
    app.Wait(1.0);
    Do("SolvedAnswerBack");
    ASSERT_EQ(app.platform.history.Count(), 1u);
    EXPECT_EQ(Records()[0].verdict, HistoryVerdict::kWrong);
    EXPECT_TRUE(Records()[0].solutionUsed);
}

// Only a question never answered is a time-out. A wrong answer whose offer
// outlives the countdown (lapsing, declined, or left behind a video that did
// not finish) is recorded as wrong, with what was typed and the seconds up
// to the answer.
TEST_F(HistoryTest, AWrongAnswerLeftToAnOfferIsNoTimeOut) {
    enum class Ending { kLapse, kDecline, kSkippedVideo };
    for (const Ending ending : {Ending::kLapse, Ending::kDecline, Ending::kSkippedVideo}) {
        SCOPED_TRACE(static_cast<int>(ending));
        const size_t before = app.platform.history.Count();
        SetAdReady(true);
        QueueTwoTermQuestion(3, 10);
        OpenAndReveal();
        app.Wait(57.0);  // 0:03 left
        Type("7");
        Do("CheckSubmit");
        ASSERT_TRUE(Shown("adsShowView"));
        if (ending == Ending::kSkippedVideo) {
            Do("OnShowAds");
            app.Wait(0.2);
            ASSERT_TRUE(app.platform.ads.Finish(AdResult::kSkipped));
        }
        app.Wait(5.0);  // the countdown runs out behind the offer
        if (ending == Ending::kDecline && Shown("adsShowView")) Do("CancleAdsShow");
        app.Wait(10.0);
        ASSERT_EQ(app.platform.history.Count(), before + 1);
        EXPECT_EQ(Records()[0].verdict, HistoryVerdict::kWrong);
        EXPECT_EQ(Records()[0].given, "7");
        EXPECT_NEAR(Records()[0].seconds, kOneTermReveal + 57.0, 0.05);
    }
}

}  // namespace
}  // namespace aptiquiz::quiztest
