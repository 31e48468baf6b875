#pragma once
// Checked 32-bit arithmetic: nothing on overflow (and on division by zero or
// a remainder, for ExactDiv). Signed overflow is undefined in C++, so every
// value that can leave 32 bits goes through these.

#include <cstdint>
#include <optional>

namespace aptiquiz {

std::optional<int32_t> CheckedAdd(int32_t x, int32_t y);
std::optional<int32_t> CheckedSub(int32_t x, int32_t y);
std::optional<int32_t> CheckedMul(int32_t x, int32_t y);
std::optional<int32_t> ExactDiv(int32_t x, int32_t y);
// Truncating division: nothing on division by zero or INT32_MIN / -1.
std::optional<int32_t> CheckedDiv(int32_t x, int32_t y);

// x + y held at the 32-bit limits instead of wrapping.
int32_t SaturatingAdd(int32_t x, int32_t y);

}  // namespace aptiquiz
