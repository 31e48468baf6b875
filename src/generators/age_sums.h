#pragma once
// Generators 25 to 29: two ages whose sum or difference is known, with the
// elder's age a whole multiple of the younger's at one moment, found by
// trying each younger age that divides the total exactly.

#include "generators/question_state.h"

namespace aptiquiz {

// Mother and daughter: the sum now, the multiple some years ago.
void MotherDaughterSumNowMultipleAgo(QuestionState& q, Random& random, DebugLog& log);
// Mother and daughter: the sum now, the multiple some years ahead.
void MotherDaughterSumNowMultipleAhead(QuestionState& q, Random& random, DebugLog& log);
// Father and son: the multiple now, the sum some years ahead.
void FatherSonMultipleNowSumAhead(QuestionState& q, Random& random, DebugLog& log);
// Father and son: the sum some years ago, the multiple now.
void FatherSonSumAgoMultipleNow(QuestionState& q, Random& random, DebugLog& log);
// Mother and daughter, or A and B: the difference of their ages and the
// multiple some years ago, some years ahead or now.
void AgeDifferenceWithMultiple(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
