#include "store/stored_keys.h"

#include <algorithm>
#include <array>

#include "platform/number_text.h"

namespace aptiquiz {

IntKey UnlockKey(int index) {
    static const std::array<std::string, keys::kUnlockKeyCount> names = [] {
        std::array<std::string, keys::kUnlockKeyCount> built;
        for (int i = 0; i < keys::kUnlockKeyCount; ++i) built[i] = "unlock" + std::to_string(i);
        return built;
    }();
    if (index < 0 || index >= keys::kUnlockKeyCount) return IntKey{"unlock-invalid", 0};
    return IntKey{names[static_cast<size_t>(index)], 0};
}

int64_t ReadLastBonusTime(const SettingsStore& store, const LocalClock& clock) {
    const std::optional<std::string> text = store.Get(keys::kLastBonusTime);
    const std::optional<int64_t> utc = text ? ParseInt64(*text) : std::nullopt;
    // Beyond 9999-12-31 is no date a clock can reach: a damaged value, read as now.
    if (!utc || *utc < 0 || *utc > kClockEndFileTime) return clock.NowLocal();
    return clock.UtcToLocal(*utc);
}

void WriteLastBonusTime(SettingsStore& store, const LocalClock& clock, int64_t local) {
    // Stored past the clock's end, the time would read back as now and pay
    // again at once; the end itself is a time no gift follows.
    const int64_t utc = std::min(clock.LocalToUtc(local), kClockEndFileTime);
    store.Set(keys::kLastBonusTime, std::to_string(utc));
}

bool NextGiftIsPastTheClock(const SettingsStore& store) {
    const std::optional<std::string> text = store.Get(keys::kLastBonusTime);
    const std::optional<int64_t> utc = text ? ParseInt64(*text) : std::nullopt;
    return utc && *utc == kClockEndFileTime;
}

}  // namespace aptiquiz
