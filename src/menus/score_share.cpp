#include "menus/score_share.h"

#include "platform/screenshot.h"

namespace aptiquiz {

ShareRequest ScoreShareRequest(const ShareService& share, const std::string& storeLink) {
    return ShareRequest{"file://" + ScreenshotPath(share), "image/png",
                        "Can you beat my score!!!  " + storeLink, "Share Via"};
}

}  // namespace aptiquiz
