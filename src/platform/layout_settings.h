#pragma once
// Tunable values a screen's layout may override (the gift period, the store
// links), read with our defaults when the layout does not set them.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/layout.h"

namespace aptiquiz {

// The app's page, shared with the score and opened by "rate the game".
inline constexpr std::string_view kStoreLinkSetting = "storeLink";  // result screen
inline constexpr std::string_view kStorePageSetting = "storePage";  // main menu
inline constexpr std::string_view kDefaultStoreLink = "https://aptiquiz.app/";
// How many of a paper's questions the exam screen prepares a frame (0, the
// default: all of them as the paper opens).
inline constexpr std::string_view kQuestionsPerFrameSetting = "questionsPerFrame";  // exam screen

// The layout's value when it is a whole decimal in [lowest, highest];
// otherwise (missing, malformed, out of range) the fallback.
int32_t IntSetting(const Layout& layout, std::string_view name, int32_t fallback,
                   int32_t lowest = INT32_MIN, int32_t highest = INT32_MAX);
// The layout's text, or the fallback when it is missing or empty.
std::string TextSetting(const Layout& layout, std::string_view name, std::string_view fallback);

}  // namespace aptiquiz
