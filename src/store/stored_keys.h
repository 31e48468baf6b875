#pragma once
// The stored keys that carry progress between screens, with their defaults,
// and typed access to them.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/settings_store.h"

namespace aptiquiz {

// An integer key, its default and the values it can mean. A stored value
// that does not parse, or that lies outside [lowest, highest] (a negative
// coin balance, say), reads as the default: a damaged store never reaches
// a screen as nonsense.
struct IntKey {
    constexpr IntKey(std::string_view keyName, int32_t defaultValue,
                     int32_t lowestValue = INT32_MIN, int32_t highestValue = INT32_MAX)
        : name(keyName), fallback(defaultValue), lowest(lowestValue), highest(highestValue) {}

    std::string_view name;
    int32_t fallback;
    int32_t lowest;
    int32_t highest;

    int32_t Read(const SettingsStore& store) const {
        const int32_t value = store.GetInt(name, fallback);
        return value < lowest || value > highest ? fallback : value;
    }
    void Write(SettingsStore& store, int32_t value) const { store.SetInt(name, value); }
    // Changes the value as stored now by `delta` (see SettingsStore::AddInt),
    // kept within [lowest, highest]; returns the new value.
    int32_t Add(SettingsStore& store, int32_t delta) const {
        return store.AddInt(name, delta, IntBounds{fallback, lowest, highest});
    }
};

namespace keys {

inline constexpr IntKey kPoints{"points", 0, 0};  // coin balance
// The most a stage can score: 10 points for each of up to 1,000 questions.
inline constexpr int32_t kMaxStageScore = 10000;
// The score of the stage just played: any score a plan can give (a longer
// stage scores past 100).
inline constexpr IntKey kScore{"Score", 0, 0, kMaxStageScore};
inline constexpr IntKey kCount{"count", 0};              // question counter seen by the seeding
inline constexpr IntKey kMin{"min", 0};                  // first generator number drawn
inline constexpr IntKey kMax{"max", 0};                  // one past the last
inline constexpr IntKey kClickReward{"ClickReward", 0};  // main-menu video bonus taken
inline constexpr IntKey kGameSound{"GameSound", 1};
inline constexpr IntKey kGameVibration{"GameVibration", 1};
// 1: stages run without the countdown (practice mode); any other value: timed.
inline constexpr IntKey kPractice{"Practice", 0};
inline constexpr std::string_view kLastBonusTime = "LastBonusTime";
// "unlock0" to "unlock10" for the nine first categories and the two row
// entries after them; "unlock11" to "unlock16" for the newer six.
inline constexpr int kUnlockKeyCount = 17;
}  // namespace keys

// "unlock0" to "unlock16"; index 0 is Pattern, 8 is Ratio, 11 Interest.
IntKey UnlockKey(int index);

// The last instant a clock can show, 9999-12-31 23:59:59.9999999 UTC.
inline constexpr int64_t kClockEndFileTime = 2650467743999999999;

// The next gift time, as local file time. Stored as the decimal text of the
// UTC file time; a missing or unparsable value, or one outside the years a
// clock can show (before 1601, after 9999), reads as now. A time past the
// clock's end is stored as the end itself.
int64_t ReadLastBonusTime(const SettingsStore& store, const LocalClock& clock);
void WriteLastBonusTime(SettingsStore& store, const LocalClock& clock, int64_t local);
// True when the stored next gift time is the clock's end: no later gift can
// ever come.
bool NextGiftIsPastTheClock(const SettingsStore& store);

}  // namespace aptiquiz
