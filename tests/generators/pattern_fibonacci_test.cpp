#include "generators/pattern_fibonacci.h"

#include <gtest/gtest.h>

#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

struct FibonacciCase {
    const char* name;
    GeneratorFn generator;
    int32_t a, b, len;
    std::vector<int32_t> draws;  // the member's own draws
    std::vector<int32_t> list;
};

class FibonacciTable : public ::testing::TestWithParam<FibonacciCase> {};

TEST_P(FibonacciTable, BuildsTheListAndTheAnswerIsItsLastTerm) {
    const FibonacciCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(c.a, c.b, c.len), c.draws);
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.q.number, c.list);
    EXPECT_EQ(run.shown.answer, c.list.back());
    EXPECT_EQ(run.shown.mode, DisplayMode::kSequence);
    EXPECT_TRUE(run.log.empty());
    EXPECT_FALSE(run.q.father_son || run.q.patternABC);
    EXPECT_EQ(run.q.previous, c.list[c.list.size() - 2]);
}

INSTANTIATE_TEST_SUITE_P(
    Members, FibonacciTable,
    ::testing::Values(
        FibonacciCase{"Fibonacci", Pattern_Fibonacci, 3, 10, 4, {}, {3, 10, 13, 23, 36, 59, 95}},
        FibonacciCase{"Fibonacci1", Pattern_Fibonacci1, 2, 9, 4, {5}, {2, 9, 5, 7, 16, 21, 28, 44}},
        FibonacciCase{"Fibonacci2", Pattern_Fibonacci2, 3, 10, 4, {2}, {3, 10, 27, 71, 186}},
        FibonacciCase{
            "Fibonacci3", Pattern_Fibonacci3, 3, 10, 4, {5}, {3, 10, 25, 55, 115, 235, 475}},
        FibonacciCase{
            "Fibonacci4", Pattern_Fibonacci4, 3, 10, 4, {}, {3, 10, 20, 40, 80, 160, 320}},
        FibonacciCase{"Fibonacci5", Pattern_Fibonacci5, 3, 10, 4, {2}, {3, 10, 39, 147, 558}},
        FibonacciCase{"Fibonacci6", Pattern_Fibonacci6, 3, 10, 4, {4}, {3, 10, 30, 84, 232, 636}},
        FibonacciCase{"Fibonacci7", Pattern_Fibonacci7, 3, 10, 4, {}, {3, 10, 18, 27, 37, 48}},
        FibonacciCase{"Fibonacci8", Pattern_Fibonacci8, 3, 10, 4, {2}, {3, 5, 9, 15, 23}},
        FibonacciCase{
            "Fibonacci9", Pattern_Fibonacci9, 3, 10, 4, {2, 7}, {3, 9, 17, 27, 39, 53, 69}},
        FibonacciCase{"Fibonacci10",
                      Pattern_Fibonacci10,
                      3,
                      10,
                      4,
                      {2, 7, 120},
                      {120, 118, 114, 108, 100, 90, 78}},
        FibonacciCase{
            "Fibonacci11", Pattern_Fibonacci11, 3, 10, 4, {2, 7}, {3, 5, 9, 15, 23, 33, 45}},
        FibonacciCase{"Fibonacci11ConstantWhenCIsZero",
                      Pattern_Fibonacci11,
                      3,
                      10,
                      4,
                      {0, 7},
                      {3, 3, 3, 3, 3, 3, 3, 3, 3}}),
    [](const ::testing::TestParamInfo<FibonacciCase>& p) { return std::string(p.param.name); });

TEST(PatternFibonacci, SolutionShowsTheTwoPreviousTerms) {
    const auto run = RunWithDraws(Pattern_Fibonacci, ContractState(3, 10, 4), {});
    EXPECT_EQ(run.q.solveText1,
              "Here, \nPrevious number is, Xn-1 = 59\nPrevious number before that is, Xn-2 = 36"
              "\n\nSo answer is = 59 + 36=95");
    EXPECT_EQ(run.q.before, 36);
    EXPECT_EQ(
        run.q.solveText,
        "    This is the fabonacci series\n\nThe rules for math is Xn=Xn-1+Xn-2 \nwhere Xn= is "
        "the finding number \n");
}

TEST(PatternFibonacci, SolutionTextsOfTheOtherShapes) {
    struct Case {
        GeneratorFn generator;
        int32_t a, b, len;
        std::vector<int32_t> draws;
        const char* solution;
    };
    const Case cases[] = {
        {Pattern_Fibonacci1,
         2,
         9,
         4,
         {5},
         "Here, \nPrevious number is,Xn-1 = 28\n Previous 3rd number is,Xn-3 = 16\n\nSo answer is "
         "= "
         "28 + 16=44"},
        {Pattern_Fibonacci2,
         3,
         10,
         4,
         {2},
         "Here, \n Previous number is,Xn-1 = 71\nPrevious before number is,Xn-2 = 27 & C is = 2\n "
         "So "
         "answer is = ( 71 + 27 ) + {( 71 - 27 ) x 2} = 186"},
        {Pattern_Fibonacci4,
         3,
         10,
         4,
         {},
         "Here, \n Previous number is,Xn-1 = 160\nPrevious before number is,Xn-2 = 80\n So answer "
         "is "
         "= ( 160 + 80 ) +( 160 - 80 ) + = 320"},
        {Pattern_Fibonacci7,
         3,
         10,
         5,
         {},
         "Here, \n Previous number is, Xn-1 = 48\n The sequence integer number is, i=12\n So "
         "answer "
         "is = ( 48 + 12 )= 60"},
        {Pattern_Fibonacci10,
         3,
         10,
         4,
         {2, 7, 120},
         "Here, \n Previous term is, Xn-1 = 90\nThe sequence integer number, i=7\nThe integer "
         "number, C = 2\n So answer is = 90 - ( 7 x 2 - 2 ) = 78"},
        {Pattern_Fibonacci11,
         3,
         10,
         4,
         {0, 7},
         "Here,\n Previous term is, Xn-1 = 3\nThe sequence integer number, i=7\nThe integer "
         "number, "
         "C = 0\nSo answer is = 3 + (7 x 0 - 0) = 3"},
    };
    for (const Case& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(c.a, c.b, c.len), c.draws);
        EXPECT_EQ(run.q.solveText1, c.solution);
    }
}

TEST(PatternFibonacci, FullPreparationReproducesTheFirstRow) {
    // len 4, then firstSeed 3, secondSeed 20, thirdSeed 10, fourthSeed 30,
    // fifthSeed 5, sixthSeed 20: the seeds are a = 3, b = 10.
    const auto run = gentest::PrepareWithDraws(Pattern_Fibonacci, {4, 3, 20, 10, 30, 5, 20});
    ASSERT_FALSE(run.drawError);
    EXPECT_EQ(run.shown.body, "3,10,13,23,36,59");
    EXPECT_EQ(run.shown.textThen, "Whats the next?");
    EXPECT_EQ(run.shown.answer, 95);
}

TEST(PatternFibonacci, NoMemberEverAsksForZeroOrLess) {
    const GeneratorFn members[] = {Pattern_Fibonacci,  Pattern_Fibonacci1,  Pattern_Fibonacci2,
                                   Pattern_Fibonacci3, Pattern_Fibonacci4,  Pattern_Fibonacci5,
                                   Pattern_Fibonacci6, Pattern_Fibonacci7,  Pattern_Fibonacci8,
                                   Pattern_Fibonacci9, Pattern_Fibonacci10, Pattern_Fibonacci11};
    for (GeneratorFn member : members) {
        const auto soak = gentest::Soak(member, 100000);
        EXPECT_FALSE(soak.firstFault) << *soak.firstFault;
        EXPECT_EQ(soak.replaced, 0);
    }
}

}  // namespace
}  // namespace aptiquiz
