// The picks of a mixed stage (a category among the open ones) and of a focus
// stage (a generator by weight): one draw each, over the right range.

#include "generators/stage_draws.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/random.h"

namespace aptiquiz {
namespace {

using Weighted = WeightedGenerator;

TEST(DrawOpenCategory, EachDrawIndexIsOneOpenCategoryInOrder) {
    const std::vector<const Category*> open = {FindCategory("Pattern"), FindCategory("Age"),
                                               FindCategory("Ratio")};
    for (int32_t index = 0; index < 3; ++index) {
        ScriptedRandom random({index});
        EXPECT_EQ(DrawOpenCategory(open, random), open[static_cast<size_t>(index)]);
        ASSERT_FALSE(random.error()) << *random.error();
    }
    // The draw is in [0, 3): a value of 3 is outside it.
    ScriptedRandom outside({3});
    DrawOpenCategory(open, outside);
    ASSERT_TRUE(outside.error());
    EXPECT_NE(outside.error()->find("[0, 3)"), std::string::npos) << *outside.error();
}

TEST(DrawOpenCategory, NoOpenCategoryDrawsNothing) {
    ScriptedRandom random;
    EXPECT_EQ(DrawOpenCategory({}, random), nullptr);
    EXPECT_EQ(random.draws(), 0);
}

TEST(DrawOpenCategory, EveryOpenCategoryIsAsLikely) {
    const std::vector<const Category*> open = {FindCategory("Pattern"), FindCategory("Train"),
                                               FindCategory("Ratio")};
    MersenneRandom random(3);
    std::map<const Category*, int> counts;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) ++counts[DrawOpenCategory(open, random)];
    ASSERT_EQ(counts.size(), open.size());
    for (const Category* category : open) {
        EXPECT_NEAR(counts[category], kDraws / 3, kDraws / 30) << category->name;
    }
}

struct WeightedCase {
    const char* name;
    std::vector<Weighted> weighted;
    int32_t draw;       // the value the draw gives
    int32_t sum;        // the draw is in [0, sum)
    int32_t generator;  // what comes of it
};

class DrawWeightedGeneratorTable : public ::testing::TestWithParam<WeightedCase> {};

TEST_P(DrawWeightedGeneratorTable, TheDrawFallsOnAnEntryByItsWeight) {
    const WeightedCase& c = GetParam();
    ScriptedRandom random({c.draw});
    EXPECT_EQ(DrawWeightedGenerator(c.weighted, random), c.generator);
    ASSERT_FALSE(random.error()) << *random.error();
    EXPECT_EQ(random.draws(), 1);
    // The draw's range ends at the sum of the positive weights.
    ScriptedRandom past({c.sum});
    DrawWeightedGenerator(c.weighted, past);
    EXPECT_TRUE(past.error()) << "a draw of " << c.sum << " is outside [0, " << c.sum << ")";
}

const std::vector<Weighted> kMixedWeights = {{5, 2}, {7, 0}, {9, 3}, {11, -4}, {13, 1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawWeightedGeneratorTable,
    ::testing::Values(
        WeightedCase{"first_unit_of_first_entry", kMixedWeights, 0, 6, 5},
        WeightedCase{"last_unit_of_first_entry", kMixedWeights, 1, 6, 5},
        // Weight 0 and negative weights take no units.
        WeightedCase{"first_unit_after_a_zero_weight", kMixedWeights, 2, 6, 9},
        WeightedCase{"last_unit_before_a_negative_weight", kMixedWeights, 4, 6, 9},
        WeightedCase{"last_unit_of_all", kMixedWeights, 5, 6, 13},
        WeightedCase{"one_entry", {{22, 1}}, 0, 1, 22},
        // A sum past 32 bits draws from the first 2^31 - 1 units.
        WeightedCase{
            "sum_past_32_bits", {{40, 2147483647}, {41, 2147483647}}, 2147483646, 2147483647, 40}),
    [](const ::testing::TestParamInfo<WeightedCase>& c) { return std::string(c.param.name); });

TEST(DrawWeightedGenerator, NothingToDrawGivesZeroWithoutADraw) {
    for (const std::vector<Weighted>& weighted :
         {std::vector<Weighted>{}, std::vector<Weighted>{{3, 0}, {4, -1}}}) {
        ScriptedRandom random;
        EXPECT_EQ(DrawWeightedGenerator(weighted, random), 0);
        EXPECT_EQ(random.draws(), 0);
    }
}

TEST(DrawWeightedGenerator, HeavierEntriesAreDrawnInProportion) {
    const std::vector<Weighted> weighted = {{30, 1}, {60, 3}};
    MersenneRandom random(9);
    std::map<int32_t, int> counts;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) ++counts[DrawWeightedGenerator(weighted, random)];
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[30], kDraws / 4, kDraws / 40);
    EXPECT_NEAR(counts[60], 3 * kDraws / 4, kDraws / 40);
}

}  // namespace
}  // namespace aptiquiz
