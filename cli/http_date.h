#pragma once
// HTTP dates ("Sun, 06 Nov 1994 08:49:37 GMT") for Last-Modified and
// If-Modified-Since.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace aptiquiz::cli {

std::string FormatHttpDate(std::time_t secondsSinceEpoch);

// Seconds since the epoch for a date in the preferred format; nothing for
// any other text (a request field that cannot be read is ignored).
std::optional<std::time_t> ParseHttpDate(std::string_view text);

}  // namespace aptiquiz::cli
