#pragma once
// Generators 42 to 47: percentage word problems built directly from a few
// small draws (picnics, examinations, salaries, prices).

#include "generators/question_state.h"

namespace aptiquiz {

void Percentage_14(QuestionState& q, Random& random, DebugLog& log);
void Percentage_22(QuestionState& q, Random& random, DebugLog& log);
void Percentage_27(QuestionState& q, Random& random, DebugLog& log);
void Percentage_28(QuestionState& q, Random& random, DebugLog& log);
void Percentage_31(QuestionState& q, Random& random, DebugLog& log);
void Percentage_32(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
