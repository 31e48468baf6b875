#pragma once
// The one screenshot the game keeps for sharing: "screenshot.png" in the
// app's persistent data folder, replaced on every answer submission.

#include <string>

#include "platform/services.h"

namespace aptiquiz {

inline constexpr const char* kScreenshotFile = "screenshot.png";

// The app's persistent data folder joined with "screenshot.png".
std::string ScreenshotPath(const ShareService& share);

}  // namespace aptiquiz
