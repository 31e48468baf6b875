// The common-multiple search gives what testing every integer upward from
// the start gives.

#include "generators/shared_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace aptiquiz {
namespace {

// The search as its callers describe it: every integer from `start` upward,
// up to the product of the counts.
std::optional<int32_t> Upward(int32_t start, std::initializer_list<int32_t> counts) {
    int64_t product = 1;
    for (int32_t count : counts) {
        if (count <= 0) return std::nullopt;
        product = std::min<int64_t>(product * count, std::numeric_limits<int32_t>::max());
    }
    for (int64_t i = start; i <= product; ++i) {
        if (std::all_of(counts.begin(), counts.end(), [i](int32_t c) { return i % c == 0; })) {
            return static_cast<int32_t>(i);
        }
    }
    return std::nullopt;
}

TEST(CommonMultipleSearch, MatchesTheUpwardSearch) {
    for (int32_t start = -20; start <= 130; ++start) {
        for (int32_t a = -1; a <= 12; ++a) {
            for (int32_t b = 1; b <= 12; ++b) {
                ASSERT_EQ(CommonMultipleSearch(start, {a, b}), Upward(start, {a, b}))
                    << start << " " << a << " " << b;
                for (int32_t c : {1, 4, 9}) {
                    ASSERT_EQ(CommonMultipleSearch(start, {a, b, c}), Upward(start, {a, b, c}))
                        << start << " " << a << " " << b << " " << c;
                }
            }
        }
    }
}

TEST(CommonMultipleSearch, LargeCountsStayWithin32Bits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(CommonMultipleSearch(1, {kMax, kMax - 1, kMax - 2}), std::nullopt);
    EXPECT_EQ(CommonMultipleSearch(0, {kMax, kMax - 1, kMax - 2}), 0);
    EXPECT_EQ(CommonMultipleSearch(5, {65536, 65536}), 65536);
    EXPECT_EQ(CommonMultipleSearch(1, {46341, 46340}), 46341 * 46340);
    EXPECT_EQ(CommonMultipleSearch(1, {46341, 46342}), std::nullopt);  // lcm above 2^31 - 1
}

}  // namespace
}  // namespace aptiquiz
