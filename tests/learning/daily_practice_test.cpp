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

// The picks after the reviews are the open generators nearest the target
// (in logits): none left out lies nearer it by a whole step.
void ExpectNearestTarget(const std::vector<PracticePick>& picks, size_t from,
                         const LearnerModel& model, const std::vector<const Category*>& open) {
    double farthest = 0.0;
    for (size_t i = from; i < picks.size(); ++i) {
        farthest = std::max(farthest, std::fabs(model.Edge(picks[i].generator) - std::log(3.0)));
    }
    const auto counts = PerGenerator(picks);
    for (const Category* category : open) {
        for (int32_t generator = category->min; generator < category->max; ++generator) {
            if (counts.count(generator) != 0) continue;
            EXPECT_GT(std::fabs(model.Edge(generator) - std::log(3.0)), farthest - kTargetStep)
                << generator;
        }
    }
}

TEST(DailyPracticeTest, AFirstDayIsPlannedFromThePriors) {
    headless::ManualClock clock;
    const LearnerModel model;
    for (const auto& open : {Open({}), Open({"Pattern"}), Open({"Age", "Pattern"})}) {
        const std::vector<PracticePick> picks = DailyPractice({}, model, open, clock);
        ASSERT_EQ(picks.size(), 10u);
        const auto reach = open.size() < 2 ? Open({"Pattern"}) : open;
        for (const PracticePick& pick : picks) {
            const CatalogueEntry* entry = FindGenerator(pick.generator);
            ASSERT_NE(entry, nullptr);
            const bool inOpen = std::any_of(reach.begin(), reach.end(), [&](const Category* c) {
                return pick.generator >= c->min && pick.generator < c->max;
            });
            EXPECT_TRUE(inOpen) << pick.generator;
            EXPECT_EQ(pick.reason.rfind("Next step in ", 0), 0u) << pick.reason;
        }
        // Two questions of each of the five nearest, first ones first.
        EXPECT_EQ(PerGenerator(picks).size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(picks[i + 5], picks[i]) << i;
        ExpectNearestTarget(picks, 0, model, reach);
        // The same history and day give the same plan.
        EXPECT_EQ(DailyPractice({}, model, open, clock), picks);
    }
    // A player far past the patterns' 75 % takes the next step in Ages.
    LearnerModel strong;
    for (int32_t generator = 1; generator <= 21; ++generator) strong.SetDifficulty(generator, -9);
    const auto ages = DailyPractice({}, strong, Open({"Age"}), clock);
    EXPECT_TRUE(std::all_of(ages.begin(), ages.end(), [](const PracticePick& pick) {
        return pick.reason == "Next step in Ages" && pick.generator >= 22 && pick.generator < 36;
    }));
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

TEST_F(DailyPracticeHistoryTest, AReviewedGeneratorGetsOneMoreAtMostAndThePlanKeepsTheReasons) {
    // Generator 4 is due and lies nearest the target of all: one review and
    // one next step; the others nearest get two each.
    Play(4, V::kWrong, 0);
    clock.SetLocal(kFirstDayLocal + 2 * kTicksPerDay);
    LearnerModel model = BuildLearnerModel(records);
    for (int32_t generator = 1; generator <= 21; ++generator) {
        model.SetDifficulty(generator, generator == 4 ? model.Skill(4) - std::log(3.0) : -5.0);
    }
    model.SetDifficulty(7, model.Skill(7) - std::log(3.0) - 0.01);
    const std::vector<PracticePick> picks = DailyPractice(records, model, Open({}), clock);
    ASSERT_EQ(picks.size(), 10u);
    EXPECT_EQ(picks[0], (PracticePick{4, "Review: missed 2 days ago"}));
    // 7 and 4 share the nearest step; 7, never seen, comes first.
    EXPECT_EQ(picks[1], (PracticePick{7, "Next step in Number patterns"}));
    EXPECT_EQ(picks[2], (PracticePick{4, "Next step in Number patterns"}));
    EXPECT_EQ(PerGenerator(picks)[4], 2);
    EXPECT_EQ(PerGenerator(picks)[7], 2);
    for (const auto& [generator, count] : PerGenerator(picks)) EXPECT_LE(count, 2) << generator;

    const StagePlan plan = DailyPracticePlan(picks);
    EXPECT_EQ(plan.drawing, StageDrawing::kFixed);
    EXPECT_EQ(plan.questions, 10);
    ASSERT_EQ(plan.fixed.size(), 10u);
    ASSERT_EQ(plan.reasons.size(), 10u);
    EXPECT_EQ(plan.fixed[0], 4);
    EXPECT_EQ(plan.reasons[0], "Review: missed 2 days ago");
    EXPECT_EQ(plan.clock, StageClock::kPerQuestion);
    EXPECT_TRUE(plan.practiceFromStore);
}

TEST_F(DailyPracticeHistoryTest, AmongEqualsTheOneNotSeenForLongestComesFirst) {
    // 5, 1 and 3 seen on days 0, 1 and 2, and all three at 75 %; every
    // other pattern far above it.
    Play(5, V::kRight, 0);
    Play(1, V::kRight, 1);
    Play(3, V::kRight, 2);
    clock.SetLocal(kFirstDayLocal + 3 * kTicksPerDay);
    LearnerModel model = BuildLearnerModel(records);
    for (int32_t generator = 1; generator <= 21; ++generator) model.SetDifficulty(generator, -9);
    for (const int32_t generator : {1, 3, 5}) {
        model.SetDifficulty(generator, model.Skill(generator) - std::log(3.0));
    }
    const std::vector<PracticePick> picks = DailyPractice(records, model, Open({}), clock);
    ASSERT_EQ(picks.size(), 10u);
    EXPECT_EQ(picks[0].generator, 5);
    EXPECT_EQ(picks[1].generator, 1);
    EXPECT_EQ(picks[2].generator, 3);
    // Then two never seen, far above the target, by number: 2 and 4.
    EXPECT_EQ(picks[3].generator, 2);
    EXPECT_EQ(picks[4].generator, 4);
    EXPECT_EQ(picks[5].generator, 5);
}

}  // namespace
}  // namespace aptiquiz
