#pragma once
// Generators 119 to 126: mixing two kinds at a target price or strength
// (alligation), a part of a vessel replaced with water again and again, and
// milk and water ratios after one of them is added. Worded from one table
// of templates.

#include "generators/question_state.h"

namespace aptiquiz {

// The cheaper kind to mix with some of a dearer one for a mean price.
void mixture_1(QuestionState& q, Random& random, DebugLog& log);
// The weaker solution to mix with some of a stronger one for a target strength.
void mixture_2(QuestionState& q, Random& random, DebugLog& log);
// The water to add to milk so that the mixture costs less a litre.
void mixture_3(QuestionState& q, Random& random, DebugLog& log);
// The milk left after a part is replaced with water two or three times.
void mixture_4(QuestionState& q, Random& random, DebugLog& log);
// The vessel's size from the part replaced and the ratio it leaves.
void mixture_5(QuestionState& q, Random& random, DebugLog& log);
// The water to add to a mixture for a new milk to water ratio.
void mixture_6(QuestionState& q, Random& random, DebugLog& log);
// The first quantity of a mixture from the milk added and the new ratio.
void mixture_7(QuestionState& q, Random& random, DebugLog& log);
// The water that brings a solution down to a weaker strength.
void mixture_8(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
