#pragma once
// Generators 48 to 57: trains overtaking, meeting, covering a distance or
// passing a lamp post, a platform or two bridges.

#include "generators/question_state.h"

namespace aptiquiz {

void Same_Direction(QuestionState& q, Random& random, DebugLog& log);
void Opposite_Direction(QuestionState& q, Random& random, DebugLog& log);
void Direction_time(QuestionState& q, Random& random, DebugLog& log);
void Long_train(QuestionState& q, Random& random, DebugLog& log);
void Time_train(QuestionState& q, Random& random, DebugLog& log);
void Per_second(QuestionState& q, Random& random, DebugLog& log);
void Speed_train(QuestionState& q, Random& random, DebugLog& log);
void Length_train(QuestionState& q, Random& random, DebugLog& log);
void Length_train1(QuestionState& q, Random& random, DebugLog& log);
void Length_train2(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
