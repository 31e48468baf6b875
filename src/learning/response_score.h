#pragma once
// How one settled question counts as evidence of skill. A question is worth
// a score in [-1, 1] that rewards speed as well as a right answer:
//
//   score = (2 * right - 1) * (1 - t / limit),   t clamped to [0, limit]
//
// A fast right answer scores near 1, a fast wrong one near -1, and anything
// at the limit (a time-out, a slow guess) scores 0. A right answer reached
// with help (the bought choices, or the solution opened first) scores 0: it
// shows the player needed help, no more.
//
// With the player's edge over a generator written d (skill minus
// difficulty, in logits), a player whose scores follow this rule answers
// right with chance 1 / (1 + e^-d) and scores coth(d) - 1/d on average. The
// ratings move by the difference between the score and that expectation.

#include <cstdint>

#include "platform/history.h"

namespace aptiquiz {

// The countdown the timed game gives the generator's questions: 60 s for
// number patterns, 120 s for word problems.
int32_t TimeLimitSeconds(int32_t generator);

// The score of one record, as above.
double ResponseScore(const QuestionRecord& record);
// The score of an answer given after `seconds` against a `limit`.
double ResponseScore(bool right, double seconds, double limit);

// coth(d) - 1/d: the mean score at edge d (d/3 near 0, where the closed form
// loses its digits).
double ExpectedScore(double edge);

// 1 / (1 + e^-d): the chance of a right answer at edge d.
double SuccessChance(double edge);

}  // namespace aptiquiz
