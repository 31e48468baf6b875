#pragma once
// The share request the result screen sends: the latest screenshot, taken
// by the quiz screen on every answer submission, with the challenge text.

#include <string>

#include "platform/services.h"

namespace aptiquiz {

// The latest screenshot as a PNG file, the challenge text with the app's
// store link, and the share sheet's title.
ShareRequest ScoreShareRequest(const ShareService& share, const std::string& storeLink);

}  // namespace aptiquiz
