#pragma once
// The persistent key-value store. Values are kept as text; an integer read
// whose stored text is not a 32-bit decimal returns its default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_text.h"

namespace aptiquiz {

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
};

}  // namespace aptiquiz
