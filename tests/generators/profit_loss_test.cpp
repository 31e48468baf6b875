/*
 * Tests the profit and loss question generators from three sides. A table feeds fixed draws to a
 * generator and sets out the answer, question, working and conclusion expected for them. Two
 * further tests pin the ranges from which the draws are taken and the one false-weight result that
 * cannot be rounded. Last, each generator is run on thousands of random questions, and a solver
 * works out every answer again from the figures stated in the question, not from the draws. The
 * solvers share small helpers for exact fractions and for matching the sign of a result to the
 * wording, and return nothing when a question does not hold together.
 */
#include "generators/profit_loss.h"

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

// A row holds the case name, the generator, its draws in the order they are asked for, the answer,
// the question, the working and the conclusion. The first draw picks the variant: for
// SellingPriceFromCost, 0 gives a profit and 1 a loss. The case name becomes part of the test
// name, so it must be unique and made only of letters, digits or underscores.
class ProfitLossTable : public ::testing::TestWithParam<WordCase> {};

// The checking is left to ExpectWordProblem, so covering another variant takes a new row and no
// new code.
TEST_P(ProfitLossTable, AsksTheQuestionAndWorksItOut) {
    gentest::ExpectWordProblem(GetParam());
}

// Worked by hand from the draws.
INSTANTIATE_TEST_SUITE_P(
    Generators, ProfitLossTable,
    ::testing::Values(
        // 20% on a cost in tens: 45 x 10 = 450, sold for 540.
        WordCase{"SellingAtProfit",
                 SellingPriceFromCost,
                 {0, 4, 45},
                 540,
                 "A shopkeeper buys an article for ₹450 and sells it at a profit of 20%. Find "
                 "the selling price.",
                 "Selling price = cost price x (100 + profit per cent) / 100\n= ₹450 x (100 + "
                 "20) / 100\n= ₹450 x 120 / 100\n= ₹540",
                 "So the selling price is ₹540."},
        // 15% on a cost in twenties: 1200 less 180.
        WordCase{"SellingAtLoss",
                 SellingPriceFromCost,
                 {1, 3, 60},
                 1020,
                 "A shopkeeper buys an article for ₹1200 and sells it at a loss of 15%. Find the "
                 "selling price.",
                 "Selling price = cost price x (100 - loss per cent) / 100\n= ₹1200 x (100 - 15) "
                 "/ 100\n= ₹1200 x 85 / 100\n= ₹1020",
                 "So the selling price is ₹1020."},
        WordCase{"CostAtLoss",
                 CostFromSellingPrice,
                 {1, 5, 40},
                 800,
                 "By selling an article for ₹600, a trader makes a loss of 25%. Find its cost "
                 "price.",
                 "Cost price = selling price x 100 / (100 - loss per cent)\n= ₹600 x 100 / (100 - "
                 "25)\n= ₹60000 / 75\n= ₹800",
                 "So the cost price is ₹800."},
        WordCase{"PerCentGain",
                 ProfitPerCentFromPrices,
                 {0, 7, 10},
                 35,
                 "A shopkeeper buys an article for ₹200 and sells it for ₹270. Find his gain or "
                 "loss per cent.",
                 "Gain = ₹270 - ₹200 = ₹70\nGain per cent = gain x 100 / cost price\n= ₹70 x 100 "
                 "/ ₹200\n= 35%",
                 "So he gains 35%."},
        WordCase{"PerCentLoss",
                 ProfitPerCentFromPrices,
                 {1, 2, 50},
                 10,
                 "A shopkeeper buys an article for ₹500 and sells it for ₹450. Find his gain or "
                 "loss per cent.",
                 "Loss = ₹500 - ₹450 = ₹50\nLoss per cent = loss x 100 / cost price\n= ₹50 x 100 "
                 "/ ₹500\n= 10%",
                 "So he loses 10%."},
        // 120 x 90 / 100 = 108.
        WordCase{"MarkupGain",
                 MarkupAndDiscount,
                 {0, 2, 2},
                 8,
                 "A shopkeeper marks an article 20% above its cost price and allows a discount of "
                 "10% on the marked price. Find his gain or loss per cent.",
                 "Take the cost price as 100.\nMarked price = 100 + 20 = 120\nSelling price = 120 "
                 "x (100 - 10) / 100 = 108\nGain per cent = 108 - 100 = 8%",
                 "So he gains 8%."},
        // A markup of 10% takes discounts in tens: 110 x 80 / 100 = 88.
        WordCase{"MarkupLoss",
                 MarkupAndDiscount,
                 {0, 1, 2},
                 12,
                 "A shopkeeper marks an article 10% above its cost price and allows a discount of "
                 "20% on the marked price. Find his gain or loss per cent.",
                 "Take the cost price as 100.\nMarked price = 100 + 10 = 110\nSelling price = 110 "
                 "x (100 - 20) / 100 = 88\nLoss per cent = 100 - 88 = 12%",
                 "So he loses 12%."},
        // 130 x 90 = 11700 needs a cost in hundreds: 2500.
        WordCase{"MarkupPrice",
                 MarkupAndDiscount,
                 {1, 3, 1, 25},
                 2925,
                 "An article that cost ₹2500 is marked 30% above its cost price and sold at a "
                 "discount of 10%. Find its selling price.",
                 "Marked price = ₹2500 x (100 + 30) / 100 = ₹3250\nSelling price = ₹3250 x (100 - "
                 "10) / 100 = ₹2925",
                 "So the selling price is ₹2925."},
        WordCase{"SingleDiscount",
                 SuccessiveDiscounts,
                 {0, 2, 1},
                 28,
                 "Two successive discounts of 20% and 10% are equal to a single discount of what "
                 "per cent?",
                 "Single discount = first + second - first x second / 100\n= 20 + 10 - 20 x 10 / "
                 "100\n= 20 + 10 - 2\n= 28%",
                 "So the single discount is 28%."},
        // 90 x 95 = 8550 needs a marked price in two hundreds: 1000.
        WordCase{"DiscountsPrice",
                 SuccessiveDiscounts,
                 {1, 2, 1, 5},
                 855,
                 "An article marked at ₹1000 is sold at two successive discounts of 10% and 5%. "
                 "Find its selling price.",
                 "After the first discount: ₹1000 x (100 - 10) / 100 = ₹900\nAfter the second "
                 "discount: ₹900 x (100 - 5) / 100 = ₹855",
                 "So the selling price is ₹855."},
        // 100 / 900 = 11.11%.
        WordCase{"FalseWeightAtCost",
                 FalseWeight,
                 {0, 90},
                 11,
                 "A dishonest dealer claims to sell his goods at cost price but uses a weight of "
                 "900 g for 1 kg. Find his gain per cent, to the nearest whole number.",
                 "He gives 900 g and is paid for 1000 g.\nGain = 1000 - 900 = 100 g on 900 "
                 "g\nGain per cent = 100 x 100 / 900 = 11.11% to two places",
                 "To the nearest whole number, his gain is 11%."},
        // 140 / 960 = 14.58%, which rounds up.
        WordCase{"FalseWeightAtProfit",
                 FalseWeight,
                 {1, 96, 2},
                 15,
                 "A shopkeeper sells his goods at 10% above cost price and also uses a weight of "
                 "960 g for 1 kg. Find his total gain per cent, to the nearest whole number.",
                 "Take the cost of 1 g as ₹1: he gives 960 g, costing ₹960, and is paid 110% of "
                 "₹1000 = ₹1100.\nGain = ₹1100 - ₹960 = ₹140 on ₹960\nGain per cent = ₹140 x 100 "
                 "/ ₹960 = 14.58% to two places",
                 "To the nearest whole number, his gain is 15%."},
        // 20% either way: the price a multiple of 6 and 4; 1000 + 1500 against 2400.
        WordCase{"TwoArticlesLoss",
                 TwoArticlesAtOnePrice,
                 {0, 4, 4, 100},
                 100,
                 "A trader sells two articles for ₹1200 each. On one he gains 20% and on the "
                 "other he loses 20%. Find his overall gain or loss in rupees.",
                 "Cost of the first = ₹1200 x 100 / (100 + 20) = ₹1000\nCost of the second = "
                 "₹1200 x 100 / (100 - 20) = ₹1500\nTotal cost = ₹1000 + ₹1500 = ₹2500\nTotal "
                 "sale = 2 x ₹1200 = ₹2400",
                 "So he loses ₹2500 - ₹2400 = ₹100."},
        // 40% and 5%: a multiple of 7 x 19; 190 + 280 against 532.
        WordCase{"TwoArticlesGain",
                 TwoArticlesAtOnePrice,
                 {0, 8, 1, 2},
                 62,
                 "A trader sells two articles for ₹266 each. On one he gains 40% and on the other "
                 "he loses 5%. Find his overall gain or loss in rupees.",
                 "Cost of the first = ₹266 x 100 / (100 + 40) = ₹190\nCost of the second = ₹266 "
                 "x 100 / (100 - 5) = ₹280\nTotal cost = ₹190 + ₹280 = ₹470\nTotal sale = 2 x "
                 "₹266 = ₹532",
                 "So he gains ₹532 - ₹470 = ₹62."},
        WordCase{"TwoArticlesSamePerCent",
                 TwoArticlesAtOnePrice,
                 {1, 2, 50},
                 4,
                 "A trader sells two articles for ₹600 each, gaining 20% on one and losing 20% on "
                 "the other. Find his overall gain or loss per cent.",
                 "Cost of the first = ₹600 x 100 / (100 + 20) = ₹500\nCost of the second = ₹600 x "
                 "100 / (100 - 20) = ₹750\nA gain and a loss of the same per cent on the same "
                 "price always make a loss of (per cent)^2 / 100.\nLoss per cent = 20 x 20 / 100 "
                 "= 4%",
                 "So he loses 4%."},
        WordCase{"ArticlesGain",
                 CostOfSomeIsSaleOfOthers,
                 {0, 5, 5},
                 25,
                 "The cost price of 25 articles is equal to the selling price of 20 articles. "
                 "Find the gain or loss per cent.",
                 "Let one article cost ₹1. Then 20 articles cost ₹20 and sell for ₹25.\nGain = "
                 "₹25 - ₹20 = ₹5 on ₹20\nGain per cent = ₹5 x 100 / ₹20 = 25%",
                 "So the gain is 25%."},
        WordCase{"ArticlesLoss",
                 CostOfSomeIsSaleOfOthers,
                 {1, 4, 3},
                 20,
                 "The cost price of 12 articles is equal to the selling price of 15 articles. "
                 "Find the gain or loss per cent.",
                 "Let one article cost ₹1. Then 15 articles cost ₹15 and sell for ₹12.\nLoss = "
                 "₹15 - ₹12 = ₹3 on ₹15\nLoss per cent = ₹3 x 100 / ₹15 = 20%",
                 "So the loss is 20%."}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// Each price is a count of the least price that keeps the working whole,
// and a draw asked for only by one variant is drawn only for it.
TEST(ProfitLoss, DrawsFollowTheVariant) {
    using R = DrawRange;
    // A profit of 20% puts the cost in tens, so a third draw of 45 means ₹450 and the lowest draw,
    // 10, means ₹100. Another per cent can change the step, as 15% does in the table, where the
    // cost goes in twenties.
    EXPECT_EQ(gentest::RangesDrawn(SellingPriceFromCost, {0, 4, 45}),
              (std::vector<R>{{0, 2}, {1, 9}, {10, 2001}}));
    // The per cent variant stops after three draws because it works on a cost of 100 and has no
    // price to draw. At a markup of 20% the discount goes in fives, so a draw of 2 is 10%.
    EXPECT_EQ(gentest::RangesDrawn(MarkupAndDiscount, {0, 2, 2}),
              (std::vector<R>{{0, 2}, {1, 7}, {1, 7}}));
    // At a markup of 30% the discount goes in tens, since 5% off 130 would leave 123.5. That makes
    // the discount range shorter than at 20%. The fourth draw belongs to the price variant alone
    // and counts hundreds of rupees: 25 is ₹2500.
    EXPECT_EQ(gentest::RangesDrawn(MarkupAndDiscount, {1, 3, 1, 25}),
              (std::vector<R>{{0, 2}, {1, 7}, {1, 4}, {2, 501}}));
    // The weight is drawn in tens of grams, 90 being 900 g. Selling at cost price needs no further
    // draw.
    EXPECT_EQ(gentest::RangesDrawn(FalseWeight, {0, 90}), (std::vector<R>{{0, 2}, {80, 100}}));
    // The second variant adds a profit per cent in steps of five, so the same weight is followed
    // by a third draw: 2 would be 10%.
    EXPECT_EQ(gentest::RangesDrawn(FalseWeight, {1, 90, 1}),
              (std::vector<R>{{0, 2}, {80, 100}, {1, 5}}));
    // One per cent serves for both the gain and the loss here, so there is one draw for it and not
    // two. At 20% the price is a multiple of 12, which keeps both costs whole: ₹12 comes from
    // costs of ₹10 and ₹15, and a draw of 50 is ₹600.
    EXPECT_EQ(gentest::RangesDrawn(TwoArticlesAtOnePrice, {1, 2, 50}),
              (std::vector<R>{{0, 2}, {1, 4}, {17, 1667}}));
    EXPECT_EQ(gentest::RangesDrawn(CostOfSomeIsSaleOfOthers, {0, 1, 1}),
              (std::vector<R>{{0, 2}, {1, 11}, {1, 4}}));
}

// 10% above cost with 800 g for a kilogram is a gain of exactly 37.5%: a half
// that no rounding settles, so the question is given up.
TEST(ProfitLoss, AFalseWeightGainOfAHalfIsGivenUp) {
    // The dealer is paid 110% of ₹1000, or ₹1100, for goods that cost him ₹800: 300 x 100 / 800 =
    // 37.5.
    const auto run = RunWithDraws(FalseWeight, ContractState(), {1, 80, 2});
    // The message reads drawError only when the assertion fails, which is exactly when it holds a
    // value. The test stops there, as the checks below mean little for a run whose draws went
    // wrong.
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // With no draws left over, the question was given up after the profit was drawn and not at
    // some earlier point.
    EXPECT_EQ(run.unusedDraws, 0u);
    // Giving up must also leave nothing behind: no question body to show and no recorded facts.
    EXPECT_TRUE(run.prepared.gaveUp);
    EXPECT_EQ(run.shown.body, "");
    EXPECT_TRUE(run.q.facts.empty());
}

// The independent solvers: from the stated figures, by exact fractions,
// applying each per cent to the price in turn.

std::optional<int64_t> WholeOf(Fraction f) {
    // A fraction left over means the stated figures do not lead to a whole answer. Returning
    // nothing keeps that visible, where rounding could hide a wrong question behind a matching
    // number.
    if (!f.IsWhole()) return std::nullopt;
    return f.num;
}

// Kept as a fraction so that no rounding enters a solver: 15 becomes 15/100 exactly.
Fraction PerCentOf(int64_t percent) {
    return Fraction::Of(percent, 100);
}

// A gain (positive) or a loss (negative) per cent of `cost`, as the answer
// the question asks for: its size, with the conclusion's word for its side.
std::optional<int64_t> GainOrLoss(const QuestionState& q, Fraction change) {
    // The stem "los" is cut short on purpose: it finds both "loses" and "loss", the two wordings
    // the conclusions use. "gain" likewise covers "gains". A new wording for either side must keep
    // its stem, or the solvers will return nothing.
    const bool saysLoss = q.solveText1.find("los") != std::string::npos;
    const bool saysGain = q.solveText1.find("gain") != std::string::npos;
    // Refuses three things: no change at all, a conclusion that names both sides or neither, and
    // one whose word contradicts the sign. A change of -12 with "So he gains 12%" is therefore not
    // accepted, although the size is right.
    if (change.num == 0 || saysLoss == saysGain || saysLoss != (change.num < 0)) {
        return std::nullopt;
    }
    // The answer is stated without a sign, so a loss of -12 is compared as 12.
    return WholeOf(change.num < 0 ? Fraction::Of(0) - change : change);
}

// Serves three generators, telling them apart by which figures are stated. Two prices ask for the
// per cent; a cost with a per cent asks for the selling price; a selling price with a per cent
// asks for the cost.
std::optional<int64_t> SolveTrade(const QuestionState& q) {
    const auto cost = Stated(q, "cost");
    const auto price = Stated(q, "price");
    const auto profit = Stated(q, "profit");
    const auto loss = Stated(q, "loss");
    // The per cent is taken on the cost, not on the selling price: ₹200 and ₹270 give 70 / 200 x
    // 100 = 35.
    if (cost && price) {
        return GainOrLoss(q,
                          Fraction::Of(*price - *cost) / Fraction::Of(*cost) * Fraction::Of(100));
    }
    // Exactly one of profit and loss must be stated. With both or neither the direction of the
    // change is unknown.
    if (profit.has_value() == loss.has_value()) return std::nullopt;
    // A loss becomes a negative change, so one factor covers both sides: 25% loss gives 1 - 1/4 =
    // 3/4.
    const Fraction change = profit ? PerCentOf(*profit) : Fraction::Of(0) - PerCentOf(*loss);
    const Fraction factor = Fraction::Of(1) + change;
    if (cost) return WholeOf(Fraction::Of(*cost) * factor);
    // Going back to the cost means dividing by the factor. ₹600 at a loss of 25% is 600 / (3/4) =
    // 800, whereas adding 25% to 600 would give 750.
    if (price) return WholeOf(Fraction::Of(*price) / factor);
    return std::nullopt;
}

// Handles both variants of the markup question: with a cost stated the answer is a price, without
// one it is a gain or loss per cent.
std::optional<int64_t> SolveMarkup(const QuestionState& q) {
    const auto markup = Stated(q, "markup");
    const auto discount = Stated(q, "discount");
    if (!markup || !discount) return std::nullopt;
    // A cost of 100 stands in when none is stated, which makes the difference at the end a per
    // cent without further scaling.
    const Fraction cost = Fraction::Of(Stated(q, "cost").value_or(100));
    const Fraction marked = cost + cost * PerCentOf(*markup);
    // The discount comes off the marked price, not the cost. For 20% up and 10% off, 100 becomes
    // 120 and then 108, a gain of 8 and not 10.
    const Fraction sold = marked - marked * PerCentOf(*discount);
    // The cost is looked up again because the value above no longer tells a stated 100 from the
    // default.
    if (Stated(q, "cost")) return WholeOf(sold);
    return GainOrLoss(q, sold - cost);
}

// Uses the same default of 100 as SolveMarkup: a stated marked price asks for the selling price,
// otherwise the single equal discount is wanted.
std::optional<int64_t> SolveDiscounts(const QuestionState& q) {
    const auto first = Stated(q, "first");
    const auto second = Stated(q, "second");
    if (!first || !second) return std::nullopt;
    const Fraction marked = Fraction::Of(Stated(q, "marked").value_or(100));
    const Fraction afterFirst = marked - marked * PerCentOf(*first);
    // The second discount is taken on the price already reduced. For 20% and 10%, 100 goes to 80
    // and then to 72, so the single discount is 28 and not 30.
    const Fraction sold = afterFirst - afterFirst * PerCentOf(*second);
    if (Stated(q, "marked")) return WholeOf(sold);
    return WholeOf(marked - sold);  // the single discount on 100
}

// From the weights: the goods he hands over cost him `weight` (at 1 a gram);
// he is paid for 1000 g at his price. A false kilogram is below 1000 g.
std::optional<int64_t> SolveFalseWeight(const QuestionState& q) {
    const auto weight = Stated(q, "weight");
    // Besides refusing a weight that is no false kilogram, the lower bound keeps the divisor below
    // well above zero.
    if (!weight || *weight >= 1000 || *weight < 500) return std::nullopt;
    // With no profit stated the goods go at cost price, so 1000 g brings in 1000. A stated 10%
    // makes it 1100.
    const Fraction paid =
        Fraction::Of(1000) * (Fraction::Of(1) + PerCentOf(Stated(q, "profit").value_or(0)));
    const Fraction gain =
        (paid - Fraction::Of(*weight)) / Fraction::Of(*weight) * Fraction::Of(100);
    // Integer division cuts toward zero, which equals the floor here because the gain is positive:
    // he is paid for 1000 g or more and hands over less.
    const int64_t floor = gain.num / gain.den;
    const Fraction rest = gain - Fraction::Of(floor);
    // An exact half has no nearest whole number, so there is no answer to agree on, in line with
    // the generator giving such a question up. Comparing twice the numerator with the denominator
    // keeps the test exact.
    if (rest.num * 2 == rest.den) return std::nullopt;
    // 140 on 960 is 175/12 per cent: the floor is 14 and the rest 7/12, and since 14 > 12 the
    // answer is 15.
    return rest.num * 2 > rest.den ? floor + 1 : floor;
}

// Both per cents must be stated, even in the variant where they are equal.
std::optional<int64_t> SolveTwoArticles(const QuestionState& q) {
    const auto price = Stated(q, "price");
    const auto profit = Stated(q, "profit");
    const auto loss = Stated(q, "loss");
    if (!price || !profit || !loss) return std::nullopt;
    const Fraction sale = Fraction::Of(*price);
    // Each cost is found back from the common price: ₹1200 at 20% either way gives 1200 / 1.2 =
    // 1000 and 1200 / 0.8 = 1500. The costs differ, so the two per cents do not cancel out.
    const Fraction cost =
        sale / (Fraction::Of(1) + PerCentOf(*profit)) + sale / (Fraction::Of(1) - PerCentOf(*loss));
    const Fraction net = sale * Fraction::Of(2) - cost;
    // The wording decides the unit of the answer. The rupee variant writes its rates with the %
    // sign and never spells out "per cent", so finding those words means a rate is asked for. Two
    // articles at ₹600 and 20% cost 1250 and bring 1200: -50 / 1250 x 100 = -4.
    if (q.textquestion.find("per cent") != std::string::npos) {
        return GainOrLoss(q, net / cost * Fraction::Of(100));
    }
    return GainOrLoss(q, net);
}

std::optional<int64_t> SolveArticles(const QuestionState& q) {
    const auto costArticles = Stated(q, "cost_articles");
    const auto saleArticles = Stated(q, "sale_articles");
    if (!costArticles || !saleArticles) return std::nullopt;
    // One article's selling price over its cost price.
    const Fraction ratio = Fraction::Of(*costArticles, *saleArticles);
    // If 25 articles cost what 20 sell for, the ratio is 25/20 and the gain 25%. With 12 and 15
    // the ratio falls below one and gives -20, a loss.
    return GainOrLoss(q, (ratio - Fraction::Of(1)) * Fraction::Of(100));
}

// Runs each generator with its solver over 10,000 questions. The hand-worked table covers single
// cases, while this reaches combinations of draws nobody wrote down.
TEST(ProfitLoss, AnIndependentSolverAgreesOnTenThousandQuestionsEach) {
    struct Member {
        const char* name;
        GeneratorFn generator;
        gentest::Solver solve;
        // A ceiling, not an expected count. Only FalseWeight is allowed any, as its gain is
        // rounded and can fall on an exact half.
        int mostGivenUp;  // per 10,000
    };
    const Member members[] = {
        {"profit_loss_1", SellingPriceFromCost, SolveTrade, 0},
        {"profit_loss_2", CostFromSellingPrice, SolveTrade, 0},
        {"profit_loss_3", ProfitPerCentFromPrices, SolveTrade, 0},
        {"profit_loss_4", MarkupAndDiscount, SolveMarkup, 0},
        {"profit_loss_5", SuccessiveDiscounts, SolveDiscounts, 0},
        {"profit_loss_6", FalseWeight, SolveFalseWeight, 150},
        {"profit_loss_7", TwoArticlesAtOnePrice, SolveTwoArticles, 0},
        {"profit_loss_8", CostOfSomeIsSaleOfOthers, SolveArticles, 0},
    };
    // Each member takes the next seed, so a run can be repeated. Inserting a member in the middle
    // of the table shifts the seeds, and so the questions, of those after it.
    uint32_t seed = 103;
    for (const Member& m : members) {
        // The checks below are shared by all members, so the trace is what names the generator in
        // a failure.
        SCOPED_TRACE(m.name);
        const gentest::SolverCounts counts =
            gentest::SolveEveryQuestion(m.generator, m.solve, 10000, seed++);
        std::cout << m.name << ": " << counts.questions << " questions, " << counts.agreed
                  << " solved alike, " << counts.gaveUp << " given up\n";
        // Every question has to be accounted for: one on which solver and generator differ is
        // neither agreed nor given up, and leaves the sum short.
        EXPECT_EQ(counts.agreed + counts.gaveUp, counts.questions);
        // Without this limit a generator that gave up on everything would still satisfy the sum
        // above.
        EXPECT_LE(counts.gaveUp, m.mostGivenUp);
    }
}

}  // namespace
}  // namespace aptiquiz
