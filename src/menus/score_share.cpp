#include "menus/score_share.h"

namespace aptiquiz {

std::string ScreenshotPath(const ShareService& share) {
    std::string folder = share.PersistentDataPath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + kScreenshotFile;
}

void TakeShareScreenshot(ShareService& share, DebugLog& log) {
    const std::string path = ScreenshotPath(share);
    log.Write("ScreenshotPath is " + path);
    share.CaptureScreenshot(path);
}

ShareRequest ScoreShareRequest(const ShareService& share, const std::string& storeLink) {
    return ShareRequest{"file://" + ScreenshotPath(share), "image/png",
                        "Can you beat my score!!!  " + storeLink, "Share Via"};
}

}  // namespace aptiquiz
