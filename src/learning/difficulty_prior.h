#pragma once
// Where each generator's difficulty starts, before this player's answers
// move it: a built-in prior worked out from the catalogue itself.
//
// How: each generator is run a few times on fixed seeds through a Random
// that notes every draw's range. Its load is the information in its draws
// (the sum of log2 of each range's width: how many different questions the
// generator can ask) plus twice the answer's digits (bigger numbers to work
// with). Loads are turned into z-scores over the whole catalogue. A
// category's prior is the mean z-score of its generators; a generator sits
// at its category's prior plus half its own difference from that mean, so
// the category says most and the draw ranges refine it. Word problems (read
// and set up before any arithmetic) start one step harder than patterns.
// The result is in logits: a new player (skill 0) answers a generator of
// prior p right with chance 1 / (1 + e^p).

#include <cstdint>
#include <span>
#include <vector>

namespace aptiquiz {

inline constexpr double kUnknownDifficulty = 0.0;

// The prior of every catalogue generator, indexed by number (entry 0 and
// the numbers of families not built read kUnknownDifficulty): the table in
// difficulty_prior_table.cpp. The browser's game module runs no generator
// of its own, and working them out there would cost some 500 questions at
// first use, so the table is the priors worked out once, and a test checks
// it against WorkOutDifficultyPriors (and prints the table anew when a
// generator changes).
std::span<const double> DifficultyPriors();

// The priors worked out from the catalogue as described above.
std::vector<double> WorkOutDifficultyPriors();

// The prior of one generator; kUnknownDifficulty outside the catalogue.
double DifficultyPrior(int32_t generator);

}  // namespace aptiquiz
