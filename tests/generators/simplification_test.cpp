/*
 * Checks the simplification question generators in two ways. Hand-worked rows feed fixed draws to
 * a generator and state the answer and texts they lead to, while a bulk run makes seeded random
 * questions and solves each from its printed text alone. For that, StatedExpression cuts the
 * expression out of the question and ExpressionReader evaluates it by recursive descent, each
 * method calling the one that binds tighter. Values travel as an exact fraction beside a double,
 * because approximate questions round their figures for the first and keep them as printed for the
 * second. SolveAndCheck then holds the result against the answer, the closing lines and the
 * recorded figures.
 */
#include "generators/simplification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw_ranges.h"
#include "generator_test_support.h"
#include "generators/text_template.h"
#include "platform/number_text.h"
#include "platform/recording_random.h"

namespace aptiquiz {
namespace {

using gentest::WordCase;

// ---- Hand-worked questions -------------------------------------------------

class SimplificationTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(SimplificationTable, StatesTheExpressionAndWorksItOut) {
    gentest::ExpectWordProblem(GetParam());
}

// A row gives its name, the generator, the draws in the order they are taken, the answer, the
// question, the working and the closing line. In "Order" the draws 4 and 6 make 24 ÷ 4, and 5 and
// 4 make the bracket 9 - 5. The row's name becomes part of the test name, so it must be unique in
// its suite and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Exact, SimplificationTable,
    ::testing::Values(
        WordCase{"Order",
                 simplification_1,
                 {4, 6, 3, 5, 4, 7, 10},
                 36,
                 "Simplify: 24 ÷ 4 × 3 + (9 - 5) × 7 - 10 = ?",
                 "Brackets first: 9 - 5 = 4\n"
                 "Then ÷ and × from left to right: 24 ÷ 4 = 6, 6 × 3 = 18, 4 × 7 = 28\n"
                 "Then + and - from left to right: 18 + 28 - 10 = 36",
                 "So the value is 36."},
        // The largest subtrahend the draw allows leaves 1.
        WordCase{"OrderLeastAnswer",
                 simplification_1,
                 {2, 2, 2, 2, 2, 2, 7},
                 1,
                 "Simplify: 4 ÷ 2 × 2 + (4 - 2) × 2 - 7 = ?",
                 "Brackets first: 4 - 2 = 2\n"
                 "Then ÷ and × from left to right: 4 ÷ 2 = 2, 2 × 2 = 4, 2 × 2 = 4\n"
                 "Then + and - from left to right: 4 + 4 - 7 = 1",
                 "So the value is 1."},
        // 4/6 shows in its lowest terms; 3/4 ÷ 6 is 1/8.
        WordCase{"Fractions",
                 simplification_2,
                 {6, 4, 5, 4, 3, 6, 5, 2, 7},
                 2,
                 "Simplify: 2/3 of 15 + 3/4 ÷ 1/8 - 2/5 of 35 = ?",
                 "\"of\" means multiply, and it comes first: 2/3 of 15 = 15 ÷ 3 × 2 = 10, 2/5 of "
                 "35 = 35 ÷ 5 × 2 = 14\n"
                 "Dividing by a fraction is multiplying by its reciprocal: 3/4 ÷ 1/8 = 3/4 × 8/1 "
                 "= 24/4 = 6\n"
                 "Then + and - from left to right: 10 + 6 - 14 = 2",
                 "So the value is 2."},
        WordCase{"Decimals",
                 simplification_3,
                 {2, 5, 3, 4, 18, 6, 4},
                 21,
                 "Simplify: 2.5 × 6 + 7.2 ÷ 0.4 - 0.6 × 20 = ?",
                 "÷ and × come before + and -: 2.5 × 6 = 15, 7.2 ÷ 0.4 = 72 ÷ 4 = 18, 0.6 × 20 = "
                 "12\n"
                 "Then + and - from left to right: 15 + 18 - 12 = 21",
                 "So the value is 21."},
        // 0.5 × 4 is 2.0: shown as the whole number it is.
        WordCase{"DecimalsWholeDividend",
                 simplification_3,
                 {1, 1, 1, 5, 4, 9, 1},
                 6,
                 "Simplify: 1.1 × 10 + 2 ÷ 0.5 - 0.9 × 10 = ?",
                 "÷ and × come before + and -: 1.1 × 10 = 11, 2 ÷ 0.5 = 20 ÷ 5 = 4, 0.9 × 10 = "
                 "9\n"
                 "Then + and - from left to right: 11 + 4 - 9 = 6",
                 "So the value is 6."},
        WordCase{"Percentages",
                 simplification_4,
                 {35, 24, 8, 10},
                 188,
                 "What is 35% of 480 + 8% of 250?",
                 "35% of 480 = 480 × 35/100 = 168\n"
                 "8% of 250 = 250 × 8/100 = 20\n"
                 "168 + 20 = 188",
                 "So the value is 188."},
        // The smallest number 50% takes and the largest 7% takes.
        WordCase{"PercentagesEnds",
                 simplification_4,
                 {50, 10, 7, 10},
                 80,
                 "What is 50% of 20 + 7% of 1000?",
                 "50% of 20 = 20 × 50/100 = 10\n"
                 "7% of 1000 = 1000 × 7/100 = 70\n"
                 "10 + 70 = 80",
                 "So the value is 80."},
        WordCase{"Powers",
                 simplification_5,
                 {23, 17, 4},
                 304,
                 "Simplify: 23² - 17² + 4³ = ?",
                 "23² = 23 × 23 = 529\n17² = 17 × 17 = 289\n4³ = 4 × 4 × 4 = 64\n"
                 "529 - 289 + 64 = 304",
                 "So the value is 304."},
        WordCase{"Roots",
                 simplification_6,
                 {12, 3, 5, 20},
                 21,
                 "Simplify: √144 × 3 + ∛125 - √400 = ?",
                 "√144 = 12, since 12 × 12 = 144\n∛125 = 5, since 5 × 5 × 5 = 125\n"
                 "√400 = 20, since 20 × 20 = 400\n12 × 3 = 36, then 36 + 5 - 20 = 21",
                 "So the value is 21."}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// Here the draw after a round number sets how far the printed figure lies from it. For the figures
// near 10, 20 or 50, a draw of 0 gives 0.09 below, 6 gives 0.03 below, 10 gives 0.02 above and 17
// gives 0.09 above. For the larger ones, 0 gives 0.45 below and 81 gives 0.37 above. The offsets
// stay under one half, so rounding leads back to the round number.
INSTANTIATE_TEST_SUITE_P(
    Approximate, SimplificationTable,
    ::testing::Values(
        WordCase{"NearPercent",
                 simplification_7,
                 {10, 6, 8, 81, 20, 7, 5, 10},
                 500,
                 "49.97% of 800.37 + 19.98 × 5.02 is approximately equal to which whole number? "
                 "Round each number to the nearest whole number first.",
                 "Each number to the nearest whole number: 49.97% ≈ 50%, 800.37 ≈ 800, 19.98 ≈ "
                 "20, 5.02 ≈ 5\n"
                 "50% of 800 = 400, 20 × 5 = 100\n"
                 "400 + 100 = 500",
                 "So the value is 500."},
        // The offsets at the ends of their ranges: 0.09 and 0.45 off.
        WordCase{"NearPercentFarthest",
                 simplification_7,
                 {2, 0, 2, 0, 11, 17, 3, 17},
                 53,
                 "9.91% of 199.55 + 11.09 × 3.09 is approximately equal to which whole number? "
                 "Round each number to the nearest whole number first.",
                 "Each number to the nearest whole number: 9.91% ≈ 10%, 199.55 ≈ 200, 11.09 ≈ "
                 "11, 3.09 ≈ 3\n"
                 "10% of 200 = 20, 11 × 3 = 33\n"
                 "20 + 33 = 53",
                 "So the value is 53."},
        WordCase{"NearRoot",
                 simplification_8,
                 {32, 30, 8, 5, 12, 10, 30, 35},
                 286,
                 "√1023.85 × 7.96 + 359.90 ÷ 12.02 is approximately equal to which whole number? "
                 "Round each number to the nearest whole number first.",
                 "Each number to the nearest whole number: 1023.85 ≈ 1024, 7.96 ≈ 8, 359.90 ≈ "
                 "360, 12.02 ≈ 12\n"
                 "√1024 = 32, so 32 × 8 = 256\n"
                 "360 ÷ 12 = 30\n"
                 "256 + 30 = 286",
                 "So the value is 286."}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// The ranges that keep the answer above 0 follow the earlier draws: with a
// sum of 4 the last fraction's numerator stays below 4, and 1/3 of y stays
// below 4 (y at most 9).
TEST(Simplification, FractionRangesFollowTheSumSoFar) {
    using gentest::DrawRange;
    // The upper ends are exclusive: a denominator of 2 allows numerators in {1, 2}, which is 1
    // alone. The sum so far is 1/2 of 4 plus 1/2 ÷ 1/4, or 2 + 2 = 4, and this gives both closing
    // ranges their end of 4.
    const std::vector<DrawRange> expected = {{2, 10}, {1, 2},  {2, 13}, {2, 10}, {1, 2},
                                             {2, 10}, {2, 10}, {1, 4},  {1, 4}};
    EXPECT_EQ(gentest::RangesDrawn(simplification_2, {2, 1, 2, 2, 1, 2, 9, 3, 3}), expected);
    const auto run = gentest::RunWithDraws(simplification_2, gentest::ContractState(),
                                           {2, 1, 2, 2, 1, 2, 9, 3, 3});
    // The last draws 9, 3, 3 make 3/9, shown as 1/3, of 3 × 3 = 9. That takes 3 from the sum of 4
    // and leaves 1, the least answer above 0.
    EXPECT_EQ(run.q.textquestion, "Simplify: 1/2 of 4 + 1/2 ÷ 1/4 - 1/3 of 9 = ?");
    EXPECT_EQ(run.shown.answer, 1);
}

// Uses the draws of the "NearPercent" row. The figures must hold the values as printed, not the
// rounded ones, and come in the order the question states them, since whole vectors are compared.
TEST(Simplification, RecordsTheStatedFiguresByName) {
    const auto run = gentest::RunWithDraws(simplification_7, gentest::ContractState(),
                                           {10, 6, 8, 81, 20, 7, 5, 10});
    std::vector<std::string> shown;
    for (const StatedFigure& figure : run.q.facts)
        shown.push_back(figure.name + "=" + FigureText(figure));
    EXPECT_EQ(shown, (std::vector<std::string>{"p=49.97%", "x=800.37", "y=19.98", "z=5.02"}));
}

// ---- The independent solver ------------------------------------------------

// An exact fraction; arithmetic on 128 bits, nothing once a value leaves 64.
__extension__ typedef __int128 Wide;

// Values built by Make are in lowest terms with a positive bottom, so two equal fractions have
// equal members and a whole number is one whose bottom is 1. The checks further down compare top
// and bottom directly and rely on this.
struct Rational {
    int64_t top = 0;
    int64_t bottom = 1;
};

std::optional<Rational> Make(Wide top, Wide bottom) {
    if (bottom == 0) return std::nullopt;
    // The sign moves to the top, so 3/-6 ends as -1/2 and a negative value has one form.
    if (bottom < 0) top = -top, bottom = -bottom;
    Wide a = top < 0 ? -top : top, b = bottom;
    // Euclid's algorithm leaves the greatest common divisor in a. For 24/4 it is 4, giving 6/1;
    // for 0/n it is n, giving 0/1.
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    if (a != 0) top /= a, bottom /= a;
    // The limit is tested after reducing, so a large product that cancels down is still accepted.
    // It is the same on both sides of zero, which leaves out INT64_MIN and keeps each top
    // negatable in 64 bits.
    constexpr Wide kLimit = INT64_MAX;
    if (top > kLimit || top < -kLimit || bottom > kLimit) return std::nullopt;
    return Rational{static_cast<int64_t>(top), static_cast<int64_t>(bottom)};
}

// The whole root of n when it has one.
std::optional<int64_t> WholeRoot(int64_t n, int power) {
    if (n < 0) return std::nullopt;
    // Counts up until the power meets or passes n: 144 is met at r = 12, while for 2 the square 4
    // passes it at r = 2 and there is no whole root.
    for (int64_t r = 0;; ++r) {
        const int64_t p = power == 2 ? r * r : r * r * r;
        if (p == n) return r;
        if (p > n) return std::nullopt;
    }
}

// A value as both an exact fraction (nothing where it is not one, such as the
// root of a number that is no square) and a double.
struct Value {
    // Empty here means the expression was read but has no exact value. An expression that cannot
    // be read gives no Value at all.
    std::optional<Rational> exact;
    double real = 0;
};

// Reads an expression as the questions print it: + -, × ÷, "of", √ ∛, ² ³,
// brackets, whole numbers, decimals, fractions a/b and percentages. With
// `roundFigures` every figure is first rounded to the nearest whole number
// for the exact value (the real value keeps the figures as printed).
class ExpressionReader {
public:
    // The reader keeps a view of the text, which must outlive it. Its position moves forward only,
    // so one reader serves for one Read.
    ExpressionReader(std::string_view text, bool roundFigures)
        : text_(text), round_(roundFigures) {}

    // The whole text has to be used up, apart from trailing spaces. Anything left over, such as an
    // unmatched bracket after a complete sum, makes the result empty instead of a partial value.
    std::optional<Value> Read() {
        std::optional<Value> v = Sum();
        Spaces();
        if (!v || at_ != text_.size()) return std::nullopt;
        return v;
    }

private:
    // Moves past the token only on a match, though leading spaces are skipped either way, so
    // callers can try one token after another. The comparison is by bytes, which lets signs such
    // as × and √ take several bytes each.
    bool Take(std::string_view token) {
        Spaces();
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }
    void Spaces() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    // Works out the double first and in every case, then the fraction when both sides have one. An
    // operand without an exact value therefore makes the result inexact too, while its double
    // carries on. An op other than +, - or * divides.
    static Value Combine(const Value& x, const Value& y, char op) {
        Value out;
        switch (op) {
            case '+':
                out.real = x.real + y.real;
                break;
            case '-':
                out.real = x.real - y.real;
                break;
            case '*':
                out.real = x.real * y.real;
                break;
            default:
                out.real = x.real / y.real;
                break;
        }
        if (!x.exact || !y.exact) return out;
        const Rational a = *x.exact, b = *y.exact;
        // Widening before multiplying matters: each part is at most 2^63 - 1 in size, so even the
        // sum of two products stays below 2^127 and fits.
        const Wide at = a.top, ab = a.bottom, bt = b.top, bb = b.bottom;
        switch (op) {
            case '+':
                out.exact = Make(at * bb + bt * ab, ab * bb);
                break;
            case '-':
                out.exact = Make(at * bb - bt * ab, ab * bb);
                break;
            case '*':
                out.exact = Make(at * bt, ab * bb);
                break;
            default:
                // Dividing multiplies by the reciprocal: 3/4 ÷ 1/8 becomes (3 × 8)/(4 × 1) = 24/4,
                // reduced to 6/1. A zero divisor makes the bottom 0, for which Make gives nothing.
                out.exact = Make(at * bb, ab * bt);
                break;
        }
        return out;
    }

    // Folding each term into v as it is read gives left-to-right order: 18 + 28 - 10 goes to 46,
    // then 36. An operator with no readable term after it makes the whole expression unreadable.
    std::optional<Value> Sum() {
        std::optional<Value> v = Product();
        while (v) {
            if (Take("+")) {
                const auto r = Product();
                if (!r) return std::nullopt;
                v = Combine(*v, *r, '+');
            } else if (Take("-")) {
                const auto r = Product();
                if (!r) return std::nullopt;
                v = Combine(*v, *r, '-');
            } else {
                break;
            }
        }
        return v;
    }

    // Left-to-right order counts here: 24 ÷ 4 × 3 is 6 × 3 = 18, where grouping from the right
    // would give 24 ÷ 12 = 2.
    std::optional<Value> Product() {
        std::optional<Value> v = Of();
        while (v) {
            if (Take("×")) {
                const auto r = Of();
                if (!r) return std::nullopt;
                v = Combine(*v, *r, '*');
            } else if (Take("÷")) {
                const auto r = Of();
                if (!r) return std::nullopt;
                v = Combine(*v, *r, '/');
            } else {
                break;
            }
        }
        return v;
    }

    // "of" binds before × and ÷.
    std::optional<Value> Of() {
        // So 6 ÷ 1/2 of 4 is 6 ÷ 2 = 3; with "of" on the level of × it would be 12 × 4 = 48.
        std::optional<Value> v = Root();
        while (v && Take("of")) {
            const auto r = Root();
            if (!r) return std::nullopt;
            v = Combine(*v, *r, '*');
        }
        return v;
    }

    // A root sign covers the next root or power and no more, so √144 × 3 is 12 × 3 and √3² is the
    // root of 9. Calling itself lets signs stack: ∛√64 is ∛8 = 2.
    std::optional<Value> Root() {
        for (const auto& [sign, power] : {std::pair{"√", 2}, std::pair{"∛", 3}}) {
            if (!Take(sign)) continue;
            std::optional<Value> v = Root();
            if (!v) return std::nullopt;
            Value out;
            out.real = power == 2 ? std::sqrt(v->real) : std::cbrt(v->real);
            // A fraction in lowest terms has an exact root just when its top and bottom both do.
            // Otherwise exact stays empty and the value is still returned with its double, as for
            // √2.
            if (v->exact) {
                const auto top = WholeRoot(v->exact->top, power);
                const auto bottom = WholeRoot(v->exact->bottom, power);
                if (top && bottom) out.exact = Make(*top, *bottom);
            }
            return out;
        }
        return Power();
    }

    // Powers go through Combine so that the fraction and the double are raised together. At most
    // one power sign is taken after a figure or bracket.
    std::optional<Value> Power() {
        std::optional<Value> v = Primary();
        if (!v) return v;
        if (Take("²")) return Combine(*v, *v, '*');
        if (Take("³")) return Combine(Combine(*v, *v, '*'), *v, '*');
        return v;
    }

    std::optional<Value> Primary() {
        // A bracket starts again at the loosest level, so it may hold a full expression, further
        // brackets included.
        if (Take("(")) {
            std::optional<Value> v = Sum();
            if (!v || !Take(")")) return std::nullopt;
            return v;
        }
        Spaces();
        const auto whole = Digits();
        if (!whole) return std::nullopt;
        int64_t top = *whole, scale = 1;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            const size_t from = at_;
            const auto part = Digits();
            if (!part) return std::nullopt;
            // The scale follows the number of digits after the point, not their value, so leading
            // zeros count: 5.02 has part 2 and scale 100, giving 5 × 100 + 2 = 502 over 100.
            for (size_t i = from; i < at_; ++i) scale *= 10;
            top = top * scale + *part;
        } else if (at_ < text_.size() && text_[at_] == '/') {
            // A slash directly after the digits belongs to the figure, which makes a/b bind
            // tighter than ÷: 3/4 ÷ 1/8 needs no brackets. Such a fraction is returned as it is,
            // without the rounding or the percent sign handled below.
            ++at_;
            const auto bottom = Digits();
            if (!bottom || *bottom == 0) return std::nullopt;
            return Value{Make(top, *bottom), static_cast<double>(top) / *bottom};
        }
        Value v{Make(top, scale), static_cast<double>(top) / scale};
        // Adding half the scale before the whole division rounds to the nearest: 800.37 gives
        // (80037 + 50) / 100 = 800, and 49.97 gives 5047 / 100 = 50. A whole number has scale 1,
        // where the half is 0, so it is unchanged.
        if (round_) v.exact = Make((top + scale / 2) / scale, 1);
        // The percent sign comes after the rounding, so 49.97% turns into 50/100 = 1/2. Rounding
        // afterwards would turn 0.4997 into 0.
        if (Take("%")) v = Combine(v, Value{Make(100, 1), 100.0}, '/');
        return v;
    }

    // Stops after 12 digits, which keeps the value within 64 bits; a longer run leaves digits
    // behind that no caller takes, and Read then gives nothing. Spaces are not skipped, so the
    // parts of a decimal or fraction must touch.
    std::optional<int64_t> Digits() {
        const size_t from = at_;
        int64_t value = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - from < 12) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
        }
        if (at_ == from) return std::nullopt;
        return value;
    }

    std::string_view text_;
    // Byte offset of the next unread character. It never passes the end of the text, which the
    // substr call in Take depends on.
    size_t at_ = 0;
    bool round_;
};

TEST(ExpressionReader, ReadsThePrintedForms) {
    struct Case {
        const char* text;
        bool round;
        int64_t top, bottom;
    };
    // The expected values are in lowest terms, as the reader returns them. 1 - 1/2 of 3 is 1 - 3/2
    // = -1/2, which shows both that "of" goes before the minus and that the sign sits on the top.
    // In the rounded cases √1023.85 × 7.96 is 32 × 8 = 256.
    for (const Case& c :
         {Case{"24 ÷ 4 × 3 + (9 - 5) × 7 - 10", false, 36, 1},
          Case{"2/3 of 15 + 3/4 ÷ 1/8", false, 16, 1}, Case{"1 - 1/2 of 3", false, -1, 2},
          Case{"7.2 ÷ 0.4", false, 18, 1}, Case{"35% of 480", false, 168, 1},
          Case{"2² + 2³", false, 12, 1}, Case{"√144 × 3 - ∛27", false, 33, 1},
          Case{"√1023.85 × 7.96", true, 256, 1}, Case{"49.97% of 800.37", true, 400, 1}}) {
        const auto v = ExpressionReader(c.text, c.round).Read();
        ASSERT_TRUE(v && v->exact) << c.text;
        EXPECT_EQ(v->exact->top, c.top) << c.text;
        EXPECT_EQ(v->exact->bottom, c.bottom) << c.text;
    }
    EXPECT_FALSE(ExpressionReader("3 +", false).Read());
    EXPECT_FALSE(ExpressionReader("(3", false).Read());
    // Unlike the two before it, this text is readable: Read returns a value, and its exact part is
    // what is missing.
    EXPECT_FALSE(ExpressionReader("√2", false).Read()->exact);
}

// The expression a question states, and whether it asks for the value with
// each figure rounded.
struct Stated {
    // A view into the question's own text, usable only while that string lives unchanged.
    std::string_view expression;
    bool approximate = false;
};

// Approximate questions start with the expression itself, so all before the phrase is taken and
// the rounding instruction after it is dropped. The others lose a fixed opening and ending: "What
// is 35% of 480 + 8% of 250?" leaves "35% of 480 + 8% of 250". Any other wording gives nothing,
// which the solver reports as a fault.
std::optional<Stated> StatedExpression(std::string_view question) {
    constexpr std::string_view kApprox = " is approximately equal to which whole number?";
    if (const size_t at = question.find(kApprox); at != std::string_view::npos) {
        return Stated{question.substr(0, at), true};
    }
    for (const auto& [open, close] :
         {std::pair<std::string_view, std::string_view>{"Simplify: ", " = ?"}, {"What is ", "?"}}) {
        if (question.starts_with(open) && question.ends_with(close)) {
            return Stated{
                question.substr(open.size(), question.size() - open.size() - close.size())};
        }
    }
    return std::nullopt;
}

// Newlines at the end are passed over first, so they do not make the last line empty. For "a\nb =
// 2\n" the line ends at the 2 and starts after the first newline, giving "b = 2". Text without an
// inner newline is returned from its start.
std::string LastLine(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

struct FamilyMember {
    const char* name;
    GeneratorFn generator;
};

// The bulk run covers just the generators listed here, so a new one has to be added to be solved
// independently.
constexpr FamilyMember kFamily[] = {
    {"simplification_1", simplification_1}, {"simplification_2", simplification_2},
    {"simplification_3", simplification_3}, {"simplification_4", simplification_4},
    {"simplification_5", simplification_5}, {"simplification_6", simplification_6},
    {"simplification_7", simplification_7}, {"simplification_8", simplification_8},
};

constexpr int kDraws = 10000;

// Checks one prepared question against its own statement; the first fault.
std::optional<std::string> SolveAndCheck(const QuestionState& q, int32_t answer) {
    const auto stated = StatedExpression(q.textquestion);
    if (!stated) return "no expression in \"" + q.textquestion + "\"";
    const auto value = ExpressionReader(stated->expression, stated->approximate).Read();
    if (!value || !value->exact) return "cannot read \"" + std::string(stated->expression) + "\"";
    // Since the fraction is reduced, a bottom other than 1 means the value is not a whole number
    // and cannot equal the answer.
    if (value->exact->bottom != 1 || value->exact->top != answer) {
        return "\"" + q.textquestion + "\" is " + std::to_string(value->exact->top) + "/" +
               std::to_string(value->exact->bottom) + ", answer " + IntText(answer);
    }
    // A figure near a round one: the printed figures come within 5% of it.
    if (std::abs(value->real - answer) > 0.05 * answer) {
        // For 49.97% of 800.37 + 19.98 × 5.02 the double is about 500.24 against an answer of 500,
        // where 25 either way is allowed. A negative answer would fail here as well, because the
        // allowance turns negative with it.
        return "\"" + q.textquestion + "\" is " + std::to_string(value->real) + ", far from " +
               IntText(answer);
    }
    // The space before the number and the full stop after it pin down the whole number: with an
    // answer of 36, a line ending in "136." does not match.
    if (!LastLine(q.solveText1).ends_with(" " + IntText(answer) + ".")) {
        return "the solution ends \"" + LastLine(q.solveText1) + "\"";
    }
    if (!LastLine(q.solveText).ends_with("= " + IntText(answer))) {
        return "the working ends \"" + LastLine(q.solveText) + "\"";
    }
    if (q.facts.empty()) return "no figures recorded";
    // Each recorded figure must be above 0 and appear in the question in the form FigureText gives
    // it, so a figure recorded rounded but printed as a decimal is reported.
    for (const StatedFigure& figure : q.facts) {
        if (figure.value <= 0) return figure.name + " is not positive";
        if (q.textquestion.find(FigureText(figure)) == std::string::npos) {
            return figure.name + " = " + FigureText(figure) + " is not in the question";
        }
    }
    return std::nullopt;
}

// 10,000 seeded questions per generator: each one's stated expression,
// evaluated exactly, is its answer; its recorded draws replay it.
TEST(Simplification, AnIndependentSolverAgreesOnEveryDraw) {
    for (const FamilyMember& member : kFamily) {
        // Every generator starts again from the same seed, so the questions of one do not depend
        // on which others come before it in the list.
        MersenneRandom source(127);
        headless::CapturingLog log;
        int gaveUp = 0, solved = 0;
        for (int i = 0; i < kDraws; ++i) {
            // A fresh recorder for each question keeps its values to that question's draws, which
            // the replay below needs, while the source behind it runs on from question to
            // question.
            RecordingRandom random(source);
            QuestionState q;
            const Preparation prepared = PrepareGeneratorQuestion(q, random, log, member.generator);
            // A given-up preparation has no question to solve. It is counted and the run goes on,
            // so the printed line shows how many there were before the check for 0 fails.
            if (prepared.gaveUp) {
                ++gaveUp;
                continue;
            }
            const auto fault = SolveAndCheck(q, q.answer);
            ASSERT_FALSE(fault) << member.name << " question " << i << ": " << *fault;
            // The same draws must lead to the same question and answer, which shows that nothing
            // but the draws shapes them.
            const auto replay = gentest::PrepareWithDraws(member.generator, random.values());
            ASSERT_EQ(replay.q.textquestion, q.textquestion) << member.name;
            ASSERT_EQ(replay.q.answer, q.answer) << member.name;
            ++solved;
        }
        std::printf("%s: %d solved, %d given up of %d\n", member.name, solved, gaveUp, kDraws);
        EXPECT_EQ(gaveUp, 0) << member.name;
    }
}

}  // namespace
}  // namespace aptiquiz
