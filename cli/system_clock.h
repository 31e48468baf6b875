#pragma once
// The machine's clock and time zone, as the game's LocalClock.

#include "platform/clock.h"

namespace aptiquiz::cli {

class SystemClock final : public LocalClock {
public:
    int64_t NowUtc() const override;
    // The zone's offset at that instant (daylight saving included).
    int64_t UtcOffset(int64_t utc) const override;
};

}  // namespace aptiquiz::cli
