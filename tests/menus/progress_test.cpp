// The progress figures worked out from the history: medians, stages and
// their scores, the chart's filter, the day streak across local days.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menus/progress.h"
#include "platform/headless/headless.h"
#include "stage/stage_plan.h"

namespace aptiquiz {
namespace {

// 2026-12-23T00:00:00 UTC as a file time.
constexpr int64_t kDay = 86400 * kTicksPerSecond;
constexpr int64_t kDec23 = 134116992000000000 + 356 * kDay;

QuestionRecord Record(const std::string& category, HistoryVerdict verdict, double seconds,
                      int32_t stage, int64_t time = kDec23) {
    QuestionRecord record;
    record.category = category;
    record.verdict = verdict;
    record.seconds = seconds;
    record.stage = stage;
    record.time = time;
    const bool right = verdict == HistoryVerdict::kRight || verdict == HistoryVerdict::kHint;
    record.points = right ? 10 : 0;
    return record;
}

// A stage played to its end: `answers` (all of one stage) made up to the
// stage's ten records with wrong answers of no category, which change no
// category's figures and add no points.
std::vector<QuestionRecord> Finished(std::vector<QuestionRecord> answers) {
    const QuestionRecord filler =
        Record("", HistoryVerdict::kWrong, 1.0, answers.front().stage, answers.front().time);
    answers.resize(std::max<size_t>(answers.size(), kQuestionsPerStage), filler);
    return answers;
}

// Stages' records joined, newest stage first.
std::vector<QuestionRecord> Join(const std::vector<std::vector<QuestionRecord>>& stages) {
    std::vector<QuestionRecord> records;
    for (const std::vector<QuestionRecord>& stage : stages)
        records.insert(records.end(), stage.begin(), stage.end());
    return records;
}

TEST(MedianTest, MiddleValueOrTheMeanOfTheTwoMiddleOnes) {
    struct Case {
        std::vector<double> values;
        std::optional<double> median;
    };
    const Case cases[] = {
        {{}, std::nullopt},          {{3.0}, 3.0},
        {{4.0, 1.0}, 2.5},           {{5.0, 1.0, 3.0}, 3.0},
        {{4.0, 1.0, 3.0, 2.0}, 2.5}, {{9.0, 2.0, 2.0, 7.0, 2.0}, 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Median(c.values), c.median) << ::testing::PrintToString(c.values);
    }
}

TEST(ProgressTest, EmptyHistoryListsEveryCategoryWithNoFigures) {
    const std::vector<CategoryProgress> figures = CategoryFigures({});
    ASSERT_EQ(figures.size(), 15u);
    EXPECT_EQ(figures[0].category, "Pattern");
    EXPECT_EQ(figures[8].category, "Ratio");
    EXPECT_EQ(figures[9].category, "Interest");
    EXPECT_EQ(figures[14].category, "Data Interpretation");
    EXPECT_EQ(ProgressRow(figures[3]),
              (std::vector<std::string>{"Train", "0", "\u2014", "\u2014", "\u2014"}));
    EXPECT_TRUE(StageSummaries({}).empty());
    EXPECT_TRUE(LastStages({}, "All").empty());
    headless::ManualClock clock;
    EXPECT_EQ(DayStreak({}, clock), 0);
}

TEST(ProgressTest, PerCategoryAccuracyMedianOfRightAnswersAndBestStage) {
    using V = HistoryVerdict;
    // Newest first: stage 3 is Age alone, stage 2 mixes two categories,
    // stage 1 is Pattern alone.
    const std::vector<QuestionRecord> records = Join({
        Finished({Record("Age", V::kWrong, 50.0, 3), Record("Age", V::kRight, 12.0, 3)}),
        Finished({Record("Pattern", V::kRight, 1.0, 2), Record("Age", V::kRight, 3.0, 2),
                  Record("Age", V::kRight, 5.0, 2)}),
        Finished({Record("Pattern", V::kTimeout, 60.0, 1), Record("Pattern", V::kHint, 8.0, 1),
                  Record("Pattern", V::kRight, 5.0, 1), Record("Pattern", V::kRight, 6.0, 1),
                  Record("", V::kRight, 1.0, 1)}),
    });
    const std::vector<CategoryProgress> figures = CategoryFigures(records);
    const CategoryProgress& pattern = figures[0];
    EXPECT_EQ(pattern.answered, 5);
    EXPECT_EQ(pattern.right, 4);                 // the hint's right choice counts
    EXPECT_EQ(pattern.medianRightSeconds, 5.5);  // 1, 5, 6, 8: the time-out is no right answer
    // Stage 1 also has a record of no category, which scores for the stage.
    EXPECT_EQ(pattern.bestStage, 40);
    const CategoryProgress& age = figures[1];
    EXPECT_EQ(age.answered, 4);
    EXPECT_EQ(age.right, 3);
    EXPECT_EQ(age.medianRightSeconds, 5.0);
    EXPECT_EQ(age.bestStage, 10);  // the mixed stage 2 (30 points) is no Age stage
    EXPECT_EQ(ProgressRow(pattern), (std::vector<std::string>{"Pattern", "5", "80%", "5.5", "40"}));
    EXPECT_EQ(ProgressRow(age), (std::vector<std::string>{"Age", "4", "75%", "5.0", "10"}));

    EXPECT_EQ(
        StageSummaries(records),
        (std::vector<StageSummary>{{1, "Pattern", 40, 4}, {2, "Mixed", 30, 3}, {3, "Age", 10, 1}}));
}

// Points come from a store that another program may have written: a
// stage's sum stops at the 32-bit limits instead of overflowing.
TEST(ProgressTest, AStageScoreOfExtremePointsStopsAtTheLimit) {
    using V = HistoryVerdict;
    std::vector<QuestionRecord> first(3, Record("Age", V::kRight, 1.0, 1));
    for (QuestionRecord& record : first) record.points = INT32_MAX;
    std::vector<QuestionRecord> second(2, Record("Age", V::kRight, 1.0, 2));
    for (QuestionRecord& record : second) record.points = INT32_MIN;
    const std::vector<QuestionRecord> records = Join({Finished(first), Finished(second)});
    EXPECT_EQ(StageSummaries(records),
              (std::vector<StageSummary>{{1, "Age", INT32_MAX, 3}, {2, "Age", INT32_MIN, 2}}));
    EXPECT_EQ(CategoryFigures(records)[1].bestStage, INT32_MAX);
}

TEST(ProgressTest, LastStagesAreTheNewestThirtyOldestFirstOptionallyOfOneCategory) {
    std::vector<QuestionRecord> records;  // newest first: stage 40 down to 1
    for (int32_t stage = 40; stage >= 1; --stage) {
        const std::string category = stage % 4 == 0 ? "Age" : "Pattern";
        const std::vector<QuestionRecord> played = Finished(
            {Record(category, stage % 3 == 0 ? HistoryVerdict::kRight : HistoryVerdict::kWrong, 2.0,
                    stage)});
        records.insert(records.end(), played.begin(), played.end());
    }
    const std::vector<StageSummary> all = LastStages(records, "All");
    ASSERT_EQ(all.size(), 30u);
    EXPECT_EQ(all.front().stage, 11);
    EXPECT_EQ(all.back().stage, 40);
    EXPECT_EQ(all[1].score, 10);  // stage 12
    EXPECT_EQ(LastStages(records, "").size(), 30u);
    const std::vector<StageSummary> age = LastStages(records, "Age");
    ASSERT_EQ(age.size(), 10u);  // every fourth stage of forty
    EXPECT_EQ(age.front().stage, 4);
    EXPECT_EQ(age.back().stage, 40);
    EXPECT_EQ(LastStages(records, "Pattern").size(), 30u);
    EXPECT_EQ(LastStages(records, "Pattern").front().stage, 1);
    EXPECT_TRUE(LastStages(records, "Ratio").empty());
    EXPECT_EQ(StageRow(all.back()), (std::vector<std::string>{"40", "Age", "0", "0"}));
}

TEST(ProgressTest, DayStreakCountsLocalDaysBackFromTodayOrYesterday) {
    using V = HistoryVerdict;
    struct Case {
        const char* label;
        std::vector<int64_t> days;  // days before today of the stages, newest first
        int32_t streak;
    };
    const Case cases[] = {
        {"today only", {0}, 1},
        {"today, yesterday, the day before", {0, 1, 2}, 3},
        {"several stages a day", {0, 0, 1, 1, 1}, 2},
        {"a gap ends it", {0, 1, 3, 4, 5}, 2},
        {"not yet today: from yesterday", {1, 2}, 2},
        {"two days ago is too long", {2, 3, 4}, 0},
        {"a record dated tomorrow is left out", {-1, 0}, 1},
    };
    headless::ManualClock clock;
    clock.SetUtc(kDec23 + 15 * 3600 * kTicksPerSecond);  // 15:00
    for (const Case& c : cases) {
        std::vector<std::vector<QuestionRecord>> stages;
        for (const int64_t day : c.days) {
            const auto stage = static_cast<int32_t>(c.days.size() - stages.size());
            stages.push_back(
                Finished({Record("Age", V::kWrong, 1.0, stage, kDec23 - day * kDay + kDay / 2)}));
        }
        const std::vector<QuestionRecord> records = Join(stages);
        EXPECT_EQ(DayStreak(records, clock), c.streak) << c.label;
    }
}

// A stage left before its end keeps its answers in the category figures but
// is no stage: no row, no best stage, no day of the streak. It ends at the
// game's ten questions; a paper has more.
TEST(ProgressTest, AStageLeftBeforeItsEndIsNoStage) {
    using V = HistoryVerdict;
    struct Case {
        int32_t answersToday;  // all right, in stage 2
        bool counted;
    };
    headless::ManualClock clock;
    clock.SetUtc(kDec23 + 15 * 3600 * kTicksPerSecond);
    const int64_t yesterday = kDec23 - kDay / 2;
    for (const Case& c : {Case{1, false}, Case{9, false}, Case{10, true}, Case{20, true}}) {
        SCOPED_TRACE(c.answersToday);
        const std::vector<QuestionRecord> today(
            static_cast<size_t>(c.answersToday),
            Record("Age", V::kRight, 2.0, 2, kDec23 + kDay / 2));
        const std::vector<QuestionRecord> records =
            Join({today, Finished({Record("Age", V::kRight, 4.0, 1, yesterday)})});
        const int32_t todaysScore = 10 * c.answersToday;
        std::vector<StageSummary> stages{{1, "Age", 10, 1}};
        if (c.counted) stages.push_back({2, "Age", todaysScore, c.answersToday});
        EXPECT_EQ(StageSummaries(records), stages);
        EXPECT_EQ(LastStages(records, "Age"), stages);
        const CategoryProgress age = CategoryFigures(records)[1];
        EXPECT_EQ(age.answered, c.answersToday + 1);  // its answers stay
        EXPECT_EQ(age.right, c.answersToday + 1);
        EXPECT_EQ(age.bestStage, c.counted ? todaysScore : 10);
        EXPECT_EQ(DayStreak(records, clock), c.counted ? 2 : 1);
    }
    // Only a stage left today and nothing before: no stage, no streak.
    const std::vector<QuestionRecord> left(3, Record("Age", V::kRight, 2.0, 1, kDec23));
    EXPECT_TRUE(StageSummaries(left).empty());
    EXPECT_EQ(CategoryFigures(left)[1].bestStage, std::nullopt);
    EXPECT_EQ(DayStreak(left, clock), 0);
}

// Records of two stages in turn (two tabs playing at once): each stage is
// counted whole, wherever its records lie.
TEST(ProgressTest, AStagesRecordsNeedNotComeTogether) {
    using V = HistoryVerdict;
    headless::ManualClock clock;
    clock.SetUtc(kDec23 + 15 * 3600 * kTicksPerSecond);
    std::vector<QuestionRecord> records;
    for (int32_t i = 0; i < 10; ++i) {
        records.push_back(Record("Age", V::kRight, 2.0, 2, kDec23 + kDay / 2));
        records.push_back(Record("Ratio", i < 4 ? V::kRight : V::kWrong, 3.0, 1, kDec23));
    }
    records.push_back(Record("Age", V::kRight, 2.0, 3, kDec23 + kDay / 2));  // left at once
    const std::vector<StageSummary> stages{{1, "Ratio", 40, 4}, {2, "Age", 100, 10}};
    EXPECT_EQ(StageSummaries(records), stages);
    EXPECT_EQ(NewestStages(stages, "Age"), std::vector<StageSummary>{stages[1]});
    EXPECT_EQ(FinishedStageTimes(records, stages).size(), 20u);
    EXPECT_EQ(DayStreak(records, clock), 1);
}

TEST(ProgressTest, DaysAreTheLocalClocksNotUtcs) {
    using V = HistoryVerdict;
    headless::ManualClock clock;
    clock.SetOffsetMinutes(120);                               // two hours ahead of UTC
    clock.SetUtc(kDec23 + kDay + 3 * 3600 * kTicksPerSecond);  // Dec 24, 05:00 local
    // 22:30 UTC on Dec 22 is already Dec 23 locally; 21:00 UTC is still Dec 22.
    const int64_t lateDec22 = kDec23 - kDay / 16;
    const std::vector<QuestionRecord> records =
        Finished({Record("Age", V::kRight, 1.0, 1, lateDec22)});
    EXPECT_EQ(DayStreak(records, clock), 1);  // yesterday, locally
    const std::vector<QuestionRecord> earlier =
        Finished({Record("Age", V::kRight, 1.0, 1, kDec23 - kDay / 8)});
    EXPECT_EQ(DayStreak(earlier, clock), 0);  // two local days ago
    clock.SetOffsetMinutes(0);
    EXPECT_EQ(DayStreak(records, clock), 0);  // in UTC both are Dec 22
}

TEST(ProgressTest, ReadableTexts) {
    EXPECT_EQ(PercentText(3, 4), "75%");
    EXPECT_EQ(PercentText(1, 3), "33%");
    EXPECT_EQ(PercentText(2, 3), "67%");
    EXPECT_EQ(PercentText(0, 5), "0%");
    EXPECT_EQ(PercentText(0, 0), "\u2014");
    EXPECT_EQ(SecondsText(6.5), "6.5");
    EXPECT_EQ(SecondsText(12.0), "12.0");
    EXPECT_EQ(SecondsText(0.04), "0.0");
    EXPECT_EQ(ChartTitle("All"), "Last 30 stages: All");
    EXPECT_EQ(ChartTitle("Age"), "Last 30 stages: Age");
    EXPECT_EQ(StreakText(3), "Day streak: 3");
}

}  // namespace
}  // namespace aptiquiz
