#pragma once
// Generators 36 to 41: percentages of a drawn number, found by searching for
// a percentage (or divisor) that makes the arithmetic come out whole.

#include "generators/question_state.h"

namespace aptiquiz {

void Percentage_multiple(QuestionState& q, Random& random, DebugLog& log);
void Percentage_multiple_2(QuestionState& q, Random& random, DebugLog& log);
void Percentage_multiple_3(QuestionState& q, Random& random, DebugLog& log);
void Percentage_ratio(QuestionState& q, Random& random, DebugLog& log);
void Percentage_fail(QuestionState& q, Random& random, DebugLog& log);
void Percentage_13(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
