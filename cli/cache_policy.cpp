#include "cache_policy.h"

namespace aptiquiz::cli {

bool IsVersionedName(std::string_view fileName) {
    const size_t extensionDot = fileName.rfind('.');
    if (extensionDot == std::string_view::npos || extensionDot == 0) return false;
    const std::string_view stem = fileName.substr(0, extensionDot);
    const size_t hashDot = stem.rfind('.');
    if (hashDot == std::string_view::npos || hashDot == 0) return false;
    const std::string_view hash = stem.substr(hashDot + 1);
    if (hash.size() < 8) return false;
    for (char c : hash) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string CacheControlFor(std::string_view fileName) {
    if (fileName == "index.html" || fileName == "sw.js" || fileName.ends_with(".webmanifest")) {
        return "no-cache";
    }
    if (IsVersionedName(fileName)) return "public, max-age=31536000, immutable";
    return "public, max-age=3600";
}

}  // namespace aptiquiz::cli
