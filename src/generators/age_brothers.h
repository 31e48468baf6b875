#pragma once
// Generators 33 to 35: an elder and a younger brother in a given ratio, with
// the sum, difference or product of their ages given now, some years ago or
// some years ahead.

#include "generators/question_state.h"

namespace aptiquiz {

void BrothersRatioAndSum(QuestionState& q, Random& random, DebugLog& log);
void BrothersRatioAndDifference(QuestionState& q, Random& random, DebugLog& log);
void BrothersRatioAndProduct(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
