#pragma once
// Generators 83 to 90: people sharing a piece of work, how long a group
// takes, how many are needed, and workers together.

#include "generators/question_state.h"

namespace aptiquiz {

void Work_Time_1(QuestionState& q, Random& random, DebugLog& log);
void Work_Time_2(QuestionState& q, Random& random, DebugLog& log);
void Work_Time_3(QuestionState& q, Random& random, DebugLog& log);
void Work_Time_4(QuestionState& q, Random& random, DebugLog& log);
void Work_Time_5(QuestionState& q, Random& random, DebugLog& log);
void Work_Time_6(QuestionState& q, Random& random, DebugLog& log);
void Work_Time_7(QuestionState& q, Random& random, DebugLog& log);
void Work_Time_8(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
