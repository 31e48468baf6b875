#include "store/stored_keys.h"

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
    constexpr int64_t kLatestFileTime = 2650467743999999999;
    if (!utc || *utc < 0 || *utc > kLatestFileTime) return clock.NowLocal();
    return clock.UtcToLocal(*utc);
}

void WriteLastBonusTime(SettingsStore& store, const LocalClock& clock, int64_t local) {
    store.Set(keys::kLastBonusTime, std::to_string(clock.LocalToUtc(local)));
}

}  // namespace aptiquiz
