#include "platform/settings_store.h"

#include <algorithm>

namespace aptiquiz {

int32_t BoundedSum(const std::optional<std::string>& stored, int32_t delta,
                   const IntBounds& bounds) {
    int64_t value = bounds.fallback;
    if (stored) value = ParseInt(*stored).value_or(bounds.fallback);
    if (value < bounds.lowest || value > bounds.highest) value = bounds.fallback;
    return static_cast<int32_t>(std::clamp<int64_t>(value + delta, bounds.lowest, bounds.highest));
}

}  // namespace aptiquiz
