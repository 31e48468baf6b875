#pragma once
// The screenshot the result screen shares, and the share request built
// from it. The quiz screen takes a new screenshot on every answer
// submission, so the shared picture shows the last submitted answer.

#include <string>

#include "platform/services.h"

namespace aptiquiz {

inline constexpr const char* kScreenshotFile = "screenshot.png";

// The app's persistent data folder joined with "screenshot.png".
std::string ScreenshotPath(const ShareService& share);

// Captures the screen into ScreenshotPath, replacing the previous picture,
// and logs "ScreenshotPath is " + the path.
void TakeShareScreenshot(ShareService& share, DebugLog& log);

// The latest screenshot as a PNG file, the challenge text with the app's
// store link, and the share sheet's title.
ShareRequest ScoreShareRequest(const ShareService& share, const std::string& storeLink);

}  // namespace aptiquiz
