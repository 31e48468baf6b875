#pragma once
// The text forms in which numbers reach the player.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aptiquiz {

// Plain decimal text: -5, 120.
std::string IntText(int32_t value);

// General format with up to 7 significant digits: 15, 2.5, 0.6666667, -2,
// 1.234568E+08, "Infinity", "-Infinity", "NaN".
std::string FloatText(float value);

// Fixed-point text with exactly `decimals` (0-9) digits after the point,
// rounded half away from zero: FixedText(0.5, 3) is "0.500". Not a number
// or infinity gives "0" (for style values, which must stay parseable).
std::string FixedText(double value, int decimals);

// Parses a whole decimal text (optional sign, digits, optional fraction and
// exponent) as a 32-bit float; nothing for empty or malformed text.
std::optional<float> ParseFloat(std::string_view text);

// Parses a whole decimal integer text (an optional sign, then digits only)
// that fits 32 bits; nothing otherwise.
std::optional<int32_t> ParseInt(std::string_view text);

// Parses a whole decimal integer text that fits 64 bits; nothing otherwise.
std::optional<int64_t> ParseInt64(std::string_view text);

// At least `width` digits, zero-padded: TwoDigits(5) is "05".
std::string PaddedInt(int64_t value, int width);

}  // namespace aptiquiz
