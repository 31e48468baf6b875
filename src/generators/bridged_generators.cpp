/*
 * Keeps one runner for the whole program, null until set; without it RunBridged falls back to
 * BridgedGenerator, which begins the question and at once gives it up.
 */
#include "generators/bridged_generators.h"

#include "generators/shared_draws.h"

namespace aptiquiz {

namespace {
GeneratorRunner runner = nullptr;
}  // namespace

void SetGeneratorRunner(GeneratorRunner given) {
    runner = given;
}

bool HasGeneratorRunner() {
    return runner != nullptr;
}

void RunBridged(int32_t number, QuestionState& q, Random& random, DebugLog& log) {
    if (runner != nullptr) return runner(number, q, random, log);
    BridgedGenerator(q, random, log);
}

void BridgedGenerator(QuestionState& q, Random&, DebugLog&) {
    BeginWordProblem(q);
    GiveUp(q);
}

}  // namespace aptiquiz
