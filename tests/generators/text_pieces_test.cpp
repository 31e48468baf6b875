#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "generators/text_pieces.h"

namespace aptiquiz {
namespace {

// One- and two-digit numbers take a shorter way into the text than the
// rest: either side of each edge prints as plain decimal.
TEST(TextPieces, NumbersPrintAsPlainDecimalEitherSideOfEveryEdge) {
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {9, "9"},
        {10, "10"},
        {99, "99"},
        {100, "100"},
        {-1, "-1"},
        {-10, "-10"},
        {std::numeric_limits<int32_t>::max(), "2147483647"},
        {std::numeric_limits<int32_t>::min(), "-2147483648"},
    };
    for (const auto& c : cases) {
        std::string out = "x";
        Append(out, c.value, "|");
        EXPECT_EQ(out, std::string("x") + c.text + "|") << c.value;
    }
}

// Every kind of piece a generator passes, appended to a text already there
// (short, then past what it has room for) and assigned over it.
TEST(TextPieces, PiecesOfEveryKindGoInWholeAndInOrder) {
    const char* const drawn = "son?";
    const std::string story(300, 's');
    const std::string_view tail = " times the age";
    std::string out = "If,";
    Append(out, "\n    ", 12, tail, " of ", drawn, "", -4, story, std::string_view());
    EXPECT_EQ(out, "If,\n    12 times the age of son?-4" + story);
    Assign(out, 7, "x", drawn);
    EXPECT_EQ(out, "7xson?");
    Assign(out);
    EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace aptiquiz
