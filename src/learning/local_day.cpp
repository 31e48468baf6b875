#include "learning/local_day.h"

namespace aptiquiz {

namespace {
// Floor division keeps days apart on both sides of the epoch.
int64_t DayOfLocal(int64_t local) {
    int64_t day = local / kTicksPerDay;
    if (local % kTicksPerDay < 0) --day;
    return day;
}
}  // namespace

int64_t LocalDayOf(int64_t utc, const LocalClock& clock) {
    return DayOfLocal(clock.UtcToLocal(utc));
}

int64_t Today(const LocalClock& clock) {
    return DayOfLocal(clock.NowLocal());
}

}  // namespace aptiquiz
