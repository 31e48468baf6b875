#pragma once
// The generator range the next stage draws from: stored "min" and "max",
// read as a pair and written by the category screen, Play and Play again.

#include <cstdint>

#include "platform/settings_store.h"

namespace aptiquiz {

struct GeneratorRange {
    int32_t min = 0;  // first generator number drawn
    int32_t max = 0;  // one past the last
    friend bool operator==(const GeneratorRange&, const GeneratorRange&) = default;
};

// The Pattern category's range, which a stage falls back on.
inline constexpr GeneratorRange kPatternRange{1, 22};

// The stored range, or {0, 0} (nothing chosen) when it is no range of
// generators: empty or reversed ("min" above "max"), or outside 1..94.
GeneratorRange ReadGeneratorRange(const SettingsStore& store);
void WriteGeneratorRange(SettingsStore& store, GeneratorRange range);

// What Play and Play again store before the quiz opens: the stored range
// unchanged when the player has coins and a range; the Pattern range
// otherwise (a fresh install, or a balance of 0).
void StoreRangeForNextStage(SettingsStore& store);

}  // namespace aptiquiz
