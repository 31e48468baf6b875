#pragma once
// Whether a typed answer is the question's integer answer. The text is read
// as a number, not compared letter by letter: "02525" is 2525, "84.0" is 84
// and "-7" is -7. Anything else (empty, "Cannot divide by zero",
// "Infinity", a fraction, the calculator's rounded exponent form) is never
// right.

#include <cstdint>
#include <optional>
#include <string_view>

namespace aptiquiz {

// The integer the text reads as, or nothing when it is not a number or not a
// whole number within 32 bits.
std::optional<int32_t> IntegerValueOf(std::string_view text);

bool AnswerMatches(std::string_view typed, int32_t answer);

}  // namespace aptiquiz
