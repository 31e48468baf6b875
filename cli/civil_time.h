#pragma once
// Calendar times written as text, for the scenario runner's clock.
#include <cstdint>
#include <optional>
#include <string_view>

namespace aptiquiz::cli {

// "2026-12-23T10:00:00" (seconds optional) as file-time ticks (100 ns since
// 1601-01-01), or nothing when it is not a valid date and time.
std::optional<int64_t> ParseCivilTime(std::string_view text);

}  // namespace aptiquiz::cli
