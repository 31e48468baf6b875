#pragma once
// Preparing one question: the slot reset, the size draw, the six seed draws
// (QuestionGenerationDigit) and the choice of generator (PatternType), in the
// order the quiz screen runs them.

#include <cstdint>

#include "generators/question_state.h"

namespace aptiquiz {

// answer 0, no terms, "If," opening, empty body, input and solution slots.
// The closing line is left alone: the presentation sets it.
void ResetQuestionSlots(QuestionState& q);

// `len` := a draw in [4, 6).
void DrawLen(QuestionState& q, Random& random);

// The six seeds, then `a`, `b` and `number` by the stored question counter.
void QuestionGenerationDigit(QuestionState& q, Random& random, int32_t storedCount);

// Draws n in [min, max), logs "ChoiseType is " + n and runs generator n when
// it exists. Returns n.
int32_t PatternType(QuestionState& q, Random& random, DebugLog& log, int32_t min, int32_t max);

// Reset, len, seeds, then the drawn generator: what the quiz screen does
// before presenting a question.
void PrepareQuestion(QuestionState& q, Random& random, DebugLog& log, int32_t storedCount,
                     int32_t min, int32_t max);

// The same with a given generator instead of a drawn number.
void PrepareQuestionWith(QuestionState& q, Random& random, DebugLog& log, int32_t storedCount,
                         GeneratorFn generator);

}  // namespace aptiquiz
