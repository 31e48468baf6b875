#pragma once
// The device's clock. Times are file times: 100-nanosecond ticks since
// 1601-01-01. Utc() is the true instant; local time adds the zone offset.

#include <cstdint>

namespace aptiquiz {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;

class LocalClock {
public:
    virtual ~LocalClock() = default;
    // Now, as a UTC file time.
    virtual int64_t NowUtc() const = 0;
    // The local zone's offset from UTC at that instant, in ticks.
    virtual int64_t UtcOffset(int64_t utc) const = 0;

    int64_t NowLocal() const {
        const int64_t utc = NowUtc();
        return utc + UtcOffset(utc);
    }
    int64_t UtcToLocal(int64_t utc) const { return utc + UtcOffset(utc); }

    // The instant at which the local clock shows `local`. UtcOffset wants an
    // instant, so the offsets are taken a day either side of it (a zone's
    // offset is within 14 hours, and changes at most once in two days), and
    // the one that maps back to `local` wins. When the clocks go back, a
    // local time happens twice: the earlier instant. When they go forward,
    // a skipped local time is read with the old offset, so it lands as far
    // past the change as it was written past it (01:30 becomes 02:30).
    int64_t LocalToUtc(int64_t local) const {
        constexpr int64_t kDay = 24 * 60 * kTicksPerMinute;
        const int64_t before = local - UtcOffset(local - kDay);
        const int64_t after = local - UtcOffset(local + kDay);
        const bool beforeFits = UtcToLocal(before) == local;
        const bool afterFits = UtcToLocal(after) == local;
        if (beforeFits && afterFits) return before < after ? before : after;
        if (afterFits) return after;
        return before;
    }
};

}  // namespace aptiquiz
