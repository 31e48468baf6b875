#pragma once
// Preparing one question: the slot reset, the size draw, the six seed draws
// and the generator, in the order the quiz screen runs them, and what the
// preparation came to.

#include <cstdint>
#include <string>

#include "generators/question_state.h"

namespace aptiquiz {

// What preparing a question came to. A question given up cannot be asked
// (its settled answer would be 0): the quiz replaces it,
// paying the player for the replacement, and the command line draws again.
struct Preparation {
    int32_t generator = 0;  // the generator number drawn or given
    bool gaveUp = false;
    std::string reason;  // why it was given up; empty when it can be asked
};

// answer 0, no terms, "If," opening, empty body, input and solution slots,
// no stated figures, no chart, and the display flags cleared. The closing line is left alone: the
// presentation sets it.
void ResetQuestionSlots(QuestionState& q);

// `len` := a draw in [4, 6).
void DrawLen(QuestionState& q, Random& random);

// The six seeds, then `a` := first seed, `b` := third seed and the term list
// [a, b]; the other four seeds are drawn (the draw order depends on them) but
// seed nothing. A stored question counter of 10 or more seeds nothing at all.
void DrawSeeds(QuestionState& q, Random& random, int32_t storedCount);

// Draws n in [min, max), logs "ChoiseType is " + n and runs generator n when
// it exists (otherwise the two seeds alone make a pattern question).
Preparation RunDrawnGenerator(QuestionState& q, Random& random, DebugLog& log, int32_t min,
                              int32_t max);

// Runs `generator` (numbered `number` in the catalogue; nothing when it is
// nullptr) on the seeded state.
Preparation RunGenerator(QuestionState& q, Random& random, DebugLog& log, GeneratorFn generator,
                         int32_t number = 0);

// Reset, len, seeds, then the drawn generator: what the quiz screen does
// before presenting a question.
Preparation PrepareDrawnQuestion(QuestionState& q, Random& random, DebugLog& log, int32_t min,
                                 int32_t max);

// The same with a given generator instead of a drawn number.
Preparation PrepareGeneratorQuestion(QuestionState& q, Random& random, DebugLog& log,
                                     GeneratorFn generator, int32_t number = 0);

}  // namespace aptiquiz
