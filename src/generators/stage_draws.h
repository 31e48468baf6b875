#pragma once
// The draws that choose where a question comes from when a stage is not one
// category: a random category among the open ones (a mixed stage), or a
// generator by weight (a focus stage). Each is one draw, made before the
// question's own draws and not part of them: replaying a question through
// its generator needs only what comes after.

#include <cstdint>
#include <span>

#include "generators/catalogue.h"
#include "platform/random.h"

namespace aptiquiz {

// A generator with its weight, for a focus stage.
struct WeightedGenerator {
    int32_t generator = 0;
    int32_t weight = 1;
};

// One of `open`, each as likely as the others: one draw in [0, size).
// nullptr, with no draw, when `open` is empty.
const Category* DrawOpenCategory(std::span<const Category* const> open, Random& random);

// A generator number, each entry as likely as its weight makes it against
// the sum of the weights: one draw in [0, sum). Entries of weight 0 or less
// are never drawn; 0, with no draw, when no entry has a positive weight.
// A sum past the 32-bit limit draws from its first 2^31 - 1 units.
int32_t DrawWeightedGenerator(std::span<const WeightedGenerator> weighted, Random& random);

}  // namespace aptiquiz
