#pragma once
// Generators 22 to 24: a father whose age is a whole multiple of his son's at
// two moments, found by pairing candidate ages whose difference is the gap
// between the moments.

#include "generators/question_state.h"

namespace aptiquiz {

// Some years ago and now.
void FatherSonMultiplesAgoAndNow(QuestionState& q, Random& random, DebugLog& log);
// Now and some years ahead.
void FatherSonMultiplesNowAndAhead(QuestionState& q, Random& random, DebugLog& log);
// Some years ago and some years ahead.
void FatherSonMultiplesAgoAndAhead(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
