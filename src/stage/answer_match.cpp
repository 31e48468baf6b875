/*
 * Reads typed text as a whole number by stripping a sign, splitting at the first point and
 * checking each side, then compares that number with the expected answer.
 */
#include "stage/answer_match.h"

#include <cstddef>
#include <limits>

namespace aptiquiz {

std::optional<int32_t> IntegerValueOf(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Turns away "", "-" and "."; one side is enough, so "5." reads as 5 and ".0" as 0.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // Digits only; after the point only zeros (84.0 is 84, 84.5 no integer).
    for (char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    for (char c : fraction) {
        if (c != '0') return std::nullopt;
    }
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    // Leading zeros are already gone, so this counts significant digits. Ten digits fit in 64
    // bits, which lets the exact 32-bit check wait until the sign is applied.
    if (whole.size() > 10) return std::nullopt;  // beyond 32 bits either way
    int64_t value = 0;
    for (char c : whole) value = value * 10 + (c - '0');
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

bool AnswerMatches(std::string_view typed, int32_t answer) {
    const std::optional<int32_t> value = IntegerValueOf(typed);
    return value && *value == answer;
}

}  // namespace aptiquiz
