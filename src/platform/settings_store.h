#pragma once
// The persistent key-value store. Values are kept as text; an integer read
// whose stored text is not a 32-bit decimal returns its default.
//
// A counter that another tab or process of the same player may change at
// the same time (coins) is changed with AddInt, never read, added to and
// written back: a total kept in memory would overwrite the other's change.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_text.h"

namespace aptiquiz {

// How a stored integer reads: its default, and the values it can mean (a
// value outside them reads as the default).
struct IntBounds {
    int32_t fallback = 0;
    int32_t lowest = INT32_MIN;
    int32_t highest = INT32_MAX;
};

// `stored` read within `bounds`, plus `delta`, kept within them.
int32_t BoundedSum(const std::optional<std::string>& stored, int32_t delta,
                   const IntBounds& bounds);

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, const std::string& value) = 0;
    virtual void DeleteAll() = 0;

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const {
        const std::optional<std::string> text = Get(key);
        if (!text) return fallback;
        return ParseInt(*text).value_or(fallback);
    }
    void SetInt(std::string_view key, int32_t value) { Set(key, IntText(value)); }
    std::string GetString(std::string_view key, const std::string& fallback = "") const {
        return Get(key).value_or(fallback);
    }
    void SetString(std::string_view key, const std::string& value) { Set(key, value); }
    bool HasKey(std::string_view key) const { return Get(key).has_value(); }

    // Adds `delta` to the integer under `key` as it is stored now, and
    // returns what was stored. A store that another writer shares makes
    // the read and the write one step; one only this process writes needs
    // no more than this.
    virtual int32_t AddInt(std::string_view key, int32_t delta, const IntBounds& bounds) {
        const int32_t sum = BoundedSum(Get(key), delta, bounds);
        SetInt(key, sum);
        return sum;
    }
};

}  // namespace aptiquiz
