#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace aptiquiz {
namespace {

TEST(NumberText, FloatsInGeneralFormatWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {15.0f, "15"},
        {2.5f, "2.5"},
        {2.0f / 3.0f, "0.6666667"},
        {1.0f / 3.0f, "0.3333333"},
        {-2.0f, "-2"},
        {123456789.0f, "1.234568E+08"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text) << text;
}

TEST(NumberText, ParsesOnlyWholeDecimalTexts) {
    EXPECT_EQ(ParseFloat("12"), 12.0f);
    EXPECT_EQ(ParseFloat("-2.5"), -2.5f);
    EXPECT_EQ(ParseFloat("00"), 0.0f);
    for (const char* bad : {"", "12a", "inf", "nan", "0x10", " 1", "1 "}) {
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    }
    EXPECT_EQ(ParseInt("-5"), -5);
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    EXPECT_FALSE(ParseInt("2147483648"));
    EXPECT_FALSE(ParseInt("12.0"));
    EXPECT_FALSE(ParseInt(""));
    EXPECT_EQ(ParseInt("+5"), 5);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    // A sign is one sign before the digits; nothing else belongs to an integer.
    for (const char* bad : {"+-5", "-+5", "++5", "--5", "+", "-", "5-", " 5", "5 ", "0x10", "1e3",
                            "9223372036854775808", "+-9223372036854775808"}) {
        EXPECT_FALSE(ParseInt(bad)) << bad;
        EXPECT_FALSE(ParseInt64(bad)) << bad;
    }
    EXPECT_EQ(IntText(-5), "-5");
    EXPECT_EQ(PaddedInt(5, 2), "05");
    EXPECT_EQ(PaddedInt(123, 2), "123");
    EXPECT_EQ(PaddedInt(-7, 3), "-007");
    EXPECT_EQ(PaddedInt(INT64_MIN, 1), "-9223372036854775808");
    EXPECT_EQ(PaddedInt(INT64_MAX, 1), "9223372036854775807");
}

uint32_t BitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FloatOf(uint32_t bits) {
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(NumberText, FloatTextRoundsTiesToEvenAndPicksTheFormatAfterRounding) {
    const std::pair<float, const char*> cases[] = {
        {12345675.0f, "1.234568E+07"},  // a tie, rounded to the even digit
        {12345665.0f, "1.234566E+07"},
        {1234567.5f, "1234568"},
        {99999992.0f, "9.999999E+07"},
        {9999999.0f, "9999999"},
        {100000000.0f, "1E+08"},
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},  // 9.99999975e-05 rounds up into fixed notation
        {-0.0f, "-0"},
        {FloatOf(1), "1.401298E-45"},  // the smallest subnormal
        {std::numeric_limits<float>::min(), "1.175494E-38"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text) << text;
}

TEST(NumberText, ParseFloatRoundsToNearestEvenAtEveryRange) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"16777217", 0x4b800000u},  // halfway between two floats: the even one
        {"16777219", 0x4b800002u},
        {"0.1", 0x3dcccccdu},
        {"1.", 0x3f800000u},
        {".5", 0x3f000000u},
        {"+.5", 0x3f000000u},
        {"-0", 0x80000000u},
        {"3.4028235677973366e38", 0x7f7fffffu},
        {"3.40282356779733661637539395458142568448e38", 0x7f800000u},  // rounds past the largest
        {"1e39", 0x7f800000u},
        {"1e-46", 0x00000000u},
        {"7.0064923216240854e-46", 0x00000001u},  // just above half the smallest subnormal
        {"1e-99999", 0x00000000u},
        {"0e999", 0x00000000u},
    };
    for (const auto& [text, bits] : cases) {
        const std::optional<float> parsed = ParseFloat(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(BitsOf(*parsed), bits) << text;
    }
    for (const char* bad : {".", "-", "1e", "1e+", "1.2.3", "1-2", "--1", "e5", "1e5.5", "+"}) {
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    }
}

// The C library's "%.7G" and strtof are the reference for the exact
// arithmetic: random bit patterns, their shortest and longest texts, and the
// texts of the points halfway between neighbouring floats.
TEST(NumberText, AgreesWithTheCLibraryOnRandomFloats) {
    std::mt19937 random(20240611);
    char expected[96];
    for (int i = 0; i < 200000; ++i) {
        const float value = FloatOf(static_cast<uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(value));
        ASSERT_EQ(FloatText(value), expected) << std::hex << BitsOf(value);

        const float next = FloatOf(BitsOf(value) + 1);
        const double halfway = (static_cast<double>(value) + static_cast<double>(next)) / 2;
        const char* formats[] = {"%.9g", "%.17e", "%.40e"};
        for (const char* format : formats) {
            std::snprintf(expected, sizeof expected, format,
                          std::strcmp(format, "%.9g") == 0 ? static_cast<double>(value) : halfway);
            if (std::strlen(expected) > 64 || !std::isfinite(next)) continue;
            const std::optional<float> parsed = ParseFloat(expected);
            ASSERT_TRUE(parsed) << expected;
            EXPECT_EQ(BitsOf(*parsed), BitsOf(std::strtof(expected, nullptr))) << expected;
        }
    }
}

TEST(NumberText, FixedTextKeepsTheDigitsAfterThePoint) {
    EXPECT_EQ(FixedText(0.5, 3), "0.500");
    EXPECT_EQ(FixedText(-12.345678, 4), "-12.3457");
    EXPECT_EQ(FixedText(0.00004, 4), "0.0000");
    EXPECT_EQ(FixedText(-0.00004, 4), "0.0000");
    EXPECT_EQ(FixedText(7.0, 0), "7");
    EXPECT_EQ(FixedText(std::numeric_limits<double>::quiet_NaN(), 2), "0");
}

// Past 2^63 once scaled, the digits are still the value's own (the C
// library's "%.*f" is the reference: none of these is a tie).
TEST(NumberText, FixedTextOfValuesTooLargeForSixtyFourBits) {
    const std::pair<double, int> cases[] = {
        {1e300, 1},
        {-1e300, 0},
        {9223372036854775808.0, 1},
        {-9223372036854775808.0, 0},
        {1e19, 1},
        {1e12 + 0.25, 9},  // 1e21 once scaled, a fraction still to show
        {999999999999.9999999999, 9},
        {std::numeric_limits<double>::max(), 0},
        {-std::numeric_limits<double>::max(), 3},
    };
    std::vector<char> expected(400);
    for (const auto& [value, decimals] : cases) {
        std::snprintf(expected.data(), expected.size(), "%.*f", decimals, value);
        EXPECT_EQ(FixedText(value, decimals), expected.data()) << value;
    }
}

}  // namespace
}  // namespace aptiquiz
