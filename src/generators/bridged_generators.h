#pragma once
// Generators that run outside this program: the browser's game module loads
// the generators as a module of their own after its first screen, and its
// front end hands the catalogue a runner that calls into that module. The
// catalogue's entries there are BridgedGenerator, which RunGenerator runs by
// number through the runner; the page asks for no question before the
// runner is set.

#include <cstdint>

#include "generators/question_state.h"

namespace aptiquiz {

// Runs generator `number` on `q` as the generator itself would, every draw
// through `random`.
using GeneratorRunner = void (*)(int32_t number, QuestionState& q, Random& random, DebugLog& log);

void SetGeneratorRunner(GeneratorRunner runner);
bool HasGeneratorRunner();

// Generator `number` through the runner; without one, the question is
// given up.
void RunBridged(int32_t number, QuestionState& q, Random& random, DebugLog& log);

// The catalogue's mark for a generator that runs through the runner. Called
// as a generator it knows no number, and gives its question up.
void BridgedGenerator(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
