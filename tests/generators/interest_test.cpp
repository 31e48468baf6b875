#include "generators/interest.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "draw_ranges.h"
#include "generator_test_support.h"
#include "stated_figures_check.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::DrawRange;
using gentest::Fraction;
using gentest::RunWithDraws;
using gentest::Stated;
using gentest::WordCase;

class InterestTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(InterestTable, AsksTheQuestionAndWorksItOut) {
    gentest::ExpectWordProblem(GetParam());
}

// Worked by hand from the draws.
INSTANTIATE_TEST_SUITE_P(
    Generators, InterestTable,
    ::testing::Values(
        // 5000 x 8 x 3 / 100 = 1200.
        WordCase{"SimpleInterest",
                 SimpleInterestOnSum,
                 {50, 8, 3},
                 1200,
                 "Find the simple interest on ₹5000 for 3 years at 8% a year.",
                 "Simple interest = principal x rate x time / 100\n= ₹5000 x 8 x 3 / 100\n= ₹1200",
                 "So the simple interest is ₹1200."},
        // 2500 at 6% for 4 years earns 600; 60000 / 24 = 2500.
        WordCase{"SumFromInterest",
                 SumFromSimpleInterest,
                 {25, 6, 4},
                 2500,
                 "A sum of money earns ₹600 as simple interest in 4 years at 6% a year. Find the "
                 "sum.",
                 "Principal = interest x 100 / (rate x time)\n= ₹600 x 100 / (6 x 4)\n= ₹60000 / "
                 "24\n= ₹2500",
                 "So the sum is ₹2500."},
        // 8000 at 12% for 5 years earns 4800: amount 12800.
        WordCase{"RateFromAmount",
                 RateFromSimpleAmount,
                 {80, 12, 5},
                 12,
                 "A sum of ₹8000 amounts to ₹12800 in 5 years at simple interest. Find the rate "
                 "of interest a year, in per cent.",
                 "Interest = ₹12800 - ₹8000 = ₹4800\nRate = interest x 100 / (principal x "
                 "time)\n= ₹4800 x 100 / (₹8000 x 5)\n= 12%",
                 "So the rate of interest is 12% a year."},
        // 15000 at 9% earns 1350 a year: 9450 in 7 years.
        WordCase{"TimeFromInterest",
                 TimeFromSimpleInterest,
                 {150, 9, 7},
                 7,
                 "In how many years will ₹15000 earn ₹9450 as simple interest at 9% a year?",
                 "Time = interest x 100 / (principal x rate)\n= ₹9450 x 100 / (₹15000 x 9)\n= 7 "
                 "years",
                 "So it takes 7 years."},
        // 5%: 21/20 a year; 20^3 = 8000 is the least sum, drawn as 1 x 8000.
        WordCase{"CompoundInterestThreeYears",
                 CompoundInterestYearly,
                 {1, 3, 1, 0},
                 1261,
                 "Find the compound interest on ₹8000 for 3 years at 5% a year, compounded "
                 "yearly.",
                 "Amount = principal x (1 + rate/100)^years\n= ₹8000 x (1 + 5/100)^3\n= ₹8000 x "
                 "(21/20)^3\n= ₹8000 x 9261/8000\n= ₹9261\nCompound interest = ₹9261 - ₹8000 = "
                 "₹1261",
                 "So the compound interest is ₹1261."},
        // 10%: 11/10; 12500 x 121/100 = 15125.
        WordCase{"CompoundAmountTwoYears",
                 CompoundInterestYearly,
                 {2, 2, 125, 1},
                 15125,
                 "What will ₹12500 amount to in 2 years at 10% a year compound interest, "
                 "compounded yearly?",
                 "Amount = principal x (1 + rate/100)^years\n= ₹12500 x (1 + 10/100)^2\n= ₹12500 "
                 "x (11/10)^2\n= ₹12500 x 121/100\n= ₹15125",
                 "So the amount is ₹15125."},
        // 5% a half-year: 4000 x 1.05^4 = 4862.025, which rounds to 4862.
        WordCase{"HalfYearlyInterest",
                 CompoundInterestHalfYearly,
                 {5, 2, 4, 0},
                 862,
                 "Find the compound interest, to the nearest rupee, on ₹4000 for 2 years at 10% a "
                 "year, compounded half-yearly.",
                 "Compounded half-yearly, the rate is 5% for each of 4 half-years.\nAmount = ₹4000 "
                 "x (1 + 5/100)^4\n= ₹4862.03 to the paisa\nCompound interest = ₹4862.03 - ₹4000 "
                 "= ₹862.03",
                 "To the nearest rupee, the compound interest is ₹862."},
        // 4% a half-year: 10000 x 1.04^6 = 12653.19018496.
        WordCase{"HalfYearlyAmount",
                 CompoundInterestHalfYearly,
                 {4, 3, 10, 1},
                 12653,
                 "What will ₹10000 amount to, to the nearest rupee, in 3 years at 8% a year "
                 "compound interest, compounded half-yearly?",
                 "Compounded half-yearly, the rate is 4% for each of 6 half-years.\nAmount = "
                 "₹10000 x (1 + 4/100)^6\n= ₹12653.19 to the paisa",
                 "To the nearest rupee, the amount is ₹12653."},
        // 15000 x (10/100)^2 = 150.
        WordCase{
            "SumFromDifference",
            CompoundSimpleDifference,
            {10, 150, 1},
            15000,
            "The difference between the compound interest, compounded yearly, and the simple "
            "interest on a sum for 2 years at 10% a year is ₹150. Find the sum.",
            "For 2 years, compound interest - simple interest = principal x (rate/100)^2\n₹150 "
            "= principal x (10/100)^2 = principal x 100/10000\nPrincipal = ₹150 x 10000 / "
            "100\n= ₹15000",
            "So the sum is ₹15000."},
        // 3%: the least sum is 10000; 20000 x 9 / 10000 = 18.
        WordCase{"DifferenceFromSum",
                 CompoundSimpleDifference,
                 {3, 2, 0},
                 18,
                 "Find the difference between the compound interest, compounded yearly, and the "
                 "simple interest on ₹20000 for 2 years at 3% a year.",
                 "For 2 years, compound interest - simple interest = principal x (rate/100)^2\n= "
                 "₹20000 x (3/100)^2\n= ₹20000 x 9/10000\n= ₹18",
                 "So the difference is ₹18."},
        WordCase{"DoublesRate",
                 SumThatDoublesOrTrebles,
                 {0, 1, 1},
                 5,
                 "A sum of money doubles itself in 20 years at simple interest. Find the rate of "
                 "interest a year, in per cent.",
                 "When the sum doubles, the interest equals the principal.\nRate = interest x 100 "
                 "/ (principal x time) = 1 x 100 / 20\n= 5%",
                 "So the rate of interest is 5% a year."},
        WordCase{"TreblesTime",
                 SumThatDoublesOrTrebles,
                 {1, 2, 0},
                 25,
                 "In how many years will a sum of money treble itself at 8% a year simple "
                 "interest?",
                 "When the sum trebles, the interest is twice the principal.\nTime = interest x "
                 "100 / (principal x rate) = 2 x 100 / 8\n= 25 years",
                 "So it takes 25 years."}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// The sum's draw is a count of the least sum that keeps the answer whole,
// with its bounds from the rate and time drawn before it.
TEST(Interest, SumsAreDrawnAsMultiplesOfTheLeastWholeSum) {
    using R = DrawRange;
    EXPECT_EQ(gentest::RangesDrawn(CompoundInterestYearly, {1, 3, 1, 0}),
              (std::vector<R>{{1, 5}, {2, 4}, {1, 13}, {0, 2}}));
    EXPECT_EQ(gentest::RangesDrawn(CompoundInterestYearly, {2, 2, 10, 0}),
              (std::vector<R>{{1, 5}, {2, 4}, {10, 1001}, {0, 2}}));
    EXPECT_EQ(gentest::RangesDrawn(CompoundSimpleDifference, {3, 1, 0}),
              (std::vector<R>{{2, 21}, {1, 21}, {0, 2}}));
    EXPECT_EQ(gentest::RangesDrawn(CompoundSimpleDifference, {10, 10, 0}),
              (std::vector<R>{{2, 21}, {10, 2001}, {0, 2}}));
}

// ₹40000 at 2% a half-year for 6 half-years is ₹45046.4968, within half a
// paisa of half a rupee: shown to the paisa it would read 45046.50.
TEST(Interest, AHalfYearlyAmountNearHalfARupeeIsGivenUp) {
    const auto run = RunWithDraws(CompoundInterestHalfYearly, ContractState(), {2, 3, 40, 0});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_TRUE(run.prepared.gaveUp);
    EXPECT_EQ(run.shown.body, "");
    EXPECT_TRUE(run.q.facts.empty());
    // A paisa more on the sum's side of the half is asked.
    EXPECT_EQ(RunWithDraws(CompoundInterestHalfYearly, ContractState(), {2, 3, 41, 1}).shown.answer,
              46173);
}

// The independent solvers: from the stated figures, by another road than the
// generators' (a loop over the years, exact fractions, a search).

// The amount of `principal` after `periods` periods at `rate` per cent each,
// one period at a time.
Fraction AmountByPeriods(int64_t principal, int64_t rate, int64_t periods) {
    Fraction amount = Fraction::Of(principal);
    for (int64_t i = 0; i < periods; ++i) amount = amount * Fraction::Of(100 + rate, 100);
    return amount;
}

std::optional<int64_t> WholeOf(Fraction f) {
    if (!f.IsWhole()) return std::nullopt;
    return f.num;
}

// Nearest whole number, by comparing twice the remainder with the
// denominator; an exact half cannot be settled.
std::optional<int64_t> NearestOf(Fraction f) {
    const int64_t floor = f.num / f.den;
    const int64_t twice = 2 * (f.num - floor * f.den);
    if (twice == f.den) return std::nullopt;
    return twice > f.den ? floor + 1 : floor;
}

std::optional<int64_t> SolveSimple(const QuestionState& q) {
    const auto P = Stated(q, "principal");
    const auto R = Stated(q, "rate");
    const auto T = Stated(q, "years");
    const auto I = Stated(q, "interest");
    const auto A = Stated(q, "amount");
    if (P && R && T) return WholeOf(Fraction::Of(*P * *R * *T, 100));
    if (I && R && T) return WholeOf(Fraction::Of(*I * 100, *R * *T));
    if (P && A && T) return WholeOf(Fraction::Of((*A - *P) * 100, *P * *T));
    if (P && I && R) {
        // The first whole year whose interest reaches the stated one.
        for (int64_t years = 1; years <= 100; ++years) {
            if (*P * *R * years == *I * 100) return years;
        }
    }
    return std::nullopt;
}

std::optional<int64_t> SolveCompound(const QuestionState& q) {
    const auto P = Stated(q, "principal");
    const auto R = Stated(q, "rate");
    const auto T = Stated(q, "years");
    if (!P || !R || !T) return std::nullopt;
    const bool halfYearly = q.textquestion.find("half-yearly") != std::string::npos;
    const bool askAmount = q.textquestion.rfind("What will", 0) == 0;
    const Fraction amount =
        halfYearly ? AmountByPeriods(*P, *R / 2, 2 * *T) : AmountByPeriods(*P, *R, *T);
    const Fraction asked = askAmount ? amount : amount - Fraction::Of(*P);
    return halfYearly ? NearestOf(asked) : WholeOf(asked);
}

std::optional<int64_t> SolveDifference(const QuestionState& q) {
    const auto R = Stated(q, "rate");
    const auto T = Stated(q, "years");
    if (!R || !T) return std::nullopt;
    // The difference that one rupee makes, compound by the years against simple.
    const Fraction perRupee =
        AmountByPeriods(1, *R, *T) - Fraction::Of(1) - Fraction::Of(*R * *T, 100);
    if (const auto P = Stated(q, "principal")) return WholeOf(Fraction::Of(*P) * perRupee);
    if (const auto D = Stated(q, "difference")) return WholeOf(Fraction::Of(*D) / perRupee);
    return std::nullopt;
}

std::optional<int64_t> SolveMultiplying(const QuestionState& q) {
    const bool doubles = q.textquestion.find("double") != std::string::npos;
    const bool trebles = q.textquestion.find("treble") != std::string::npos;
    if (doubles == trebles) return std::nullopt;
    const int64_t times = doubles ? 2 : 3;
    // Search the rate or the time at which P x R x T / 100 = (times - 1) x P.
    for (int64_t x = 1; x <= 200; ++x) {
        if (const auto T = Stated(q, "years"); T && x * *T == 100 * (times - 1)) return x;
        if (const auto R = Stated(q, "rate"); R && x * *R == 100 * (times - 1)) return x;
    }
    return std::nullopt;
}

TEST(Interest, AnIndependentSolverAgreesOnTenThousandQuestionsEach) {
    struct Member {
        const char* name;
        GeneratorFn generator;
        gentest::Solver solve;
        int mostGivenUp;  // per 10,000
    };
    const Member members[] = {
        {"interest_1", SimpleInterestOnSum, SolveSimple, 0},
        {"interest_2", SumFromSimpleInterest, SolveSimple, 0},
        {"interest_3", RateFromSimpleAmount, SolveSimple, 0},
        {"interest_4", TimeFromSimpleInterest, SolveSimple, 0},
        {"interest_5", CompoundInterestYearly, SolveCompound, 0},
        {"interest_6", CompoundInterestHalfYearly, SolveCompound, 300},
        {"interest_7", CompoundSimpleDifference, SolveDifference, 0},
        {"interest_8", SumThatDoublesOrTrebles, SolveMultiplying, 0},
    };
    uint32_t seed = 95;
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        const gentest::SolverCounts counts =
            gentest::SolveEveryQuestion(m.generator, m.solve, 10000, seed++);
        std::cout << m.name << ": " << counts.questions << " questions, " << counts.agreed
                  << " solved alike, " << counts.gaveUp << " given up\n";
        EXPECT_EQ(counts.agreed + counts.gaveUp, counts.questions);
        EXPECT_LE(counts.gaveUp, m.mostGivenUp);
    }
}

}  // namespace
}  // namespace aptiquiz
