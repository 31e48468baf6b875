#include "platform/layout_settings.h"

#include <optional>

#include "platform/number_text.h"

namespace aptiquiz {

int32_t IntSetting(const Layout& layout, std::string_view name, int32_t fallback, int32_t lowest,
                   int32_t highest) {
    const std::optional<std::string> text = layout.Setting(name);
    const std::optional<int32_t> value = text ? ParseInt(*text) : std::nullopt;
    if (!value || *value < lowest || *value > highest) return fallback;
    return *value;
}

std::string TextSetting(const Layout& layout, std::string_view name, std::string_view fallback) {
    const std::optional<std::string> text = layout.Setting(name);
    if (!text || text->empty()) return std::string(fallback);
    return *text;
}

}  // namespace aptiquiz
