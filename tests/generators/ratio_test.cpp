#include "generators/ratio.h"

#include <gtest/gtest.h>

#include <iostream>
#include <limits>

#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

using RatioCase = gentest::WordCase;

class RatioTable : public ::testing::TestWithParam<RatioCase> {};

TEST_P(RatioTable, StatesTheQuestionAnswerAndSolution) {
    gentest::ExpectWordProblem(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Members, RatioTable,
    ::testing::Values(
        RatioCase{
            "MissingTerm",
            ratio_1,
            {3, 10, 20, 1},
            60,
            "Two numbers are in the ratio 10:20. If the antecedent is 30, then consequent is-?",
            "Suppose, \n Consequent is X\nAccording to the question,\n10:20=30:X\n10/20=30/"
            "X\nX=(20x30)/10=60\n",
            "\n\nconsequent is =60"},
        RatioCase{"CompoundedRatio",
                  ratio_1,
                  {2, 10, 11, 2},
                  10648,
                  "The ratio of  10:11, 20:22, 40:44. If antecedent is 8000, what is consequent?",
                  " Antecedent is\n10x20x40=8000\n Consequent is\n11x22x44=10648\n",
                  "\n\n consequent is =10648"},
        // k*x = k*y = 1290: the largest cube that still fits 32 bits.
        RatioCase{
            "CompoundedRatioAtTheLimit",
            ratio_1,
            {15, 86, 86, 2},
            2146689000,
            "The ratio of  86:86, 1290:1290, 19350:19350. If antecedent is 2146689000, what is "
            "consequent?",
            " Antecedent is\n86x1290x19350=2146689000\n Consequent is\n86x1290x19350="
            "2146689000\n",
            "\n\n consequent is =2146689000"},
        RatioCase{"ValueOfB",
                  ratio_2,
                  {2, 3, 5, 10},
                  20,
                  "A:B=3:5, B:C 10:10and A+B+C= 52 What is the value of B?",
                  "Here,\nA:B=3:5=(3x2):(5x2)=6:10\n B:C=10:10\nA:B:C =6:10:10\n\nSum of the "
                  "ratios=6+10+10=26\nValue of B=52 of 10/26=20\n",
                  "\n\n\n\nThe value of B is =20"},
        RatioCase{"ValueOfBLargest",
                  ratio_2,
                  {19, 99, 99, 99},
                  35739,
                  "A:B=99:99, B:C 1881:99and A+B+C= 73359 What is the value of B?",
                  "Here,\nA:B=99:99=(99x19):(99x19)=1881:1881\n B:C=1881:99\nA:B:C "
                  "=1881:1881:99\n\nSum of the ratios=1881+1881+99=3861\nValue of B=73359 of "
                  "1881/3861=35739\n",
                  "\n\n\n\nThe value of B is =35739"},
        RatioCase{
            "FourthProportional",
            ratio_3,
            {2, 10, 15},
            30,
            "Find the fourth propotional of 10, 15 and 20?",
            "Suppose, \nThe fourth propotional is X\nAccording to the question,\n10:15=20:X\n10/"
            "15=20/X\nX=(15x20)/10=30\n",
            "\n\nThe fourth propotional is =30"},
        // C:B = z:Bk, asked as B's term when C's is z.
        RatioCase{"CToB",
                  ratio_4,
                  {2, 3, 5, 10},
                  10,
                  "A:B=3:5and A:C 10:10 then C:B? If C is 10, what is B?",
                  "Here,\nA:B=3:5=(3x2):(5x2)=6:10\n A:C=10:10\nA:B:C =6:10:10\nSo,\nC:B=10:10\n",
                  "\n\n\nC:B =10:10\n"},
        RatioCase{"CToBUnequalTerms",
                  ratio_4,
                  {4, 7, 9, 25},
                  36,
                  "A:B=7:9and A:C 36:25 then C:B? If C is 25, what is B?",
                  "Here,\nA:B=7:9=(7x4):(9x4)=28:36\n A:C=36:25\nA:B:C =28:36:25\nSo,\nC:B=25:36\n",
                  "\n\n\nC:B =25:36\n"}),
    [](const ::testing::TestParamInfo<RatioCase>& p) { return std::string(p.param.name); });

// A compounded ratio whose cube of k*x or k*y leaves 32 bits is not asked:
// every draw is taken, then the question is given up.
TEST(Ratio, CompoundedRatioBeyond32BitsIsGivenUp) {
    struct Case {
        const char* why;
        std::vector<int32_t> draws;
    };
    const Case cases[] = {
        {"antecedent (19 x 68)^3", {19, 68, 10, 2}},
        {"consequent (19 x 68)^3", {19, 10, 68, 2}},
        {"both at the largest draws", {21, 99, 99, 2}},
    };
    for (const Case& c : cases) {
        const auto run = RunWithDraws(ratio_1, ContractState(), c.draws);
        ASSERT_FALSE(run.drawError) << *run.drawError;
        EXPECT_EQ(run.unusedDraws, 0u) << c.why;
        EXPECT_EQ(run.shown.answer, 0) << c.why;
        EXPECT_TRUE(run.q.number.empty()) << c.why;
        EXPECT_EQ(run.q.textquestion, "") << c.why;
    }
}

TEST(Ratio, LargeTermsStillAskTheMissingTerm) {
    const auto run = RunWithDraws(ratio_1, ContractState(), {21, 99, 99, 1});
    EXPECT_EQ(run.shown.answer, 2079);
}

// Over every k, x and y: the compounded ratio is asked exactly when both
// cubes fit, and its answer is then (k*y)^3.
TEST(Ratio, CompoundedRatioGivesUpExactlyWhenACubeOverflows) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int givenUp = 0, asked = 0;
    for (int32_t k = 2; k < 22; ++k) {
        for (int32_t x = 10; x < 100; ++x) {
            for (int32_t y = 10; y < 100; ++y) {
                const int64_t kx = int64_t{k} * x, ky = int64_t{k} * y;
                const bool fits = kx * kx * kx <= kMax && ky * ky * ky <= kMax;
                const auto run = RunWithDraws(ratio_1, ContractState(), {k, x, y, 2});
                ASSERT_EQ(run.shown.answer, fits ? ky * ky * ky : 0) << k << " " << x << " " << y;
                (fits ? asked : givenUp) += 1;
            }
        }
    }
    std::cout << "ratio_1 compounded: " << givenUp << " of " << givenUp + asked << " given up\n";
}

TEST(Ratio, FullPreparationReplaysSeedsAndDraws) {
    // len 4 and six seed draws, then k, x, y, v.
    const auto run = gentest::PrepareWithDraws(ratio_1, {4, 3, 20, 10, 30, 5, 20, 3, 10, 20, 1});
    ASSERT_FALSE(run.drawError);
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, 60);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_EQ(run.shown.body,
              "Two numbers are in the ratio 10:20. If the antecedent is 30, then consequent is-?");
}

TEST(Ratio, NoMemberEverAsksForZeroOrLess) {
    const std::pair<const char*, GeneratorFn> members[] = {
        {"ratio_1", ratio_1}, {"ratio_2", ratio_2}, {"ratio_3", ratio_3}, {"ratio_4", ratio_4}};
    for (const auto& [name, member] : members) {
        const auto soak = gentest::Soak(member, 100000);
        EXPECT_FALSE(soak.firstFault) << name << ": " << *soak.firstFault;
        if (member != ratio_1) {
            EXPECT_EQ(soak.replaced, 0) << name;
        }
        std::cout << name << " replaced " << soak.replaced << "/" << soak.questions << "\n";
    }
}

}  // namespace
}  // namespace aptiquiz
