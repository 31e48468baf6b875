#pragma once
// Generators 1 to 12: next term of Fibonacci-type recurrences.

#include "generators/question_state.h"

namespace aptiquiz {

void Pattern_Fibonacci(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci1(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci2(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci3(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci4(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci5(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci6(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci7(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci8(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci9(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci10(QuestionState& q, Random& random, DebugLog& log);
void Pattern_Fibonacci11(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
