/*
 * Looks up the question generators of the newer families in one table of function pointers,
 * indexed by catalogue number less the first number. The six family headers supply the functions,
 * eight from each, and position in the table is all that ties a function to its number. A caller
 * passes a number to the lookup and gets back a pointer to call, or null when the number is out of
 * range.
 */
#include "generators/newer_families.h"

#include <iterator>

#include "generators/averages.h"
#include "generators/data_interpretation.h"
#include "generators/interest.h"
#include "generators/mixtures.h"
#include "generators/profit_loss.h"
#include "generators/simplification.h"

namespace aptiquiz {

namespace {

// In number order from 95, as in the catalogue.
constexpr GeneratorFn kNewer[] = {
    SimpleInterestOnSum,
    SumFromSimpleInterest,
    RateFromSimpleAmount,
    TimeFromSimpleInterest,
    CompoundInterestYearly,
    CompoundInterestHalfYearly,
    CompoundSimpleDifference,
    SumThatDoublesOrTrebles,
    SellingPriceFromCost,
    CostFromSellingPrice,
    ProfitPerCentFromPrices,
    MarkupAndDiscount,
    SuccessiveDiscounts,
    FalseWeight,
    TwoArticlesAtOnePrice,
    CostOfSomeIsSaleOfOthers,
    average_1,
    average_2,
    average_3,
    average_4,
    average_5,
    average_6,
    average_7,
    average_8,
    mixture_1,
    mixture_2,
    mixture_3,
    mixture_4,
    mixture_5,
    mixture_6,
    mixture_7,
    mixture_8,
    simplification_1,
    simplification_2,
    simplification_3,
    simplification_4,
    simplification_5,
    simplification_6,
    simplification_7,
    simplification_8,
    data_interpretation_1,
    data_interpretation_2,
    data_interpretation_3,
    data_interpretation_4,
    data_interpretation_5,
    data_interpretation_6,
    data_interpretation_7,
    data_interpretation_8,
};
// Checks the count, 142 - 95 + 1 = 48, but not the order: two swapped entries would still compile
// and answer to each other's numbers.
static_assert(std::size(kNewer) == kLastNewerGenerator - kFirstNewerGenerator + 1);

}  // namespace

GeneratorFn NewerGenerator(int32_t number) {
    if (number < kFirstNewerGenerator || number > kLastNewerGenerator) return nullptr;
    // The check above keeps the index within 0 to 47; number 103, for one, gives index 8,
    // SellingPriceFromCost.
    return kNewer[number - kFirstNewerGenerator];
}

}  // namespace aptiquiz
