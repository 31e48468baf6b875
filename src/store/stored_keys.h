#pragma once
// The stored keys that carry progress between screens, with their defaults,
// and typed access to them.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/settings_store.h"

namespace aptiquiz {

struct IntKey {
    std::string_view name;
    int32_t fallback;
    int32_t Read(const SettingsStore& store) const { return store.GetInt(name, fallback); }
    void Write(SettingsStore& store, int32_t value) const { store.SetInt(name, value); }
};

namespace keys {
inline constexpr IntKey kPoints{"points", 0};          // coin balance
inline constexpr IntKey kScore{"Score", 0};            // score of the stage just played
inline constexpr IntKey kCount{"count", 0};            // question counter seen by the seeding
inline constexpr IntKey kMin{"min", 0};                // first generator number drawn
inline constexpr IntKey kMax{"max", 0};                // one past the last
inline constexpr IntKey kClickReward{"ClickReward", 0};  // main-menu video bonus taken
inline constexpr IntKey kGameSound{"GameSound", 1};
inline constexpr IntKey kGameVibration{"GameVibration", 1};
inline constexpr std::string_view kLastBonusTime = "LastBonusTime";
inline constexpr int kUnlockKeyCount = 11;  // "unlock0" to "unlock10"
}  // namespace keys

// "unlock0" to "unlock10"; index 0 is Pattern, 8 is Ratio.
IntKey UnlockKey(int index);

// The next gift time, as local file time. Stored as the decimal text of the
// UTC file time; a missing or unparsable value reads as now.
int64_t ReadLastBonusTime(const SettingsStore& store, const LocalClock& clock);
void WriteLastBonusTime(SettingsStore& store, const LocalClock& clock, int64_t local);

// A maintenance component for resetting a test device: while it is on a
// screen it deletes every key, every frame.
class Scheduler;
class Delete_PlayerPref {
public:
    Delete_PlayerPref(Scheduler& scheduler, SettingsStore& store);
};

}  // namespace aptiquiz
