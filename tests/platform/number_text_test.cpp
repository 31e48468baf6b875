#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <limits>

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
    EXPECT_EQ(IntText(-5), "-5");
    EXPECT_EQ(PaddedInt(5, 2), "05");
    EXPECT_EQ(PaddedInt(123, 2), "123");
}

}  // namespace
}  // namespace aptiquiz
