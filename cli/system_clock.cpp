#include "system_clock.h"

#include <chrono>
#include <ctime>

namespace aptiquiz::cli {

namespace {
constexpr int64_t kUnixEpochTicks = 116444736000000000;  // 1970-01-01 as a file time
}  // namespace

int64_t SystemClock::NowUtc() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return kUnixEpochTicks + ticks;
}

int64_t SystemClock::UtcOffset(int64_t utc) const {
    const auto seconds = static_cast<std::time_t>((utc - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace aptiquiz::cli
