#pragma once
// Generators 103 to 110: cost, selling and marked prices; profit or loss per
// cent; successive discounts; false weights; two articles sold at the same
// price, one at a profit and one at a loss; the cost of some articles equal
// to the selling price of others.

#include "generators/question_state.h"

namespace aptiquiz {

void SellingPriceFromCost(QuestionState& q, Random& random, DebugLog& log);
void CostFromSellingPrice(QuestionState& q, Random& random, DebugLog& log);
void ProfitPerCentFromPrices(QuestionState& q, Random& random, DebugLog& log);
void MarkupAndDiscount(QuestionState& q, Random& random, DebugLog& log);
void SuccessiveDiscounts(QuestionState& q, Random& random, DebugLog& log);
// To the nearest whole per cent: a false weight seldom gives a whole gain.
void FalseWeight(QuestionState& q, Random& random, DebugLog& log);
void TwoArticlesAtOnePrice(QuestionState& q, Random& random, DebugLog& log);
void CostOfSomeIsSaleOfOthers(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
