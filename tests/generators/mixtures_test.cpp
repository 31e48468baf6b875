#include "generators/mixtures.h"

#include <gtest/gtest.h>

#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "draw_ranges.h"
#include "generator_test_support.h"
#include "stated_facts.h"

namespace aptiquiz {
namespace {

using gentest::DrawRange;
using gentest::Fact;
using gentest::Fraction;
using gentest::KindOf;
using gentest::OnlyFit;
using gentest::WordCase;

class MixturesTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(MixturesTable, AsksTheWorkedQuestion) {
    gentest::ExpectWordProblem(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Generators, MixturesTable,
    ::testing::Values(
        // Mean 40 + 2 x 3, dearer 46 + 1 x 3: one part cheaper to two dearer.
        WordCase{"RiceByPrice",
                 mixture_1,
                 {0, 40, 1, 2, 3, 2},
                 2,
                 "A grocer mixes rice at \u20b940 a kg with rice at \u20b949 a kg so that the "
                 "mixture is worth \u20b946 a kg. How many kg of the cheaper rice must he mix with "
                 "4 kg of the dearer?",
                 "By alligation, cheaper : dearer = (\u20b949 - \u20b946) : (\u20b946 - \u20b940) "
                 "= 3 : 6 = 1 : 2\nCheaper rice = 4 \u00d7 1 \u00f7 2 = 2 kg",
                 "\n\nSo he must mix 2 kg of the cheaper rice"},
        // Equal parts reduce to 1 : 1, and the mean lies halfway.
        WordCase{"TeaHalfway",
                 mixture_1,
                 {2, 60, 2, 2, 5, 3},
                 6,
                 "A grocer mixes tea at \u20b960 a kg with tea at \u20b980 a kg so that the "
                 "mixture is worth \u20b970 a kg. How many kg of the cheaper tea must he mix with "
                 "6 kg of the dearer?",
                 "By alligation, cheaper : dearer = (\u20b980 - \u20b970) : (\u20b970 - \u20b960) "
                 "= 10 : 10 = 1 : 1\nCheaper tea = 6 \u00d7 1 \u00f7 1 = 6 kg",
                 "\n\nSo he must mix 6 kg of the cheaper tea"},
        WordCase{"AcidByStrength",
                 mixture_2,
                 {10, 3, 2, 5, 4},
                 12,
                 "How many litres of a 10% acid solution must be mixed with 8 litres of a 35% acid "
                 "solution to make a 20% acid solution?",
                 "By alligation, weaker : stronger = (35% - 20%) : (20% - 10%) = 15 : 10 = 3 : "
                 "2\nWeaker solution = 8 \u00d7 3 \u00f7 2 = 12 litres",
                 "\n\nSo 12 litres of the 10% solution are needed"},
        // The strongest solution the draws allow is 99%, never pure acid.
        WordCase{"StrongestAcid",
                 mixture_2,
                 {29, 5, 5, 7, 2},
                 10,
                 "How many litres of a 29% acid solution must be mixed with 10 litres of a 99% "
                 "acid solution to make a 64% acid solution?",
                 "By alligation, weaker : stronger = (99% - 64%) : (64% - 29%) = 35 : 35 = 1 : "
                 "1\nWeaker solution = 10 \u00d7 1 \u00f7 1 = 10 litres",
                 "\n\nSo 10 litres of the 29% solution are needed"},
        WordCase{"WaterInMilk",
                 mixture_3,
                 {4, 2, 8, 5},
                 10,
                 "A milkman has 20 litres of milk that cost him \u20b948 a litre. How many litres "
                 "of water must he add so that the mixture costs him \u20b932 a litre?",
                 "Water costs nothing. By alligation, water : milk = (\u20b948 - \u20b932) : "
                 "(\u20b932 - 0) = 16 : 32 = 1 : 2\nWater = 20 \u00d7 1 \u00f7 2 = 10 litres",
                 "\n\nSo he must add 10 litres of water"},
        WordCase{"MilkLeftTwice",
                 mixture_4,
                 {2, 4, 3},
                 27,
                 "A vessel holds 48 litres of pure milk. 12 litres are taken out and replaced with "
                 "water, and this is done 2 times in all. How many litres of milk are left in the "
                 "vessel?",
                 "Each time 12 of the 48 litres go, so the milk left is multiplied by (48 - 12) "
                 "\u00f7 48 = 3/4\nMilk left = 48 \u00d7 (3/4)^2 = 48 \u00d7 9/16 = 27 litres",
                 "\n\nSo 27 litres of milk are left"},
        // Half taken three times: 16, 8, 4, 2.
        WordCase{"MilkLeftHalvedThrice",
                 mixture_4,
                 {3, 0, 2},
                 2,
                 "A vessel holds 16 litres of pure milk. 8 litres are taken out and replaced with "
                 "water, and this is done 3 times in all. How many litres of milk are left in the "
                 "vessel?",
                 "Each time 8 of the 16 litres go, so the milk left is multiplied by (16 - 8) "
                 "\u00f7 16 = 1/2\nMilk left = 16 \u00d7 (1/2)^3 = 16 \u00d7 1/8 = 2 litres",
                 "\n\nSo 2 litres of milk are left"},
        WordCase{"VesselFromRatio",
                 mixture_5,
                 {2, 7, 5},
                 25,
                 "From a vessel full of milk, 10 litres are taken out and replaced with water. "
                 "This is done 2 times in all, and then the milk and water in the vessel are in "
                 "the ratio 9:16. How many litres does the vessel hold?",
                 "The milk left is 9/(9 + 16) = 9/25 = (3/5)^2 of the vessel\nSo each time the "
                 "vessel keeps 3/5 of its milk and 2/5 of it is taken out\n2/5 of the vessel = 10 "
                 "litres, so the vessel = 10 \u00d7 5 \u00f7 2 = 25 litres",
                 "\n\nSo the vessel holds 25 litres"},
        // 6:4 is stated as 3:2.
        WordCase{"WaterForRatio",
                 mixture_6,
                 {6, 4, 5, 3},
                 3,
                 "In 30 litres of a mixture, milk and water are in the ratio 3:2. How many litres "
                 "of water must be added to make the ratio 6:5?",
                 "Milk = 30 \u00d7 3/5 = 18 litres, water = 30 - 18 = 12 litres\nFor 6:5 the "
                 "water must be 18 \u00d7 5/6 = 15 litres\nWater to add = 15 - 12 = 3 litres",
                 "\n\nSo 3 litres of water must be added"},
        // 2:4 and 4:4 are stated as 1:2 and 1:1, then put over the same water.
        WordCase{"MixtureFromMilkAdded",
                 mixture_7,
                 {4, 2, 4, 5},
                 30,
                 "A jar holds a mixture of milk and water in the ratio 1:2. When 10 litres of milk "
                 "are added, the ratio becomes 1:1. How many litres of mixture did the jar hold at "
                 "first?",
                 "The water does not change, so write both ratios with the same water: 1:2 and "
                 "then 2:2\nThe milk goes up by 2 - 1 = 1 of these parts, which make 10 litres, "
                 "so one part is 10 litres\nMixture at first = (1 + 2) \u00d7 10 = 30 litres",
                 "\n\nSo the jar held 30 litres at first"},
        WordCase{"DilutedWholeAlcohol",
                 mixture_8,
                 {12, 20, 15},
                 30,
                 "45 litres of a solution is 20% alcohol. How many litres of water must be added "
                 "to bring it down to 12% alcohol?",
                 "Alcohol = 20% of 45 = 9 litres, and adding water does not change it\nIt must be "
                 "12% of the new solution, so the new solution = 9 \u00d7 100 \u00f7 12 = 75 "
                 "litres\nWater to add = 75 - 45 = 30 litres",
                 "\n\nSo 30 litres of water must be added"},
        // 24% of 35 litres is 8.4 litres of alcohol.
        WordCase{"DilutedDecimalAlcohol",
                 mixture_8,
                 {15, 24, 7},
                 21,
                 "35 litres of a solution is 24% alcohol. How many litres of water must be added "
                 "to bring it down to 15% alcohol?",
                 "Alcohol = 24% of 35 = 8.4 litres, and adding water does not change it\nIt must "
                 "be 15% of the new solution, so the new solution = 8.4 \u00d7 100 \u00f7 15 = 56 "
                 "litres\nWater to add = 56 - 35 = 21 litres",
                 "\n\nSo 21 litres of water must be added"}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// Replay depends on every generator drawing the same ranges in the same order;
// some ranges follow from the draws before them.
TEST(Mixtures, DrawsInAFixedOrder) {
    struct Case {
        const char* name;
        GeneratorFn generator;
        std::vector<int32_t> draws;
        std::vector<DrawRange> ranges;
    };
    const Case cases[] = {
        {"ByPrice",
         mixture_1,
         {0, 40, 1, 2, 3, 2},
         {{0, 4}, {20, 61}, {1, 6}, {1, 6}, {1, 6}, {2, 8}}},
        {"ByStrength", mixture_2, {10, 3, 2, 5, 4}, {{5, 30}, {1, 6}, {1, 6}, {1, 8}, {2, 9}}},
        {"WaterInMilk", mixture_3, {4, 2, 8, 5}, {{2, 7}, {1, 4}, {5, 16}, {2, 9}}},
        {"WaterInMilkFewParts", mixture_3, {2, 1, 10, 2}, {{2, 7}, {1, 2}, {10, 31}, {2, 9}}},
        {"MilkLeft", mixture_4, {2, 4, 3}, {{2, 4}, {0, 9}, {1, 16}}},
        {"MilkLeftFifthsThrice", mixture_4, {3, 8, 1}, {{2, 4}, {0, 9}, {1, 3}}},
        {"VesselSize", mixture_5, {2, 7, 5}, {{2, 4}, {0, 9}, {1, 41}}},
        {"WaterForRatio", mixture_6, {6, 4, 5, 3}, {{2, 9}, {1, 6}, {5, 10}, {2, 11}}},
        {"MilkAdded", mixture_7, {4, 2, 4, 5}, {{1, 8}, {1, 9}, {3, 8}, {2, 11}}},
        {"Dilution", mixture_8, {12, 20, 15}, {{5, 31}, {17, 53}, {4, 67}}},
        {"DilutionByAMultiple", mixture_8, {10, 30, 20}, {{5, 31}, {15, 51}, {10, 201}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gentest::RangesDrawn(c.generator, c.draws), c.ranges) << c.name;
    }
}

// The independent solvers: the alligation questions by the weighted mean
// equation, searched for the one quantity that fits; the replacements by
// taking the milk and water out step by step in exact fractions; the ratio
// questions by searching the quantity that gives the stated ratios.

bool Lowest(int64_t a, int64_t b) {
    return std::gcd(a, b) == 1;
}

// The amount of the cheaper kind that, mixed with `dearAmount` of the dearer,
// averages out at the mean.
int64_t WeightedMeanFit(int64_t cheap, int64_t dear, int64_t mean, int64_t dearAmount) {
    EXPECT_LT(cheap, mean);
    EXPECT_LT(mean, dear);
    return OnlyFit(1, 1000, [&](int64_t amount) {
        return amount * cheap + dearAmount * dear == mean * (amount + dearAmount);
    });
}

int64_t SolveByPrice(const QuestionState& q) {
    EXPECT_EQ(KindOf(q, "cheap"), FigureKind::kMoney);
    return WeightedMeanFit(Fact(q, "cheap"), Fact(q, "dear"), Fact(q, "mean"), Fact(q, "dearKg"));
}

int64_t SolveByStrength(const QuestionState& q) {
    EXPECT_EQ(KindOf(q, "strong"), FigureKind::kPercent);
    return WeightedMeanFit(Fact(q, "weak"), Fact(q, "strong"), Fact(q, "target"),
                           Fact(q, "strongLitres"));
}

int64_t SolveWaterInMilk(const QuestionState& q) {
    const int64_t milk = Fact(q, "milk"), cost = Fact(q, "cost"), mean = Fact(q, "mean");
    EXPECT_GE(cost, 30);
    EXPECT_LE(cost, 90);
    // Water is the cheaper kind, at no cost.
    return OnlyFit(1, 1000, [&](int64_t water) { return milk * cost == mean * (milk + water); });
}

struct Vessel {
    Fraction milk, water;
};

// Fills a vessel of `volume` with milk, then `times` over takes `drawn` of
// the mixture out (milk and water in their shares) and pours water in.
Vessel Replace(int64_t volume, int64_t drawn, int64_t times) {
    Vessel v{Fraction::Of(volume), Fraction::Of(0)};
    const Fraction share = Fraction::Of(drawn, volume);
    for (int64_t i = 0; i < times; ++i) {
        v.milk = v.milk - v.milk * share;
        v.water = v.water - v.water * share + Fraction::Of(drawn);
    }
    return v;
}

int64_t SolveMilkLeft(const QuestionState& q) {
    const int64_t volume = Fact(q, "volume"), drawn = Fact(q, "drawn");
    const int64_t times = Fact(q, "times");
    EXPECT_LT(drawn, volume);
    EXPECT_LE(volume, 250);
    const Vessel v = Replace(volume, drawn, times);
    EXPECT_TRUE(v.milk.IsWhole()) << v.milk.num << "/" << v.milk.den;
    const Fraction total = v.milk + v.water;
    EXPECT_TRUE(total.IsWhole() && total.num == volume);
    return v.milk.num;
}

int64_t SolveVesselSize(const QuestionState& q) {
    const int64_t drawn = Fact(q, "drawn"), times = Fact(q, "times");
    const int64_t milkPart = Fact(q, "milkPart"), waterPart = Fact(q, "waterPart");
    EXPECT_TRUE(Lowest(milkPart, waterPart));
    // The smallest vessel is the only one: a larger vessel keeps more milk.
    for (int64_t volume = drawn + 1; volume <= 1000; ++volume) {
        const Vessel v = Replace(volume, drawn, times);
        const Fraction ratio = v.milk / v.water;
        if (ratio.num == milkPart && ratio.den == waterPart) return volume;
    }
    return 0;
}

int64_t SolveWaterForRatio(const QuestionState& q) {
    const int64_t total = Fact(q, "total");
    const int64_t milkPart = Fact(q, "milkPart"), waterPart = Fact(q, "waterPart");
    const int64_t newMilkPart = Fact(q, "newMilkPart"), newWaterPart = Fact(q, "newWaterPart");
    EXPECT_TRUE(Lowest(milkPart, waterPart) && Lowest(newMilkPart, newWaterPart));
    const Fraction milk = Fraction::Of(total * milkPart, milkPart + waterPart);
    EXPECT_TRUE(milk.IsWhole());
    const int64_t water = total - milk.num;
    return OnlyFit(1, 1000, [&](int64_t added) {
        return (water + added) * newMilkPart == milk.num * newWaterPart;
    });
}

int64_t SolveMilkAdded(const QuestionState& q) {
    const int64_t added = Fact(q, "added");
    const int64_t milkPart = Fact(q, "milkPart"), waterPart = Fact(q, "waterPart");
    const int64_t newMilkPart = Fact(q, "newMilkPart"), newWaterPart = Fact(q, "newWaterPart");
    EXPECT_TRUE(Lowest(milkPart, waterPart) && Lowest(newMilkPart, newWaterPart));
    return OnlyFit(1, 3000, [&](int64_t mixture) {
        if (mixture * milkPart % (milkPart + waterPart) != 0) return false;
        const int64_t milk = mixture * milkPart / (milkPart + waterPart);
        const int64_t water = mixture - milk;
        return (milk + added) * newWaterPart == water * newMilkPart;
    });
}

int64_t SolveDilution(const QuestionState& q) {
    const int64_t volume = Fact(q, "volume"), strong = Fact(q, "strong"), weak = Fact(q, "weak");
    EXPECT_LT(weak, strong);
    EXPECT_GE(volume, 10);
    EXPECT_LE(volume, 200);
    // The alcohol stays; only the water grows.
    return OnlyFit(1, 3000,
                   [&](int64_t water) { return volume * strong == weak * (volume + water); });
}

TEST(Mixtures, TenThousandQuestionsEachAgreeWithAnIndependentSolver) {
    struct Member {
        const char* name;
        GeneratorFn generator;
        std::function<int64_t(const QuestionState&)> solve;
    };
    const Member members[] = {
        {"mixture_1", mixture_1, SolveByPrice},     {"mixture_2", mixture_2, SolveByStrength},
        {"mixture_3", mixture_3, SolveWaterInMilk}, {"mixture_4", mixture_4, SolveMilkLeft},
        {"mixture_5", mixture_5, SolveVesselSize},  {"mixture_6", mixture_6, SolveWaterForRatio},
        {"mixture_7", mixture_7, SolveMilkAdded},   {"mixture_8", mixture_8, SolveDilution},
    };
    uint32_t seed = 119;
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        const gentest::SolverCounts counts = gentest::SolveEveryQuestion(
            m.generator, gentest::CheckingTexts(m.solve), 10000, ++seed);
        std::cout << m.name << ": " << counts.questions << " questions, " << counts.agreed
                  << " solved alike, " << counts.gaveUp << " given up\n";
        // No mixture question is ever given up.
        EXPECT_EQ(counts.agreed, counts.questions);
    }
}

}  // namespace
}  // namespace aptiquiz
