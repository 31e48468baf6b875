#include "platform/checked_math.h"

#include <limits>

namespace aptiquiz {

std::optional<int32_t> CheckedAdd(int32_t x, int32_t y) {
    int32_t out = 0;
    if (__builtin_add_overflow(x, y, &out)) return std::nullopt;
    return out;
}

std::optional<int32_t> CheckedSub(int32_t x, int32_t y) {
    int32_t out = 0;
    if (__builtin_sub_overflow(x, y, &out)) return std::nullopt;
    return out;
}

std::optional<int32_t> CheckedMul(int32_t x, int32_t y) {
    int32_t out = 0;
    if (__builtin_mul_overflow(x, y, &out)) return std::nullopt;
    return out;
}

std::optional<int32_t> CheckedDiv(int32_t x, int32_t y) {
    if (y == 0 || (x == std::numeric_limits<int32_t>::min() && y == -1)) return std::nullopt;
    return x / y;
}

std::optional<int32_t> ExactDiv(int32_t x, int32_t y) {
    const std::optional<int32_t> quotient = CheckedDiv(x, y);
    if (!quotient || x % y != 0) return std::nullopt;
    return quotient;
}

int32_t SaturatingAdd(int32_t x, int32_t y) {
    const std::optional<int32_t> sum = CheckedAdd(x, y);
    if (sum) return *sum;
    return y > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

}  // namespace aptiquiz
