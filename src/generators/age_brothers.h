#pragma once
// Generators 33 to 35: an elder and a younger brother in a given ratio, with
// the sum, difference or product of their ages given now, some years ago or
// some years ahead.

#include "generators/question_state.h"

namespace aptiquiz {

void Father_son_problem_Ratio_Sum(QuestionState& q, Random& random, DebugLog& log);
void Father_son_problem_Ratio_Deduct(QuestionState& q, Random& random, DebugLog& log);
void Father_son_problem_Ratio_Product(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
