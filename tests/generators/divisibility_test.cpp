#include <gtest/gtest.h>

#include <cstdint>

#include "generators/divisibility.h"

namespace aptiquiz {
namespace {

// The quick test agrees with the remainder for every number and divisor the
// age searches can meet, and beyond both edges of its quick range.
TEST(Divisibility, AgreesWithTheRemainderInAndAroundTheQuickRange) {
    int failures = 0;
    for (int32_t divisor = 1; divisor <= kLargestQuickDivisor + 6; ++divisor) {
        for (int32_t n = -300; n <= 0xFFFF + 300; ++n) {
            if (Divides(divisor, n) != (n % divisor == 0)) {
                ADD_FAILURE() << divisor << " and " << n;
                if (++failures > 10) return;
            }
        }
    }
}

}  // namespace
}  // namespace aptiquiz
