#pragma once
// Generators 13 to 21: next term of lists with a known property (squares,
// primes, odd and even runs, leap years, letter codes, common multiples, GCD
// and LCM).

#include "generators/question_state.h"

namespace aptiquiz {

void SquaresPlusConstant(QuestionState& q, Random& random, DebugLog& log);
void ScaledSquares(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Prime(QuestionState& q, Random& random, DebugLog& log);
void Pattern_OddEven(QuestionState& q, Random& random, DebugLog& log);
void LeapYears(QuestionState& q, Random& random, DebugLog& log);
void Pattern_ABC(QuestionState& q, Random& random, DebugLog& log);
void Pattern_ABC_Value(QuestionState& q, Random& random, DebugLog& log);
void Pattern_LCM(QuestionState& q, Random& random, DebugLog& log);
void GcdAndLcmPairs(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
