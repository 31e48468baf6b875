// Daily practice's picks: the due reviews first with their reasons, then
// the generators nearest 75 % in the open categories; a first day's plan
// from the priors alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "generators/catalogue.h"
#include "learning/daily_practice.h"
#include "learning/learner_model.h"
#include "learning/local_day.h"
#include "platform/headless/headless.h"

namespace aptiquiz {
namespace {

using V = HistoryVerdict;
constexpr int64_t kFirstDayLocal = 134116992000000000;

std::vector<const Category*> Open(std::initializer_list<const char*> names) {
    std::vector<const Category*> open;
    for (const char* name : names) open.push_back(FindCategory(name));
    return open;
}

std::map<int32_t, int> PerGenerator(const std::vector<PracticePick>& picks) {
    std::map<int32_t, int> counts;
    for (const PracticePick& pick : picks) ++counts[pick.generator];
    return counts;
}

// The picks after the reviews are the open generators nearest the target:
// none left out lies nearer it by a whole step.
void ExpectNearestTarget(const std::vector<PracticePick>& picks, size_t from,
                         const LearnerModel& model, const std::vector<const Category*>& open) {
    double farthest = 0.0;
    for (size_t i = from; i < picks.size(); ++i) {
        farthest = std::max(farthest, std::fabs(model.PredictedSuccess(picks[i].generator) - 0.75));
    }
    const auto counts = PerGenerator(picks);
    for (const Category* category : open) {
        for (int32_t generator = category->min; generator < category->max; ++generator) {
            if (counts.count(generator) != 0) continue;
            EXPECT_GT(std::fabs(model.PredictedSuccess(generator) - 0.75), farthest - kTargetStep)
                << generator;
        }
    }
}

TEST(DailyPracticeTest, AFirstDayIsPlannedFromThePriors) {
    headless::ManualClock clock;
    const LearnerModel model;
    for (const auto& open : {Open({}), Open({"Pattern"}), Open({"Pattern", "Age"})}) {
        const std::vector<PracticePick> picks = DailyPractice({}, model, open, clock);
        ASSERT_EQ(picks.size(), 10u);
        const auto reach = open.empty() ? Open({"Pattern"}) : open;
        for (const PracticePick& pick : picks) {
            const CatalogueEntry* entry = FindGenerator(pick.generator);
            ASSERT_NE(entry, nullptr);
            const bool inOpen = std::any_of(reach.begin(), reach.end(), [&](const Category* c) {
                return pick.generator >= c->min && pick.generator < c->max;
            });
            EXPECT_TRUE(inOpen) << pick.generator;
            EXPECT_EQ(pick.reason.rfind("Next step in ", 0), 0u) << pick.reason;
        }
        // Enough generators open: ten different ones.
        EXPECT_EQ(PerGenerator(picks).size(), 10u);
        ExpectNearestTarget(picks, 0, model, reach);
        // The same history and day give the same plan.
        EXPECT_EQ(DailyPractice({}, model, open, clock), picks);
    }
    EXPECT_EQ(DailyPractice({}, model, Open({"Age"}), clock).front().reason, "Next step in Ages");
}

class DailyPracticeHistoryTest : public ::testing::Test {
protected:
    void Play(int32_t generator, V verdict, int day, double seconds = 20) {
        QuestionRecord record;
        record.id = static_cast<int64_t>(records.size()) + 1;
        record.generator = generator;
        record.verdict = verdict;
        record.seconds = seconds;
        record.time = clock.LocalToUtc(kFirstDayLocal + day * kTicksPerDay);
        records.insert(records.begin(), record);
    }
    headless::ManualClock clock;
    std::vector<QuestionRecord> records;
};

TEST_F(DailyPracticeHistoryTest, DueReviewsFirstAtMostFourThenNearestTheTarget) {
    // Misses on days 0 to 4 of generators 3, 5, 7, 9 and 11 (11 twice);
    // 13 missed today is not due yet; 1 was missed and cleared.
    Play(1, V::kWrong, 0);
    Play(3, V::kWrong, 0);
    Play(5, V::kTimeout, 1);
    Play(1, V::kRight, 1);
    Play(7, V::kWrong, 2);
    Play(9, V::kWrong, 3);
    Play(11, V::kWrong, 4);
    Play(11, V::kWrong, 4);
    Play(1, V::kRight, 4);
    for (int i = 0; i < 6; ++i) Play(2, V::kRight, 5, 3);  // 2 fast and right: far above 75 %
    Play(13, V::kWrong, 6);
    clock.SetLocal(kFirstDayLocal + 6 * kTicksPerDay + 12 * 3600 * kTicksPerSecond);
    const LearnerModel model = BuildLearnerModel(records);
    const auto open = Open({"Pattern"});
    const std::vector<PracticePick> picks = DailyPractice(records, model, open, clock);
    ASSERT_EQ(picks.size(), 10u);
    // Every entry of 3 is longest due (day 1), then 5 (day 2), 7, 9; 11 is a fifth.
    const std::vector<PracticePick> reviews(picks.begin(), picks.begin() + 4);
    EXPECT_EQ(reviews, (std::vector<PracticePick>{{3, "Review: missed 6 days ago"},
                                                  {5, "Review: missed 5 days ago"},
                                                  {7, "Review: missed 4 days ago"},
                                                  {9, "Review: missed 3 days ago"}}));
    for (size_t i = 4; i < picks.size(); ++i) {
        EXPECT_EQ(picks[i].reason, "Next step in Number patterns") << i;
    }
    for (const auto& [generator, count] : PerGenerator(picks)) EXPECT_LE(count, 2) << generator;
    EXPECT_EQ(PerGenerator(picks).count(2), 0u);
    ExpectNearestTarget(picks, 4, model, open);
}

TEST_F(DailyPracticeHistoryTest, FewOpenGeneratorsGetTwoQuestionsEachAndNoMore) {
    // Ratio has four generators: one question each, then a second each: 8.
    const LearnerModel model;
    const std::vector<PracticePick> picks = DailyPractice({}, model, Open({"Ratio"}), clock);
    ASSERT_EQ(picks.size(), 8u);
    for (const auto& [generator, count] : PerGenerator(picks)) EXPECT_EQ(count, 2) << generator;
    const StagePlan plan = DailyPracticePlan(picks);
    EXPECT_EQ(plan.drawing, StageDrawing::kFixed);
    EXPECT_EQ(plan.questions, 8);
    ASSERT_EQ(plan.fixed.size(), 8u);
    ASSERT_EQ(plan.reasons.size(), 8u);
    EXPECT_EQ(plan.fixed[0], picks[0].generator);
    EXPECT_EQ(plan.reasons[7], "Next step in Ratio");
    EXPECT_EQ(plan.clock, StageClock::kPerQuestion);
    EXPECT_TRUE(plan.practiceFromStore);
}

TEST_F(DailyPracticeHistoryTest, NeverSeenOrLeastRecentlySeenComesFirstAmongEquals) {
    // Generators 91 to 94 with the same prior distance would tie; seeing one
    // today sends it behind the others of its step.
    const LearnerModel fresh;
    const auto open = Open({"Ratio"});
    const std::vector<PracticePick> before = DailyPractice({}, fresh, open, clock);
    const int32_t first = before.front().generator;
    Play(first, V::kRight, 0, 60);  // a slow right answer: the estimate barely moves
    clock.SetLocal(kFirstDayLocal + 12 * 3600 * kTicksPerSecond);
    const LearnerModel model = BuildLearnerModel(records);
    const std::vector<PracticePick> after = DailyPractice(records, model, open, clock);
    const auto firstRound = std::vector<PracticePick>(after.begin(), after.begin() + 4);
    const auto at = std::find_if(firstRound.begin(), firstRound.end(),
                                 [first](const PracticePick& p) { return p.generator == first; });
    ASSERT_NE(at, firstRound.end());
    // Later than first place only when it still shares a step with others.
    const auto rank = at - firstRound.begin();
    if (std::floor(std::fabs(model.PredictedSuccess(first) - 0.75) / kTargetStep) ==
            std::floor(std::fabs(model.PredictedSuccess(firstRound[0].generator) - 0.75) /
                       kTargetStep) &&
        firstRound[0].generator != first) {
        EXPECT_GT(rank, 0);
    }
}

}  // namespace
}  // namespace aptiquiz
