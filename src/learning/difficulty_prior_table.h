#pragma once
// The difficulty priors worked out once (difficulty_prior.h says how and why).

#include <span>

namespace aptiquiz {

std::span<const double> BuiltInDifficultyPriors();

}  // namespace aptiquiz
