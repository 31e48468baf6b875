#include "platform/random.h"

#include <gtest/gtest.h>

#include <map>

namespace aptiquiz {
namespace {

TEST(MersenneRandom, AFixedSeedGivesTheSameDrawsInEveryBuild) {
    // Pinned literals: the browser build must reproduce these exactly.
    MersenneRandom random(42);
    std::vector<int32_t> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(random.Range(1, 95));
    EXPECT_EQ(draws, (std::vector<int32_t>{33, 16, 9, 79, 55, 62, 55, 15}));
}

TEST(MersenneRandom, StaysInItsRangeAndCoversIt) {
    MersenneRandom random(7);
    std::map<int32_t, int> seen;
    for (int i = 0; i < 10000; ++i) ++seen[random.Range(-3, 4)];
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.begin()->first, -3);
    EXPECT_EQ(seen.rbegin()->first, 3);
}

TEST(MersenneRandom, EmptyRangeYieldsLo) {
    MersenneRandom random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    const int32_t wide = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(ScriptedRandom, ReplaysValuesInOrder) {
    ScriptedRandom random({4, 3, 7});
    EXPECT_EQ(random.Range(4, 6), 4);
    EXPECT_EQ(random.Range(1, 9), 3);
    EXPECT_EQ(random.Range(7, 7), 7);  // an empty range takes its value too
    EXPECT_FALSE(random.error());
    EXPECT_EQ(random.draws(), 3);
}

TEST(ScriptedRandom, ReportsTheFirstBadDrawByIndexAndRange) {
    struct Case {
        std::vector<int32_t> values;
        std::string error;
    };
    const Case cases[] = {
        {{1, 2, 5, 9}, "draw 3 in [1, 5): value 5 out of range"},
        {{1, 2, 0}, "draw 3 in [1, 5): value 0 out of range"},
        {{1, 2}, "draw 3 in [1, 5): no value left"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.values);
        random.Range(0, 10);
        random.Range(0, 10);
        EXPECT_EQ(random.Range(1, 5), 1);  // a bad draw answers lo
        random.Range(1, 5);                // later faults do not replace the first
        ASSERT_TRUE(random.error());
        EXPECT_EQ(*random.error(), c.error);
    }
}

TEST(ScriptedRandom, EmptyRangeValueMustBeLo) {
    ScriptedRandom random({3});
    random.Range(4, 4);
    ASSERT_TRUE(random.error());
    EXPECT_EQ(*random.error(), "draw 1 in [4, 4): value 3 out of range");
}

TEST(ScriptedRandom, FallsBackWhenValuesRunOut) {
    MersenneRandom fallback(3);
    ScriptedRandom random({2}, &fallback);
    EXPECT_EQ(random.Range(0, 5), 2);
    const int32_t next = random.Range(10, 20);
    EXPECT_GE(next, 10);
    EXPECT_LT(next, 20);
    EXPECT_FALSE(random.error());
}

}  // namespace
}  // namespace aptiquiz
