#pragma once
// Whole local days, for schedules that count days as the player lives them.

#include <cstdint>

#include "platform/clock.h"

namespace aptiquiz {

inline constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

// The local day (days since the clock's epoch) of a UTC file time.
int64_t LocalDayOf(int64_t utc, const LocalClock& clock);
// Today, by `clock`.
int64_t Today(const LocalClock& clock);

}  // namespace aptiquiz
