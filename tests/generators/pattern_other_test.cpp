#include "generators/pattern_other.h"

#include <gtest/gtest.h>

#include <iostream>

#include "generator_test_support.h"
#include "platform/number_text.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

struct PatternCase {
    const char* name;
    GeneratorFn generator;
    int32_t a, b;                // seeds the generator finds
    std::vector<int32_t> draws;  // the member's own draws
    std::vector<int32_t> list;
    int32_t previous;
};

class PatternTable : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTable, BuildsTheListAndTheAnswerIsItsLastTerm) {
    const PatternCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(c.a, c.b, 4), c.draws);
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.q.number, c.list);
    EXPECT_EQ(run.shown.answer, c.list.back());
    EXPECT_EQ(run.q.previous, c.previous);
    EXPECT_TRUE(run.log.empty());
    EXPECT_FALSE(run.q.father_son);
}

std::vector<int32_t> Run(int32_t from, int32_t to, int32_t step) {
    std::vector<int32_t> out;
    for (int32_t v = from; v <= to; v += step) out.push_back(v);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Members, PatternTable,
    ::testing::Values(
        // previous holds the last index (C + L), not a term.
        PatternCase{
            "RootSqure1", SquaresPlusConstant, 3, 10, {2, 6}, {6, 11, 18, 27, 38, 51, 66}, 8},
        PatternCase{"RootSqure", ScaledSquares, 3, 10, {2, 5}, {8, 18, 32, 50, 72, 98}, 7},
        PatternCase{"Prime", Pattern_Prime, 3, 10, {20}, {2, 3, 5, 7, 11, 13, 17, 19}, 19},
        PatternCase{
            "PrimeUpToAPrime", Pattern_Prime, 3, 10, {23}, {2, 3, 5, 7, 11, 13, 17, 19, 23}, 23},
        PatternCase{"OddEvenOddLen", Pattern_OddEven, 3, 10, {15}, {25, 11, 27, 13, 29, 15}, 15},
        PatternCase{
            "OddEvenEvenLen", Pattern_OddEven, 3, 10, {16}, {10, 27, 12, 29, 14, 31, 16}, 16},
        PatternCase{
            "LeapYears", LeapYears, 3, 10, {1906}, {1880, 1884, 1888, 1892, 1896, 1904}, 1904},
        PatternCase{"LeapYearsTo1908",
                    LeapYears,
                    3,
                    10,
                    {1909},
                    {1880, 1884, 1888, 1892, 1896, 1904, 1908},
                    1908},
        PatternCase{
            "ABC", Pattern_ABC, 3, 10, {65, 98, 25, 2}, {65, 68, 71, 74, 77, 80, 83, 86, 89}, 86},
        PatternCase{
            "ABCFromSmallLetters", Pattern_ABC, 3, 10, {67, 99, 26, 1}, Run(99, 125, 2), 123},
        PatternCase{"ABCValue",
                    Pattern_ABC_Value,
                    3,
                    10,
                    {65, 98, 15, 1},
                    {65, 67, 69, 71, 73, 75, 77, 79},
                    75},
        PatternCase{
            "LCM", Pattern_LCM, 3, 10, {2, 6, 50}, {2, 6, 6, 12, 18, 24, 30, 36, 42, 48}, 48},
        PatternCase{"LCMWithOne",
                    Pattern_LCM,
                    3,
                    10,
                    {1, 5, 52},
                    {1, 5, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
                    50},
        PatternCase{"GCM", GcdAndLcmPairs, 4, 10, {}, {4, 10, 2, 20, 2, 20}, 2},
        PatternCase{"GCMCoprime", GcdAndLcmPairs, 3, 10, {}, {3, 10, 1, 30, 1, 30}, 1},
        PatternCase{"GCMDivisor", GcdAndLcmPairs, 6, 12, {}, {6, 12, 6, 12, 6, 12}, 6}),
    [](const ::testing::TestParamInfo<PatternCase>& p) { return std::string(p.param.name); });

TEST(PatternOther, SolutionTexts) {
    struct Case {
        GeneratorFn generator;
        int32_t a, b;
        std::vector<int32_t> draws;
        const char* solveText1;
    };
    const Case cases[] = {
        {SquaresPlusConstant,
         3,
         10,
         {2, 6},
         "Here,\nThe sequence integer number, i=8\n The integer number, C =2\n So answer is = ( 8 "
         "X 8 "
         ") + 2 = 66"},
        {ScaledSquares,
         3,
         10,
         {2, 5},
         "Here,\nThe sequence integer number, i=7\n The integer number, C =2\n So answer is = ( 7 "
         "X 7 "
         ") x 2 = 98"},
        {Pattern_Prime, 3, 10, {20}, "\n So answer is , 19 =1 x 19"},
        {Pattern_OddEven, 3, 10, {15}, "\n So answer is = 15"},
        {LeapYears, 3, 10, {1906}, "\n So answer is = 1904"},
        {Pattern_ABC,
         3,
         10,
         {65, 98, 25, 2},
         "Here, \n Previous number is, Xn-1 = 86\nThe different of two previous number, C=3\n So "
         "answer is = 86 +3 = 89"},
        {Pattern_ABC_Value,
         3,
         10,
         {65, 98, 15, 1},
         "Here, \n Previous number is, Xn-1 = 75\nThe different two previous number, C=4\n So "
         "answer "
         "is = 75 +4 = 79"},
        {Pattern_LCM,
         3,
         10,
         {2, 6, 50},
         "Here,\n The common multiples of 2 and 6\nSo answer is = 48"},
        {GcdAndLcmPairs,
         4,
         10,
         {},
         "\n \nHere,2 and 20 of GCD and LCM are 2 and 20\nSo answer is = 20"},
    };
    for (const Case& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(c.a, c.b, 4), c.draws);
        EXPECT_EQ(run.q.solveText1, c.solveText1);
    }
}

TEST(PatternOther, RuleTextsFollowTheParityOfLen) {
    const auto odd = RunWithDraws(Pattern_OddEven, ContractState(), {17});
    const auto even = RunWithDraws(Pattern_OddEven, ContractState(), {18});
    EXPECT_EQ(
        odd.q.solveText,
        "The is sequence odd number one after series\n\nOdd numbers can NOT be divided evenly "
        "into groups of two. The number five can be divided into two groups of two and one "
        "group of one.");
    EXPECT_EQ(even.q.solveText,
              "The is sequence number one after series\n\nEven numbers can be divided evenly into "
              "groups of two. The number four can be divided into two groups of two.");
}

TEST(PatternOther, RuleTextsWordForWord) {
    const auto squares = RunWithDraws(SquaresPlusConstant, ContractState(), {1, 6});
    EXPECT_EQ(
        squares.q.solveText,
        "The rules for math is Xn=(i x i)+C\nwhere,\n i= is the sequence integer number\nC= is "
        "the integer number\n");
    const auto scaled = RunWithDraws(ScaledSquares, ContractState(), {1, 5});
    EXPECT_EQ(
        scaled.q.solveText,
        "The rules for math is Xn=(i x i)+C\nWhere\n i= is the sequence integer number\nC= is "
        "the integer number\n");
    const auto prime = RunWithDraws(Pattern_Prime, ContractState(), {15});
    EXPECT_EQ(
        prime.q.solveText,
        "   The is the Prime number series\n\nA prime number is a whole number greater than 1 "
        "whose only factors are 1 and itself.The first few prime numbers are 2, 3, 5, 7, 11, "
        "13, 17, 19, 23 and 29 ");
    const auto leap = RunWithDraws(LeapYears, ContractState(), {1904});
    EXPECT_EQ(leap.q.solveText,
              "The is the Leap year number series\n\nA leap year is a year which has 366 days. The "
              "extra day is the 29th February. There is a leap year every four years. ");
    const auto letters = RunWithDraws(Pattern_ABC, ContractState(), {65, 98, 25, 2});
    EXPECT_EQ(letters.q.solveText,
              "The rules for math is Xn=(Xn-1)+ C\nwhere Xn= is the finding number\nC= is the "
              "different of two previous number\n");
    const auto values = RunWithDraws(Pattern_ABC_Value, ContractState(), {65, 98, 15, 1});
    EXPECT_EQ(values.q.solveText,
              "The rules for math is Xn=(Xn-1)+ C\nwhere,\n Xn= is the tearm number\nC= is the "
              "different two previous number\n");
    const auto lcm = RunWithDraws(Pattern_LCM, ContractState(), {2, 6, 50});
    EXPECT_EQ(lcm.q.solveText,
              "This is the common multiple series\n\n A common multiple is a number that is a "
              "multiple of two or more numbers.");
    const auto gcm = RunWithDraws(GcdAndLcmPairs, ContractState(4, 10), {});
    EXPECT_EQ(
        gcm.q.solveText,
        "This is the GCD and LCM series after two sequence number\nThe greatest common divisor "
        "(GCD), of two numbers is the largest number that divides them. The least common "
        "multiple (LCM) of two numbers is the smallest number (not zero) that is a multiple of "
        "both.");
}

TEST(PatternOther, LetterPatternsAreShownAsLettersThenValues) {
    struct Case {
        GeneratorFn generator;
        std::vector<int32_t> draws;
        DisplayMode mode;
        const char* body;
        const char* textThen;
        int32_t answer;
    };
    const Case cases[] = {
        {Pattern_ABC,
         {65, 98, 25, 2},
         DisplayMode::kLetter,
         "A,D,G,J,77,80,83,86",
         "Whats the next?",
         89},
        // Both codes odd: the small letters start; 14 terms, seven shown as letters.
        {Pattern_ABC,
         {67, 99, 26, 1},
         DisplayMode::kLetter,
         "c,e,g,i,k,m,o,113,115,117,119,121,123",
         "Whats the next?",
         125},
        {Pattern_ABC_Value,
         {65, 98, 15, 1},
         DisplayMode::kLetterValue,
         "A=67,E=71,I=75,M=",
         "Whats the next Value ?",
         79},
        // Seven terms: values first, letters second, and the "," stays.
        {Pattern_ABC_Value,
         {65, 98, 18, 2},
         DisplayMode::kLetterValue,
         "65=D,71=J,77=P,",
         "Whats the next Value ?",
         83},
    };
    for (const Case& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
        EXPECT_EQ(run.shown.mode, c.mode);
        EXPECT_EQ(run.shown.body, c.body);
        EXPECT_EQ(run.shown.textThen, c.textThen);
        EXPECT_EQ(run.shown.answer, c.answer);
        EXPECT_EQ(run.q.a, c.draws[0]);
        EXPECT_EQ(run.q.b, c.draws[1]);
    }
}

TEST(PatternOther, LetterValueSolutionUsesTheTwoShownValues) {
    const auto run = RunWithDraws(Pattern_ABC_Value, ContractState(), {65, 98, 15, 1});
    EXPECT_EQ(run.q.previous, 75);
    EXPECT_EQ(run.q.before, 71);
}

TEST(PatternOther, GcmLeavesTheDivisorInAAndZeroInB) {
    const auto run = RunWithDraws(GcdAndLcmPairs, ContractState(4, 10), {});
    EXPECT_EQ(run.q.a, 2);
    EXPECT_EQ(run.q.b, 0);
}

TEST(PatternOther, NumberPatternsUseTheSequenceDisplay) {
    const auto run = RunWithDraws(LeapYears, ContractState(), {1906});
    EXPECT_EQ(run.shown.mode, DisplayMode::kSequence);
    EXPECT_EQ(run.shown.body, "1880,1884,1888,1892,1896");
    EXPECT_EQ(run.shown.textThen, "Whats the next?");
    EXPECT_EQ(run.shown.answer, 1904);
}

TEST(PatternOther, FullPreparationReplaysSeedsAndDraws) {
    // len 4, then firstSeed 4, secondSeed 20, thirdSeed 10, fourthSeed 30,
    // fifthSeed 5, sixthSeed 20: the seeds are a = 4, b = 10.
    const auto gcm = gentest::PrepareWithDraws(GcdAndLcmPairs, {4, 4, 20, 10, 30, 5, 20});
    ASSERT_FALSE(gcm.drawError);
    EXPECT_EQ(gcm.unusedDraws, 0u);
    EXPECT_EQ(gcm.shown.body, "4,10,2,20,2");
    EXPECT_EQ(gcm.shown.answer, 20);

    const auto letters =
        gentest::PrepareWithDraws(Pattern_ABC, {5, 3, 20, 10, 30, 5, 20, 65, 98, 25, 2});
    ASSERT_FALSE(letters.drawError);
    EXPECT_EQ(letters.unusedDraws, 0u);
    EXPECT_EQ(letters.shown.body, "A,D,G,J,77,80,83,86");
    EXPECT_EQ(letters.shown.answer, 89);
    EXPECT_EQ(letters.q.len, 25);
}

// Every combination of a member's draws (and of the seeds for the one that
// keeps them): at least five terms, a positive answer, and a worked answer
// that matches the asked term.
struct DrawSpace {
    GeneratorFn generator;
    std::vector<std::pair<int32_t, int32_t>> ranges;  // [lo, hi) per draw
    bool usesSeeds;
};

template <typename Visit>
void ForEachDraw(const std::vector<std::pair<int32_t, int32_t>>& ranges,
                 std::vector<int32_t>& draws, Visit visit) {
    if (draws.size() == ranges.size()) {
        visit(draws);
        return;
    }
    const auto [lo, hi] = ranges[draws.size()];
    for (int32_t v = lo; v < hi; ++v) {
        draws.push_back(v);
        ForEachDraw(ranges, draws, visit);
        draws.pop_back();
    }
}

TEST(PatternOther, EveryDrawGivesFiveTermsAndAPositiveAnswer) {
    const DrawSpace spaces[] = {
        {SquaresPlusConstant, {{1, 4}, {6, 8}}, false},
        {ScaledSquares, {{1, 4}, {5, 7}}, false},
        {Pattern_Prime, {{15, 28}}, false},
        {Pattern_OddEven, {{15, 20}}, false},
        {LeapYears, {{1904, 1910}}, false},
        {Pattern_ABC, {{65, 70}, {97, 104}, {25, 30}, {1, 6}}, false},
        {Pattern_ABC_Value, {{65, 70}, {97, 104}, {15, 20}, {1, 3}}, false},
        {Pattern_LCM, {{1, 4}, {4, 7}, {50, 60}}, false},
        {GcdAndLcmPairs, {{1, 9}, {9, 15}}, true},
    };
    for (const DrawSpace& space : spaces) {
        std::vector<int32_t> draws;
        ForEachDraw(space.ranges, draws, [&](const std::vector<int32_t>& d) {
            const auto run = space.usesSeeds
                                 ? RunWithDraws(space.generator, ContractState(d[0], d[1]), {})
                                 : RunWithDraws(space.generator, ContractState(), d);
            ASSERT_FALSE(run.drawError) << *run.drawError;
            ASSERT_GE(run.q.number.size(), 5u);
            EXPECT_GT(run.shown.answer, 0);
            const std::string answerText = IntText(run.shown.answer);
            const std::string& solution = run.q.solveText1;
            EXPECT_EQ(solution.substr(solution.size() - answerText.size()), answerText) << solution;
        });
    }
}

TEST(PatternOther, NoMemberEverAsksForZeroOrLess) {
    const std::pair<const char*, GeneratorFn> members[] = {
        {"Pattern_RootSqure1", SquaresPlusConstant},
        {"Pattern_RootSqure", ScaledSquares},
        {"Pattern_Prime", Pattern_Prime},
        {"Pattern_OddEven", Pattern_OddEven},
        {"Pattern_PerfectNumber", LeapYears},
        {"Pattern_ABC", Pattern_ABC},
        {"Pattern_ABC_Value", Pattern_ABC_Value},
        {"Pattern_LCM", Pattern_LCM},
        {"Pattern_GCM", GcdAndLcmPairs}};
    for (const auto& [name, member] : members) {
        const auto soak = gentest::Soak(member, 100000);
        EXPECT_FALSE(soak.firstFault) << name << ": " << *soak.firstFault;
        EXPECT_EQ(soak.replaced, 0) << name;
        std::cout << name << " replaced " << soak.replaced << "/" << soak.questions << "\n";
    }
}

}  // namespace
}  // namespace aptiquiz
