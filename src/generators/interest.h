#pragma once
// Generators 95 to 102: simple interest (the interest, the sum, the rate or
// the time from the other three), compound interest compounded yearly and
// half-yearly, the difference between the two over two years, and the sum
// that doubles or trebles at simple interest.

#include "generators/question_state.h"

namespace aptiquiz {

void SimpleInterestOnSum(QuestionState& q, Random& random, DebugLog& log);
void SumFromSimpleInterest(QuestionState& q, Random& random, DebugLog& log);
void RateFromSimpleAmount(QuestionState& q, Random& random, DebugLog& log);
void TimeFromSimpleInterest(QuestionState& q, Random& random, DebugLog& log);
void CompoundInterestYearly(QuestionState& q, Random& random, DebugLog& log);
// To the nearest rupee: half-yearly amounts are seldom whole.
void CompoundInterestHalfYearly(QuestionState& q, Random& random, DebugLog& log);
void CompoundSimpleDifference(QuestionState& q, Random& random, DebugLog& log);
void SumThatDoublesOrTrebles(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
