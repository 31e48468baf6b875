#pragma once
// The generators of the newer families (95 to 142) by number, without the
// rest of the catalogue: what the browser's second module is built from.

#include <cstdint>

#include "generators/question_state.h"

namespace aptiquiz {

inline constexpr int32_t kFirstNewerGenerator = 95;
inline constexpr int32_t kLastNewerGenerator = 142;

// Generator `number`, or nullptr outside 95..142.
GeneratorFn NewerGenerator(int32_t number);

}  // namespace aptiquiz
