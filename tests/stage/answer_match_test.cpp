// A typed answer is read as a number: leading zeros, a trailing ".0" and
// signs all read as the integer they mean.

#include "stage/answer_match.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace aptiquiz {
namespace {

struct MatchCase {
    const char* typed;
    int32_t answer;
    bool right;
};

TEST(AnswerMatchTest, TextReadsAsTheSameInteger) {
    const MatchCase cases[] = {
        {"2525", 2525, true},
        {"02525", 2525, true},
        {"084", 84, true},
        {"0000084", 84, true},
        {"84.0", 84, true},
        {"84.000", 84, true},
        {"+84", 84, true},
        {"-2", -2, true},
        {"-02", -2, true},
        {"2147483647", INT32_MAX, true},
        {"-2147483648", INT32_MIN, true},
        // Not the same number.
        {"85", 84, false},
        {"84.5", 84, false},
        {"8.4", 84, false},
        {"2", -2, false},
        {"1.234568E+08", 123456789, false},
        // Not a number at all.
        {"", 84, false},
        {"-", 84, false},
        {".", 84, false},
        {"84.", 84, true},
        {"Cannot divide by zero", 84, false},
        {"Cannot divide by zero84", 84, false},
        {"Infinity", 84, false},
        {"NaN", 84, false},
        {"8 4", 84, false},
        {"84x", 84, false},
        {"0x54", 84, false},
        {"1E", 10, false},
        // The calculator's exponent form is a rounded float: never an answer.
        {"1E+08", 100000000, false},
        // Beyond 32 bits, never wrapped round to a small answer.
        {"4294967380", 84, false},
        {"2147483648", INT32_MIN, false},
        {"99999999999999999999999", 84, false},
        {"--84", 84, false},
        {"84.0.0", 84, false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(AnswerMatches(c.typed, c.answer), c.right)
            << '"' << c.typed << "\" against " << c.answer;
    }
}

TEST(AnswerMatchTest, ZeroesAndFractionsOfZero) {
    EXPECT_EQ(IntegerValueOf("0"), std::optional<int32_t>(0));
    EXPECT_EQ(IntegerValueOf("-0"), std::optional<int32_t>(0));
    EXPECT_EQ(IntegerValueOf("000.000"), std::optional<int32_t>(0));
    EXPECT_EQ(IntegerValueOf(".0"), std::optional<int32_t>(0));
    EXPECT_EQ(IntegerValueOf("0.5"), std::nullopt);
}

}  // namespace
}  // namespace aptiquiz
