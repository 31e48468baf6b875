/*
 * Joins folder and file name, adding a slash where needed; an empty folder gives the bare name.
 */
#include "platform/screenshot.h"

namespace aptiquiz {

std::string ScreenshotPath(const ShareService& share) {
    std::string folder = share.PersistentDataPath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + kScreenshotFile;
}

}  // namespace aptiquiz
