// Review: mistakes shown again exactly as the quiz asked them, with the
// solution it showed; the weights of a "Practise these" stage; the screen's
// button and the session it leaves for the quiz.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "menus/menu_fixture.h"
#include "menus/review.h"
#include "platform/number_text.h"
#include "stage/stage_plan.h"

namespace aptiquiz {
namespace {

using Weights = std::vector<std::pair<int32_t, int32_t>>;

QuestionRecord Mistake(int32_t generator, HistoryVerdict verdict = HistoryVerdict::kWrong) {
    QuestionRecord record;
    record.generator = generator;
    record.verdict = verdict;
    record.question = "recorded question";
    record.answer = "12";
    record.given = "13";
    return record;
}

QuestionRecord Right(int32_t generator) {
    QuestionRecord record = Mistake(generator, HistoryVerdict::kRight);
    record.given = record.answer;
    return record;
}

Weights WeightsOf(const std::vector<QuestionRecord>& records) {
    Weights weights;
    for (const WeightedGenerator& entry : FocusGenerators(records)) {
        weights.emplace_back(entry.generator, entry.weight);
    }
    return weights;
}

TEST(FocusGeneratorsTest, NewerAndRepeatedMistakesWeighMore) {
    using V = HistoryVerdict;
    // Positions 0..4, newest first: a mistake at position p weighs 200 - p.
    const std::vector<QuestionRecord> records = {Mistake(5), Mistake(7, V::kTimeout), Right(5),
                                                 Mistake(7), Mistake(9, V::kHint)};
    EXPECT_EQ(WeightsOf(records), (Weights{{7, 199 + 197}, {5, 200}}));
    EXPECT_TRUE(WeightsOf({Right(3), Right(4)}).empty());
    EXPECT_TRUE(WeightsOf({}).empty());
}

TEST(FocusGeneratorsTest, OnlyTheNewestTwoHundredRecordsCountAndTenGeneratorsAtMost) {
    std::vector<QuestionRecord> records;
    // Twelve generators missed once each, newest first: 1 weighs most.
    for (int32_t generator = 1; generator <= 12; ++generator) records.push_back(Mistake(generator));
    while (records.size() < kFocusWindow) records.push_back(Right(1));
    // Past the window: many mistakes of generator 50, which do not count.
    for (int i = 0; i < 30; ++i) records.push_back(Mistake(50));
    const Weights weights = WeightsOf(records);
    ASSERT_EQ(weights.size(), kFocusGenerators);
    EXPECT_EQ(weights.front(), (std::pair<int32_t, int32_t>{1, 200}));
    EXPECT_EQ(weights.back(), (std::pair<int32_t, int32_t>{10, 191}));
}

TEST(FocusGeneratorsTest, TiesGoToTheNewerMistakeAndUnknownGeneratorsAreLeftOut) {
    // 3 at positions 0 and 3 (200 + 197), 4 at 1 and 2 (199 + 198): equal.
    const std::vector<QuestionRecord> records = {Mistake(3), Mistake(4), Mistake(4),
                                                 Mistake(3), Mistake(0), Mistake(143)};
    EXPECT_EQ(WeightsOf(records), (Weights{{3, 397}, {4, 397}}));
}

TEST(FocusGeneratorsTest, MistakesOlderThanTheWindowWeighByTheirOrder) {
    std::vector<QuestionRecord> records(kFocusWindow, Right(1));
    records.push_back(Mistake(8));
    records.push_back(Mistake(6));
    records.push_back(Mistake(8));
    EXPECT_EQ(WeightsOf(records), (Weights{{8, 200 + 198}, {6, 199}}));
}

TEST(ReviewRowsTest, MistakesNewestFirstAtMostFifty) {
    std::vector<QuestionRecord> records;
    for (int i = 0; i < 60; ++i) {
        records.push_back(Right(1));
        QuestionRecord mistake = Mistake(0);  // no generator: the recorded text shows
        mistake.question = "question " + IntText(i);
        mistake.verdict = i % 2 == 0 ? HistoryVerdict::kWrong : HistoryVerdict::kTimeout;
        mistake.given = i % 2 == 0 ? "7" : "";
        records.push_back(mistake);
    }
    // Every mistake was made long before the clock's day: all due.
    const headless::ManualClock clock;
    const auto rows = ReviewRows(records, clock);
    ASSERT_EQ(rows.size(), kReviewRows);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"question 0", "7", "12", "", "Wrong", "due today"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"question 1", "\u2014", "12", "", "Time Out",
                                                 "due today"}));
    EXPECT_EQ(rows[49][0], "question 49");
    EXPECT_EQ(ReviewHeadings(), (std::vector<std::string>{"Question", "Your answer", "Right answer",
                                                          "Solution", "Verdict", "Due"}));
}

TEST(ReviewRowsTest, DrawsThatNoLongerMakeTheQuestionShowTheRecordedText) {
    QuestionRecord record = Mistake(1);
    record.draws = {4, 3, 20, 10, 30, 5, 20};
    ASSERT_TRUE(ReplayRecord(record).has_value());
    record.draws = {4, 3, 20, 10, 30, 5};  // one draw short
    EXPECT_FALSE(ReplayRecord(record).has_value());
    record.draws = {4, 3, 20, 10, 30, 5, 20, 1};  // one too many
    EXPECT_FALSE(ReplayRecord(record).has_value());
    record.draws = {9, 3, 20, 10, 30, 5, 20};  // out of its range
    EXPECT_FALSE(ReplayRecord(record).has_value());
    EXPECT_EQ(ReviewRows({record}, headless::ManualClock())[0][0], "recorded question");
}

class ReviewScreenTest : public menutest::MenuTest {};

// For every category: a question answered wrongly on the quiz screen shows
// on Review exactly as the quiz showed it, with the solution it held.
TEST_F(ReviewScreenTest, AWrongQuestionShowsAsAskedWithTheQuizsSolution) {
    for (const Category& category : Categories()) {
        SCOPED_TRACE(std::string(category.name));
        app.platform.Reseed(5);
        Store("min", category.min);
        Store("max", category.max);
        Open("Pattern");
        app.Wait(2.0);  // every term revealed
        std::string asked;
        for (const char* line : {"textIf", "textquestion", "textThen"}) {
            if (Text(line).empty()) continue;
            asked += (asked.empty() ? "" : "\n") + Text(line);
        }
        const std::string solveText = Text("solveText");
        const std::string solveText1 = Text("solveText1");
        ASSERT_FALSE(asked.empty());
        ASSERT_FALSE(solveText.empty() && solveText1.empty());
        auto* quiz = app.Find<QuizScreen>();
        ASSERT_NE(quiz, nullptr);
        const std::string right = IntText(quiz->stage().Open().state.answer);
        const std::string wrong = right + "1";
        app.app().PressKey("AC");
        for (char digit : wrong) app.app().PressKey(std::string(1, digit));
        Do("CheckSubmit");
        Open("Review");
        const auto& rows = Field("reviewList").Rows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0][0], asked);
        EXPECT_EQ(rows[0][1], wrong);
        EXPECT_EQ(rows[0][2], right);
        const std::string joiner =
            !solveText.empty() && solveText.back() != '\n' && !solveText1.empty() ? "\n" : "";
        EXPECT_EQ(rows[0][3], solveText + joiner + solveText1);
        EXPECT_EQ(rows[0][4], "Wrong");
    }
}

TEST_F(ReviewScreenTest, PractiseTheseStartsAFocusStage) {
    for (const int32_t generator : {30, 22, 30}) app.platform.history.Append(Mistake(generator));
    app.session().stageScore = 70;
    Open("Review");
    EXPECT_FALSE(Shown("reviewEmpty"));
    EXPECT_TRUE(Field("practiseButton").IsInteractable());
    Do("PractiseThese");
    EXPECT_EQ(Screen(), "Pattern");
    EXPECT_EQ(Clicks(), 1u);
    const Session& session = app.session();
    EXPECT_EQ(NextStageDrawing(session), StageDrawing::kFocus);
    const std::vector<WeightedGenerator>& focus = session.nextStage->focus;
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].generator, 30);
    EXPECT_EQ(focus[0].weight, 200 + 198);
    EXPECT_EQ(focus[1].generator, 22);
}

TEST_F(ReviewScreenTest, MistakesNoGeneratorCanAskLeaveNothingToPractise) {
    app.platform.history.Append(Mistake(0));
    Open("Review");
    EXPECT_FALSE(Shown("reviewEmpty"));
    EXPECT_EQ(Field("reviewList").Rows().size(), 1u);
    EXPECT_FALSE(Field("practiseButton").IsInteractable());
    Do("PractiseThese");
    EXPECT_EQ(Screen(), "Review");
    EXPECT_EQ(NextStageDrawing(app.session()), StageDrawing::kStoredRange);
}

}  // namespace
}  // namespace aptiquiz
