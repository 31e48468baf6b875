#include "generators/stage_draws.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace aptiquiz {

const Category* DrawOpenCategory(std::span<const Category* const> open, Random& random) {
    if (open.empty()) return nullptr;
    const int32_t count =
        static_cast<int32_t>(std::min<size_t>(open.size(), std::numeric_limits<int32_t>::max()));
    const int32_t index = random.Range(0, count);
    return open[static_cast<size_t>(std::clamp(index, 0, count - 1))];
}

int32_t DrawWeightedGenerator(std::span<const WeightedGenerator> weighted, Random& random) {
    constexpr int64_t kLargestSum = std::numeric_limits<int32_t>::max();
    int64_t sum = 0;
    for (const WeightedGenerator& entry : weighted) {
        if (entry.weight > 0) sum = std::min(sum + entry.weight, kLargestSum);
    }
    if (sum == 0) return 0;
    int64_t unit = random.Range(0, static_cast<int32_t>(sum));
    for (const WeightedGenerator& entry : weighted) {
        if (entry.weight <= 0) continue;
        if (unit < entry.weight) return entry.generator;
        unit -= entry.weight;
    }
    return 0;  // not reached: the draw lies below the sum of the weights
}

}  // namespace aptiquiz
