#pragma once
// Generators 76 to 82: proportion problems solved through the value of one
// unit (one minute, one cent, one foot of shadow, one soldier, one horse).

#include "generators/question_state.h"

namespace aptiquiz {

void unitary_number_1(QuestionState& q, Random& random, DebugLog& log);
void unitary_number_2(QuestionState& q, Random& random, DebugLog& log);
void unitary_number_3(QuestionState& q, Random& random, DebugLog& log);
void unitary_number_4(QuestionState& q, Random& random, DebugLog& log);
void unitary_number_5(QuestionState& q, Random& random, DebugLog& log);
void unitary_number_6(QuestionState& q, Random& random, DebugLog& log);
void unitary_number_7(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
