#pragma once
// Whether a number divides another, by one multiplication instead of a
// division: the age searches try every divisor up to 30 or 60 in turn, and a
// division each would cost them more than writing the question does.

#include <array>
#include <cstdint>

namespace aptiquiz {

inline constexpr int32_t kLargestQuickDivisor = 64;

// 2^32 / d rounded up, for each d from 2 to kLargestQuickDivisor.
inline constexpr std::array<uint32_t, kLargestQuickDivisor + 1> kDivisorMagic = [] {
    std::array<uint32_t, kLargestQuickDivisor + 1> magic{};
    for (uint32_t d = 2; d < magic.size(); ++d) magic[d] = UINT32_MAX / d + 1;
    return magic;
}();

// Whether `divisor` (not 0) divides `n`. For n from 0 to 65535 and a divisor
// from 2 to kLargestQuickDivisor, n * magic wraps to below magic exactly when
// n is a multiple of the divisor; other values take a division, as does the
// size-optimised build, where the table and its checks cost more room than
// they save time.
inline bool Divides(int32_t divisor, int32_t n) {
#ifndef __OPTIMIZE_SIZE__
    if (divisor >= 2 && divisor <= kLargestQuickDivisor && n >= 0 && n <= 0xFFFF) {
        const uint32_t magic = kDivisorMagic[static_cast<size_t>(divisor)];
        return static_cast<uint32_t>(n) * magic < magic;
    }
#endif
    return n % divisor == 0;
}

}  // namespace aptiquiz
