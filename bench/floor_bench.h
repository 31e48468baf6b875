#pragma once
// The floor of a question: what any question costs at the least.

#include <benchmark/benchmark.h>

namespace aptiquiz::bench {

inline constexpr const char* kFloorName = "Floor";

// Ten draws through the game's own mapping and 300 bytes of text, the drawn
// numbers included, appended to a fresh string with room reserved: the least
// a generator does to draw and write a question.
void QuestionFloor(benchmark::State& state);

}  // namespace aptiquiz::bench
