#include "stage/answer_match.h"

#include <cstddef>
#include <limits>
#include <string>

namespace aptiquiz {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads "[sign]digits[.digits][E[sign]digits]" into its digits and the
// power of ten they are scaled by; false for anything else.
bool ReadDecimal(std::string_view text, bool& negative, std::string& digits, int64_t& scale) {
    size_t at = 0;
    negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    bool sawDigit = false;
    for (; at < text.size() && IsDigit(text[at]); ++at, sawDigit = true) digits += text[at];
    scale = 0;
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && IsDigit(text[at]); ++at, sawDigit = true) {
            digits += text[at];
            --scale;
        }
    }
    if (!sawDigit) return false;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at++] == '-';
        }
        int64_t exponent = 0;
        bool sawExponent = false;
        for (; at < text.size() && IsDigit(text[at]); ++at, sawExponent = true) {
            // Beyond any 32-bit value either way; stop growing.
            if (exponent < 1000) exponent = exponent * 10 + (text[at] - '0');
        }
        if (!sawExponent) return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    return at == text.size();
}

}  // namespace

std::optional<int32_t> IntegerValueOf(std::string_view text) {
    bool negative = false;
    std::string digits;
    int64_t scale = 0;
    if (!ReadDecimal(text, negative, digits, scale)) return std::nullopt;
    // Digits scaled below the units must all be zeros: 84.00 is 84, 84.5 is no integer.
    while (scale < 0) {
        if (digits.empty()) break;
        if (digits.back() != '0') return std::nullopt;
        digits.pop_back();
        ++scale;
    }
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    digits.erase(0, first);
    if (static_cast<int64_t>(digits.size()) + scale > 10) return std::nullopt;
    digits.append(static_cast<size_t>(scale), '0');
    int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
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
