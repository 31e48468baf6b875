#pragma once
// Generators 68 to 75: pipes that fill or empty a cistern, a tank or a
// barrel, with the portions added over a common denominator.

#include "generators/question_state.h"

namespace aptiquiz {

void pipes_cistern1(QuestionState& q, Random& random, DebugLog& log);
void pipes_cistern2(QuestionState& q, Random& random, DebugLog& log);
void pipes_cistern3(QuestionState& q, Random& random, DebugLog& log);
void pipes_cistern4(QuestionState& q, Random& random, DebugLog& log);
void pipes_cistern5(QuestionState& q, Random& random, DebugLog& log);
void pipes_cistern6(QuestionState& q, Random& random, DebugLog& log);
void pipes_cistern7(QuestionState& q, Random& random, DebugLog& log);
void pipes_cistern8(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
