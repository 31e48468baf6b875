#pragma once
// Generators 30 to 32: two ages in one ratio at one moment and in another at
// a second moment, found by searching the common divisors of the later ages.

#include "generators/question_state.h"

namespace aptiquiz {

// A years ago and B years ahead.
void RatiosAgoAndAhead(QuestionState& q, Random& random, DebugLog& log);
// A years ago and now.
void RatiosAgoAndNow(QuestionState& q, Random& random, DebugLog& log);
// A years ahead and now.
void RatiosAheadAndNow(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
