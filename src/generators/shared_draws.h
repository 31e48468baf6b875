#pragma once
// Routines several generator families share, and the give-up rule: a
// generator that cannot state a correct, whole, positive answer for its draws
// stops at once and leaves `answer` at 0 (and, for patterns, no terms), so the
// presentation replaces the question.

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "generators/question_state.h"
#include "platform/checked_math.h"

namespace aptiquiz {

// A value drawn in [2, hi) and made even by adding its remainder modulo 2.
int32_t EvenDraw(Random& random, int32_t hi);

// The least common multiple of the counts, found by testing every integer
// from `start` upward until all counts divide it, up to the product of the
// counts. Nothing when a count is not positive or no multiple is found in
// 32 bits.
std::optional<int32_t> CommonMultipleSearch(int32_t start, std::initializer_list<int32_t> counts);

// Marks the question as not askable: answer 0 and no terms.
void GiveUp(QuestionState& q);

// A word problem is shown whole: no terms, no "If," opening, and the flag
// that selects the word-problem display.
void BeginWordProblem(QuestionState& q);

}  // namespace aptiquiz
