// The history's figures kept between screens: always those of the history
// as it is now, worked out again after it changes, and warmed one at a time.

#include "menus/history_figures.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/memory_history.h"

namespace aptiquiz {
namespace {

constexpr int64_t kDec23 = 134116992000000000 + 356 * 86400 * kTicksPerSecond;

QuestionRecord Answer(int32_t stage, bool right, int32_t generator = 22) {
    QuestionRecord record;
    record.category = "Age";
    record.generator = generator;
    record.verdict = right ? HistoryVerdict::kRight : HistoryVerdict::kWrong;
    record.points = right ? 10 : 0;
    record.seconds = 5.0;
    record.stage = stage;
    record.time = kDec23 + stage;
    return record;
}

void PlayStage(HistoryStore& history, int32_t stage, int32_t right) {
    for (int32_t i = 0; i < 10; ++i) history.Append(Answer(stage, i < right));
}

// What every figure must equal: the pure functions over the records now.
void ExpectCurrent(HistoryFigures& figures, const HistoryStore& history) {
    const std::vector<QuestionRecord> records = history.Newest(history.Count());
    EXPECT_EQ(figures.Stages(history), StageSummaries(records));
    const std::vector<CategoryProgress> expected = CategoryFigures(records);
    const std::vector<CategoryProgress>& kept = figures.Categories(history);
    ASSERT_EQ(kept.size(), expected.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].answered, expected[i].answered) << kept[i].category;
        EXPECT_EQ(kept[i].right, expected[i].right) << kept[i].category;
        EXPECT_EQ(kept[i].bestStage, expected[i].bestStage) << kept[i].category;
    }
    const LearnerModel model = BuildLearnerModel(records);
    EXPECT_EQ(figures.Model(history).answered(), model.answered());
    EXPECT_DOUBLE_EQ(figures.Model(history).Skill(22), model.Skill(22));
    headless::ManualClock clock;
    clock.SetUtc(kDec23);
    EXPECT_EQ(DayStreakOf(figures.FinishedTimes(history), clock), DayStreak(records, clock));
}

TEST(HistoryFiguresTest, AreThoseOfTheHistoryAsItIsNow) {
    MemoryHistory history;
    HistoryFigures figures;
    ExpectCurrent(figures, history);
    PlayStage(history, 1, 8);
    ExpectCurrent(figures, history);
    // A stage left after three answers adds answers but no stage.
    for (int32_t i = 0; i < 3; ++i) history.Append(Answer(2, true));
    ExpectCurrent(figures, history);
    PlayStage(history, 3, 10);
    ExpectCurrent(figures, history);
    EXPECT_EQ(figures.Stages(history).size(), 2u);
}

// At its capacity a store drops its oldest record for each new one: the
// count stays, the figures must still change.
TEST(HistoryFiguresTest, FollowAFullStoreDroppingItsOldest) {
    MemoryHistory history(20);
    HistoryFigures figures;
    PlayStage(history, 1, 10);
    PlayStage(history, 2, 0);
    EXPECT_EQ(figures.Stages(history).size(), 2u);
    history.Append(Answer(3, true));
    EXPECT_EQ(figures.Stages(history).size(), 1u);  // stage 1 lost a record
    ExpectCurrent(figures, history);
}

TEST(HistoryFiguresTest, WarmUpWorksOutOneFigureAtATimeUntilAllAreCurrent) {
    MemoryHistory history;
    HistoryFigures figures;
    PlayStage(history, 1, 5);
    int32_t steps = 0;
    while (figures.WarmNext(history)) ++steps;
    EXPECT_GE(steps, 2);  // not all in one go
    EXPECT_FALSE(figures.WarmNext(history));
    history.Append(Answer(2, true));
    EXPECT_TRUE(figures.WarmNext(history));
    while (figures.WarmNext(history)) {
    }
    ExpectCurrent(figures, history);
}

}  // namespace
}  // namespace aptiquiz
