#pragma once
// Generators 91 to 94: proportions and ratios, built by scaling random terms
// with a random factor so that every division comes out whole.

#include "generators/question_state.h"

namespace aptiquiz {

void ratio_1(QuestionState& q, Random& random, DebugLog& log);
void ratio_2(QuestionState& q, Random& random, DebugLog& log);
void ratio_3(QuestionState& q, Random& random, DebugLog& log);
void ratio_4(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
