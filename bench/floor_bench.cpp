#include "floor_bench.h"

#include <string>

#include "platform/random.h"

namespace aptiquiz::bench {

void QuestionFloor(benchmark::State& state) {
    MersenneRandom mersenne(2026);
    // Through the base class, as generators draw, so the call stays virtual.
    Random* random = &mersenne;
    benchmark::DoNotOptimize(random);
    for (auto _ : state) {
        std::string text;
        text.reserve(320);
        for (int draw = 0; draw < 10; ++draw) {
            // 30 bytes of words and a two-digit number: 300 bytes in all.
            text += "The value of this draw is ";
            text += std::to_string(random->Range(10, 100));
            text += ". ";
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace aptiquiz::bench
