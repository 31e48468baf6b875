/*
 * Builds eight kinds of word problem on buying, selling, discounts and false weights, with answers
 * and worked solutions. Each public generator calls BeginWordProblem, draws small factors and
 * turns them into per cents; where it needs a price or a count of articles, it draws a multiple of
 * a unit computed from those per cents, so that later integer divisions leave no remainder. A
 * helper without side effects turns the numbers into a WordedProblem. Ask then joins that to a
 * wording chosen by the same gain or loss test, or gives the question up when the helper returns
 * nothing.
 */
#include "generators/profit_loss.h"

#include <cstddef>
#include <numeric>
#include <optional>

#include "generators/shared_draws.h"
#include "generators/worded_problem.h"

// Prices stay within ₹50,000 and per cents below 100, so every product here
// (at most a price times two factors of 200) is far inside 64 bits. Each
// price is drawn as a multiple of the least amount that keeps every price
// the solution shows whole.

namespace aptiquiz {

namespace {

// Ask casts these values straight to indexes into kTradeTexts, so a value added, removed or moved
// here needs the same change in the table. Gain and loss have separate values because their
// working runs differently.
enum class TradeText : size_t {
    kSellingAtProfit,
    kSellingAtLoss,
    kCostAtProfit,
    kCostAtLoss,
    kPerCentGain,
    kPerCentLoss,
    kMarkupGain,
    kMarkupLoss,
    kMarkupPrice,
    kDiscountsPrice,
    kDiscountsSingle,
    kFalseWeightAtCost,
    kFalseWeightAtProfit,
    kTwoArticlesGain,
    kTwoArticlesLoss,
    kTwoArticlesSamePerCent,
    kArticlesGain,
    kArticlesLoss,
};

// In the order of TradeText.
constexpr Wording kTradeTexts[] = {
    {"A shopkeeper buys an article for {cost} and sells it at a profit of {profit}. Find the "
     "selling price.",
     "Selling price = cost price x (100 + profit per cent) / 100\n"
     "= {cost} x (100 + {percent_number}) / 100\n"
     "= {cost} x {factor} / 100\n"
     "= {price}",
     "So the selling price is {price}."},
    {"A shopkeeper buys an article for {cost} and sells it at a loss of {loss}. Find the "
     "selling price.",
     "Selling price = cost price x (100 - loss per cent) / 100\n"
     "= {cost} x (100 - {percent_number}) / 100\n"
     "= {cost} x {factor} / 100\n"
     "= {price}",
     "So the selling price is {price}."},
    {"By selling an article for {price}, a trader makes a profit of {profit}. Find its cost "
     "price.",
     "Cost price = selling price x 100 / (100 + profit per cent)\n"
     "= {price} x 100 / (100 + {percent_number})\n"
     "= {price_hundreds} / {factor}\n"
     "= {cost}",
     "So the cost price is {cost}."},
    {"By selling an article for {price}, a trader makes a loss of {loss}. Find its cost price.",
     "Cost price = selling price x 100 / (100 - loss per cent)\n"
     "= {price} x 100 / (100 - {percent_number})\n"
     "= {price_hundreds} / {factor}\n"
     "= {cost}",
     "So the cost price is {cost}."},
    {"A shopkeeper buys an article for {cost} and sells it for {price}. Find his gain or loss "
     "per cent.",
     "Gain = {price} - {cost} = {difference}\n"
     "Gain per cent = gain x 100 / cost price\n"
     "= {difference} x 100 / {cost}\n"
     "= {percent}",
     "So he gains {percent}."},
    {"A shopkeeper buys an article for {cost} and sells it for {price}. Find his gain or loss "
     "per cent.",
     "Loss = {cost} - {price} = {difference}\n"
     "Loss per cent = loss x 100 / cost price\n"
     "= {difference} x 100 / {cost}\n"
     "= {percent}",
     "So he loses {percent}."},
    {"A shopkeeper marks an article {markup} above its cost price and allows a discount of "
     "{discount} on the marked price. Find his gain or loss per cent.",
     "Take the cost price as 100.\n"
     "Marked price = 100 + {markup_number} = {marked}\n"
     "Selling price = {marked} x (100 - {discount_number}) / 100 = {selling}\n"
     "Gain per cent = {selling} - 100 = {percent}",
     "So he gains {percent}."},
    {"A shopkeeper marks an article {markup} above its cost price and allows a discount of "
     "{discount} on the marked price. Find his gain or loss per cent.",
     "Take the cost price as 100.\n"
     "Marked price = 100 + {markup_number} = {marked}\n"
     "Selling price = {marked} x (100 - {discount_number}) / 100 = {selling}\n"
     "Loss per cent = 100 - {selling} = {percent}",
     "So he loses {percent}."},
    {"An article that cost {cost} is marked {markup} above its cost price and sold at a "
     "discount of {discount}. Find its selling price.",
     "Marked price = {cost} x (100 + {markup_number}) / 100 = {marked_price}\n"
     "Selling price = {marked_price} x (100 - {discount_number}) / 100 = {price}",
     "So the selling price is {price}."},
    {"An article marked at {marked} is sold at two successive discounts of {first} and "
     "{second}. Find its selling price.",
     "After the first discount: {marked} x (100 - {first_number}) / 100 = {after_first}\n"
     "After the second discount: {after_first} x (100 - {second_number}) / 100 = {price}",
     "So the selling price is {price}."},
    {"Two successive discounts of {first} and {second} are equal to a single discount of what "
     "per cent?",
     "Single discount = first + second - first x second / 100\n"
     "= {first_number} + {second_number} - {first_number} x {second_number} / 100\n"
     "= {first_number} + {second_number} - {product_hundredths}\n"
     "= {discount}",
     "So the single discount is {discount}."},
    {"A dishonest dealer claims to sell his goods at cost price but uses a weight of {weight} g "
     "for 1 kg. Find his gain per cent, to the nearest whole number.",
     "He gives {weight} g and is paid for 1000 g.\n"
     "Gain = 1000 - {weight} = {shortfall} g on {weight} g\n"
     "Gain per cent = {shortfall} x 100 / {weight} = {gain_hundredths} to two places",
     "To the nearest whole number, his gain is {gain}."},
    {"A shopkeeper sells his goods at {profit} above cost price and also uses a weight of "
     "{weight} g for 1 kg. Find his total gain per cent, to the nearest whole number.",
     "Take the cost of 1 g as ₹1: he gives {weight} g, costing {weight_cost}, and is paid "
     "{paid_per_cent} of ₹1000 = {paid}.\n"
     "Gain = {paid} - {weight_cost} = {gain_rupees} on {weight_cost}\n"
     "Gain per cent = {gain_rupees} x 100 / {weight_cost} = {gain_hundredths} to two places",
     "To the nearest whole number, his gain is {gain}."},
    {"A trader sells two articles for {price} each. On one he gains {profit} and on the other "
     "he loses {loss}. Find his overall gain or loss in rupees.",
     "Cost of the first = {price} x 100 / (100 + {profit_number}) = {first_cost}\n"
     "Cost of the second = {price} x 100 / (100 - {loss_number}) = {second_cost}\n"
     "Total cost = {first_cost} + {second_cost} = {total_cost}\n"
     "Total sale = 2 x {price} = {total_sale}",
     "So he gains {total_sale} - {total_cost} = {net}."},
    {"A trader sells two articles for {price} each. On one he gains {profit} and on the other "
     "he loses {loss}. Find his overall gain or loss in rupees.",
     "Cost of the first = {price} x 100 / (100 + {profit_number}) = {first_cost}\n"
     "Cost of the second = {price} x 100 / (100 - {loss_number}) = {second_cost}\n"
     "Total cost = {first_cost} + {second_cost} = {total_cost}\n"
     "Total sale = 2 x {price} = {total_sale}",
     "So he loses {total_cost} - {total_sale} = {net}."},
    {"A trader sells two articles for {price} each, gaining {profit} on one and losing {loss} "
     "on the other. Find his overall gain or loss per cent.",
     "Cost of the first = {price} x 100 / (100 + {profit_number}) = {first_cost}\n"
     "Cost of the second = {price} x 100 / (100 - {loss_number}) = {second_cost}\n"
     "A gain and a loss of the same per cent on the same price always make a loss of "
     "(per cent)^2 / 100.\n"
     "Loss per cent = {profit_number} x {profit_number} / 100 = {net_per_cent}",
     "So he loses {net_per_cent}."},
    {"The cost price of {cost_articles} articles is equal to the selling price of "
     "{sale_articles} articles. Find the gain or loss per cent.",
     "Let one article cost ₹1. Then {sale_articles} articles cost {sale_cost} and sell for "
     "{sale_price}.\n"
     "Gain = {sale_price} - {sale_cost} = {difference} on {sale_cost}\n"
     "Gain per cent = {difference} x 100 / {sale_cost} = {percent}",
     "So the gain is {percent}."},
    {"The cost price of {cost_articles} articles is equal to the selling price of "
     "{sale_articles} articles. Find the gain or loss per cent.",
     "Let one article cost ₹1. Then {sale_articles} articles cost {sale_cost} and sell for "
     "{sale_price}.\n"
     "Loss = {sale_cost} - {sale_price} = {difference} on {sale_cost}\n"
     "Loss per cent = {difference} x 100 / {sale_cost} = {percent}",
     "So the loss is {percent}."},
};

// An empty problem means the drawn numbers make no usable question. Helpers that cannot fail
// return a plain WordedProblem, which converts to the optional parameter. The problem must hold a
// figure for each name in braces in the chosen text.
void Ask(QuestionState& q, TradeText text, const std::optional<WordedProblem>& problem) {
    if (!problem) return GiveUp(q);
    AskWorded(q, kTradeTexts[static_cast<size_t>(text)], *problem);
}

// The least price that a change of `percent` per cent leaves whole:
// price x percent / 100 is whole for its multiples.
int64_t WholeUnder(int64_t percent) {
    // Dividing out the common factor leaves the part of 100 that the per cent does not supply
    // itself: for 35 the factor is 5 and the result 20, and 20 x 35 / 100 = 7. A per cent of 0
    // gives 1, as gcd(0, 100) is 100.
    return 100 / std::gcd(percent, int64_t{100});
}

// A cost price and a gain or loss of 5% to 40% on it.
struct Trade {
    // Decides the sign in factor, the figure's name in ChangeOf and the text in the generators, so
    // that all three agree.
    bool profit = true;
    int64_t percent = 0;
    int64_t cost = 0;
    // Equal to cost x factor / 100 with nothing lost in the division, which lets CostProblem work
    // back to the cost exactly.
    int64_t price = 0;
    int64_t factor = 0;  // 100 plus or minus the per cent
};

// Range leaves out its upper bound, so fives runs from 1 to 8 and Range(0, 2) is an even choice of
// 0 or 1. Changing the order of the draws would give other questions from the same random
// sequence.
Trade DrawTrade(Random& random) {
    Trade t;
    t.profit = random.Range(0, 2) == 0;
    const int32_t fives = random.Range(1, 9);
    t.percent = 5 * int64_t{fives};
    // The lcm with 10 keeps costs round where the per cent alone would allow less: 40% needs
    // multiples of 5, yet the unit is 10. For 35% it is lcm(20, 10) = 20.
    t.cost = DrawMultiple(random, std::lcm(WholeUnder(t.percent), int64_t{10}), 100, 20000);
    t.factor = t.profit ? 100 + t.percent : 100 - t.percent;
    // Exact, since cost x percent / 100 is whole: a cost of 120 at a loss of 35% gives 120 x 65 /
    // 100 = 78.
    t.price = t.cost * t.factor / 100;
    return t;
}

// The name has to match the placeholder in the question, {profit} or {loss}, so it follows the
// same flag that selects the text.
StatedFigure ChangeOf(const Trade& t) {
    return PerCent(t.profit ? "profit" : "loss", t.percent);
}

// The answer comes first, then the figures the question states, then those added for the working
// and the closing line. The price belongs in the last group because it is what the question asks
// for.
WordedProblem SellingProblem(const Trade& t) {
    return {
        static_cast<int32_t>(t.price),
        {Rupees("cost", t.cost), ChangeOf(t)},
        {Whole("percent_number", t.percent), Whole("factor", t.factor), Rupees("price", t.price)}};
}

// The same trade turned round: the price is stated and the cost is the answer. The working divides
// price_hundreds by factor, which comes out whole because the price was made from the cost: 78 x
// 100 / 65 = 120.
WordedProblem CostProblem(const Trade& t) {
    return {static_cast<int32_t>(t.cost),
            {Rupees("price", t.price), ChangeOf(t)},
            {Whole("percent_number", t.percent), Whole("factor", t.factor),
             Rupees("price_hundreds", 100 * t.price), Rupees("cost", t.cost)}};
}

// The answer is the drawn per cent itself, not a recomputed one, and the working arrives at it:
// 120 - 78 = 42, and 42 x 100 / 120 = 35. The difference is taken whichever way leaves it
// positive, as the text already says gain or loss.
WordedProblem PerCentProblem(const Trade& t) {
    return {static_cast<int32_t>(t.percent),
            {Rupees("cost", t.cost), Rupees("price", t.price)},
            {Rupees("difference", t.profit ? t.price - t.cost : t.cost - t.price),
             PerCent("percent", t.percent)}};
}

// Marked 10% to 60% above cost, less a discount: the discount is a multiple
// of 5% when the markup is a multiple of 20%, else of 10%, so that the
// selling price of a cost of 100 is whole.
int64_t DrawDiscountFor(Random& random, int64_t markup) {
    // 100 + markup is a multiple of 20 here and 100 - discount a multiple of 5, so their product
    // divides by 100: 120 x 85 / 100 = 102. Discounts run from 5% to 30%.
    if (markup % 20 == 0) {
        const int32_t fives = random.Range(1, 7);
        return 5 * int64_t{fives};
    }
    // With a markup such as 30%, steps of 5% could leave a fraction, as in 130 x 85 / 100 = 110.5.
    // Two multiples of 10 cannot: 130 x 90 / 100 = 117. Discounts run from 10% to 30%.
    const int32_t tens = random.Range(1, 4);
    return 10 * int64_t{tens};
}

// On a cost of 100, the distance of the selling price from 100 is the per cent itself: marked up
// 20% and discounted 15%, 100 becomes 120 and then 102, a gain of 2%. The pair must be one that
// DrawDiscountFor allows, or the division would cut off a fraction.
std::optional<WordedProblem> MarkupPerCentProblem(int64_t markup, int64_t discount) {
    const int64_t marked = 100 + markup;
    const int64_t selling = marked * (100 - discount) / 100;
    if (selling == 100) return std::nullopt;  // neither gain nor loss: nothing to ask
    return WordedProblem{static_cast<int32_t>(selling > 100 ? selling - 100 : 100 - selling),
                         {PerCent("markup", markup), PerCent("discount", discount)},
                         {Whole("markup_number", markup), Whole("discount_number", discount),
                          Whole("marked", marked), Whole("selling", selling),
                          PerCent("percent", selling > 100 ? selling - 100 : 100 - selling)}};
}

// Takes the two steps the working shows, so the marked price has to be whole as well as the final
// one; the caller's unit sees to both. A cost of 200 marked up 30% and discounted 20% gives 260,
// then 208.
WordedProblem MarkupPriceProblem(int64_t cost, int64_t markup, int64_t discount) {
    const int64_t marked = cost * (100 + markup) / 100;
    const int64_t price = marked * (100 - discount) / 100;
    return {static_cast<int32_t>(price),
            {Rupees("cost", cost), PerCent("markup", markup), PerCent("discount", discount)},
            {Whole("markup_number", markup), Whole("discount_number", discount),
             Rupees("marked_price", marked), Rupees("price", price)}};
}

// The second discount is taken on the reduced price, not on the marked one: 600 less 15% is 510,
// and 510 less 10% is 459. The marked price must be a multiple of the caller's unit for both
// results to be whole.
WordedProblem DiscountsPriceProblem(int64_t marked, int64_t first, int64_t second) {
    const int64_t afterFirst = marked * (100 - first) / 100;
    const int64_t price = afterFirst * (100 - second) / 100;
    return {static_cast<int32_t>(price),
            {Rupees("marked", marked), PerCent("first", first), PerCent("second", second)},
            {Whole("first_number", first), Whole("second_number", second),
             Rupees("after_first", afterFirst), Rupees("price", price)}};
}

// The product is subtracted because the second discount does not reach the part the first took
// off: 40% and 30% give 40 + 30 - 12 = 58, the same as 100 - 60 x 70 / 100. Two multiples of 10
// keep the product over 100 whole.
WordedProblem SingleDiscountProblem(int64_t first, int64_t second) {
    const int64_t single = first + second - first * second / 100;
    return {static_cast<int32_t>(single),
            {PerCent("first", first), PerCent("second", second)},
            {Whole("first_number", first), Whole("second_number", second),
             Whole("product_hundredths", first * second / 100), PerCent("discount", single)}};
}

// The dealer gives `weight` grams for a kilogram and charges `profit` per
// cent above cost: he is paid 1000 x (100 + profit) / 100 for goods that cost
// him `weight`. The gain per cent is shown to two places and asked to the
// nearest whole number; a gain within half a hundredth of a half is given
// up, as its rounding would depend on the working.
std::optional<WordedProblem> FalseWeightProblem(int64_t weight, int64_t profit) {
    // 1000 x (100 + profit) / 100 reduced to one multiplication, so nothing is rounded; a profit
    // of 10% gives 1100.
    const int64_t paid = 10 * (100 + profit);
    // The gain is measured on the weight handed over, which is the dealer's cost at ₹1 a gram, not
    // on 1000. A weight of 900 at 10% profit gives 200 x 100 / 900, shown as 22.22 and answered as
    // 22.
    const int64_t num = (paid - weight) * 100;
    const NearestWhole gain = RoundToWhole(num, weight);
    // A weight of 800 at 10% profit ends here: 300 x 100 / 800 is exactly 37.5.
    if (gain.nearHalf) return std::nullopt;
    // Carries the figures of both false weight texts: shortfall serves the sale at cost price,
    // while weight_cost, paid_per_cent, paid and gain_rupees serve the sale at a profit.
    WordedProblem p{static_cast<int32_t>(gain.value),
                    {Whole("weight", weight)},
                    {Whole("shortfall", 1000 - weight), Rupees("weight_cost", weight),
                     PerCent("paid_per_cent", 100 + profit), Rupees("paid", paid),
                     Rupees("gain_rupees", paid - weight),
                     PerCent("gain_hundredths", RoundToHundredths(num, weight), 2),
                     PerCent("gain", gain.value)}};
    // The text for a sale at cost has no {profit}, and the other names it before the weight, hence
    // the place at the front.
    if (profit > 0) p.stated.insert(p.stated.begin(), PerCent("profit", profit));
    return p;
}

// Two articles at one price, each cost price whole: the price is a multiple
// of both 100 + profit and 100 - loss, less their common factors with 100.
int64_t TwoArticlesUnit(int64_t profit, int64_t loss) {
    // A cost is price x 100 / up, so the price must supply only the part of up that 100 does not.
    // For 25% profit and 10% loss, 125 / 25 = 5 and 90 / 10 = 9, and the unit is lcm(5, 9) = 45.
    const int64_t up = 100 + profit;
    const int64_t down = 100 - loss;
    return std::lcm(up / std::gcd(up, int64_t{100}), down / std::gcd(down, int64_t{100}));
}

struct TwoCosts {
    int64_t first = 0;
    int64_t second = 0;
    int64_t total = 0;
};

// Serves both the generator's choice between gain and loss and the figures in TwoArticlesProblem,
// so the two cannot disagree. The price must be a multiple of TwoArticlesUnit for exact costs, and
// the loss below 100 to keep the divisor above zero. At 225 with 25% and 10%, the costs are 180 +
// 250 = 430.
TwoCosts TwoArticlesCost(int64_t price, int64_t profit, int64_t loss) {
    TwoCosts c;
    c.first = price * 100 / (100 + profit);
    c.second = price * 100 / (100 - loss);
    c.total = c.first + c.second;
    return c;
}

// Works out the net amount in rupees first, then replaces the answer if a per cent is asked. Two
// sales at 225 bring 450 against a cost of 430, a net of 20; the sign is dropped, because the text
// the caller picks says whether it is a gain.
std::optional<WordedProblem> TwoArticlesProblem(int64_t price, int64_t profit, int64_t loss,
                                                bool askPerCent) {
    const TwoCosts costs = TwoArticlesCost(price, profit, loss);
    const int64_t firstCost = costs.first;
    const int64_t secondCost = costs.second;
    const int64_t totalCost = costs.total;
    const int64_t net = 2 * price > totalCost ? 2 * price - totalCost : totalCost - 2 * price;
    if (net == 0) return std::nullopt;  // neither gain nor loss: nothing to ask
    WordedProblem p{
        static_cast<int32_t>(net),
        {Rupees("price", price), PerCent("profit", profit), PerCent("loss", loss)},
        {Whole("profit_number", profit), Whole("loss_number", loss),
         Rupees("first_cost", firstCost), Rupees("second_cost", secondCost),
         Rupees("total_cost", totalCost), Rupees("total_sale", 2 * price), Rupees("net", net)}};
    // Holds only when profit equals loss, the case in which the caller sets this flag. A price of
    // 240 at 20% each way costs 200 + 300 = 500 and brings 480; 20 lost on 500 is 4%, and 20 x 20
    // / 100 = 4.
    if (askPerCent) {
        p.answer = static_cast<int32_t>(profit * profit / 100);
        p.working.push_back(PerCent("net_per_cent", p.answer));
    }
    return p;
}

// The cost of `costArticles` articles is the sale of `saleArticles`.
WordedProblem ArticlesProblem(int64_t costArticles, int64_t saleArticles) {
    // With each article costing ₹1, the articles sold cost saleArticles rupees and bring in
    // costArticles rupees, so a larger costArticles means a gain.
    const int64_t difference =
        costArticles > saleArticles ? costArticles - saleArticles : saleArticles - costArticles;
    // The base is the cost of the articles sold, not costArticles: 25 against 20 gives 5 x 100 /
    // 20 = 25. saleArticles must not be 0, and the division is exact for the counts the generator
    // builds.
    const int64_t percent = difference * 100 / saleArticles;
    return {static_cast<int32_t>(percent),
            {Whole("cost_articles", costArticles), Whole("sale_articles", saleArticles)},
            {Rupees("sale_cost", saleArticles), Rupees("sale_price", costArticles),
             Rupees("difference", difference), PerCent("percent", percent)}};
}

}  // namespace

void SellingPriceFromCost(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const Trade t = DrawTrade(random);
    Ask(q, t.profit ? TradeText::kSellingAtProfit : TradeText::kSellingAtLoss, SellingProblem(t));
}

void CostFromSellingPrice(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const Trade t = DrawTrade(random);
    Ask(q, t.profit ? TradeText::kCostAtProfit : TradeText::kCostAtLoss, CostProblem(t));
}

// The question reads the same in both texts, so it does not give away whether the trade was a
// gain; only the working and the closing line differ.
void ProfitPerCentFromPrices(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const Trade t = DrawTrade(random);
    Ask(q, t.profit ? TradeText::kPerCentGain : TradeText::kPerCentLoss, PerCentProblem(t));
}

void MarkupAndDiscount(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const bool askPrice = random.Range(0, 2) == 1;
    // From 10% to 60%, and drawn before the discount because the markup decides which steps the
    // discount may take.
    const int32_t tens = random.Range(1, 7);
    const int64_t markup = 10 * int64_t{tens};
    const int64_t discount = DrawDiscountFor(random, markup);
    if (!askPrice) {
        // Agrees with the test selling > 100 in MarkupPerCentProblem, because the product is a
        // multiple of 100 for these draws: 120 x 85 = 10200 is a gain, 110 x 70 = 7700 a loss.
        const bool gain = (100 + markup) * (100 - discount) > 10000;
        return Ask(q, gain ? TradeText::kMarkupGain : TradeText::kMarkupLoss,
                   MarkupPerCentProblem(markup, discount));
    }
    // The unit meets three needs: a whole marked price, a cost in tens and a whole selling price.
    // For 30% and 20%, 130 x 80 = 10400 shares the factor 400 with 10000, which leaves 25, so the
    // unit is the lcm of 10, 10 and 25, which is 50.
    const int64_t unit =
        std::lcm(std::lcm(WholeUnder(markup), int64_t{10}),
                 10000 / std::gcd((100 + markup) * (100 - discount), int64_t{10000}));
    const int64_t cost = DrawMultiple(random, unit, 200, 50000);
    Ask(q, TradeText::kMarkupPrice, MarkupPriceProblem(cost, markup, discount));
}

void SuccessiveDiscounts(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const bool askPrice = random.Range(0, 2) == 1;
    if (!askPrice) {
        // Steps of 10%, as no price is drawn here that could absorb a fraction: 15 x 10 / 100
        // would be 1.5. The draws go into locals first because C++ does not fix the order in which
        // function arguments are evaluated.
        const int32_t firstTens = random.Range(1, 5);
        const int32_t secondTens = random.Range(1, 4);
        return Ask(q, TradeText::kDiscountsSingle,
                   SingleDiscountProblem(10 * int64_t{firstTens}, 10 * int64_t{secondTens}));
    }
    // Steps of 5% are possible in this form, up to 30% and then 20%, because the unit below makes
    // up for the fractions.
    const int32_t firstFives = random.Range(1, 7);
    const int32_t secondFives = random.Range(1, 5);
    const int64_t first = 5 * int64_t{firstFives};
    const int64_t second = 5 * int64_t{secondFives};
    // For 15% and 10%, the first discount needs multiples of 20, and 85 x 90 = 7650 shares 50 with
    // 10000, which leaves 200; the unit is the lcm of 20, 10 and 200, which is 200.
    const int64_t unit = std::lcm(std::lcm(WholeUnder(first), int64_t{10}),
                                  10000 / std::gcd((100 - first) * (100 - second), int64_t{10000}));
    const int64_t marked = DrawMultiple(random, unit, 500, 50000);
    Ask(q, TradeText::kDiscountsPrice, DiscountsPriceProblem(marked, first, second));
}

void FalseWeight(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const bool atProfit = random.Range(0, 2) == 1;
    // Weights from 800 g to 990 g in steps of 10 g; 1000 g cannot be drawn, which keeps the
    // shortfall above zero.
    const int32_t tens = random.Range(80, 100);
    // Stays 0 for a sale at cost price, which FalseWeightProblem takes as no profit to state;
    // otherwise it becomes 5% to 20%.
    int64_t profit = 0;
    if (atProfit) {
        const int32_t fives = random.Range(1, 5);
        profit = 5 * int64_t{fives};
    }
    Ask(q, atProfit ? TradeText::kFalseWeightAtProfit : TradeText::kFalseWeightAtCost,
        FalseWeightProblem(10 * int64_t{tens}, profit));
}

void TwoArticlesAtOnePrice(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const bool samePerCent = random.Range(0, 2) == 1;
    int64_t profit = 0;
    int64_t loss = 0;
    if (samePerCent) {
        // 10%, 20% or 30%, so that the square over 100 is whole: 1, 4 or 9.
        const int32_t tens = random.Range(1, 4);
        profit = loss = 10 * int64_t{tens};
    } else {
        // The two are drawn apart, each from 5% to 40%, and may come out equal; the question then
        // still asks for rupees, as samePerCent is false.
        const int32_t profitFives = random.Range(1, 9);
        const int32_t lossFives = random.Range(1, 9);
        profit = 5 * int64_t{profitFives};
        loss = 5 * int64_t{lossFives};
    }
    const int64_t price = DrawMultiple(random, TwoArticlesUnit(profit, loss), 200, 20000);
    // Has to wait for the price and uses the same costs as the working. The text for equal per
    // cents ignores it, since equal rates on one price end in a loss.
    const bool gain = 2 * price > TwoArticlesCost(price, profit, loss).total;
    Ask(q,
        samePerCent ? TradeText::kTwoArticlesSamePerCent
                    : (gain ? TradeText::kTwoArticlesGain : TradeText::kTwoArticlesLoss),
        TwoArticlesProblem(price, profit, loss, samePerCent));
}

void CostOfSomeIsSaleOfOthers(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const bool gain = random.Range(0, 2) == 0;
    // Gains reach 50% but losses stop at 40%.
    const int32_t fives = random.Range(1, gain ? 11 : 9);
    const int64_t percent = 5 * int64_t{fives};
    // Makes change a whole number of at least 1, so the two counts differ: 25% allows 4, 8, 12 and
    // so on up to 60.
    const int64_t saleArticles = DrawMultiple(random, WholeUnder(percent), 1, 60);
    const int64_t change = saleArticles * percent / 100;
    // At 25%, 20 articles sell for the cost of 25 when there is a gain and for the cost of 15 when
    // there is a loss.
    const int64_t costArticles = gain ? saleArticles + change : saleArticles - change;
    Ask(q, gain ? TradeText::kArticlesGain : TradeText::kArticlesLoss,
        ArticlesProblem(costArticles, saleArticles));
}

}  // namespace aptiquiz
