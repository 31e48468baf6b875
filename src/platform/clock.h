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
    int64_t LocalToUtc(int64_t local) const { return local - UtcOffset(local); }
    int64_t UtcToLocal(int64_t utc) const { return utc + UtcOffset(utc); }
};

}  // namespace aptiquiz
