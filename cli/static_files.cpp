#include "static_files.h"

#include <sys/stat.h>

#include <cctype>
#include <system_error>
#include <vector>

namespace aptiquiz::cli {

namespace {

bool SafeSegment(std::string_view segment) {
    if (segment == ".." || segment == ".") return false;
    for (char c : segment) {
        if (c == '\\' || c == '\0' || c == ':') return false;
    }
    return true;
}

bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}

// The non-empty segments of an absolute request path, each checked.
std::optional<std::vector<std::string_view>> Segments(std::string_view requestPath) {
    if (requestPath.empty() || requestPath.front() != '/') return std::nullopt;
    std::vector<std::string_view> segments;
    size_t start = 1;
    while (start <= requestPath.size()) {
        const size_t slash = std::min(requestPath.find('/', start), requestPath.size());
        const std::string_view segment = requestPath.substr(start, slash - start);
        if (!segment.empty()) {
            if (!SafeSegment(segment)) return std::nullopt;
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    return segments;
}

std::filesystem::path Join(const std::filesystem::path& root,
                           const std::vector<std::string_view>& segments) {
    std::filesystem::path path = root;
    for (const std::string_view segment : segments) path /= std::string(segment);
    return path;
}

// A decoded segment as it may stand in a Location field: anything but the
// characters a path segment allows unescaped goes out percent-encoded.
void AppendEncoded(std::string_view segment, std::string& out) {
    static constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : segment) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || kAllowed.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
}

}  // namespace

std::optional<std::filesystem::path> ResolveUnderRoot(const std::filesystem::path& root,
                                                      std::string_view requestPath) {
    const auto segments = Segments(requestPath);
    if (!segments) return std::nullopt;
    std::filesystem::path file = Join(root, *segments);
    const bool slashed = requestPath.back() == '/';
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        if (!slashed) return std::nullopt;
        file /= "index.html";
    } else if (slashed) {
        return std::nullopt;  // "/index.html/" names no folder
    }
    return CheckUnderRoot(root, file);
}

std::optional<std::string> FolderRedirect(const std::filesystem::path& root,
                                          std::string_view requestPath) {
    const auto segments = Segments(requestPath);
    if (!segments || segments->empty() || requestPath.back() == '/') return std::nullopt;
    const std::filesystem::path folder = Join(root, *segments);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    // Only where the folder would be served, and built from the checked
    // segments: "//host" can never become a link to another site.
    if (!CheckUnderRoot(root, folder / "index.html")) return std::nullopt;
    std::string location;
    for (const std::string_view segment : *segments) {
        location += '/';
        AppendEncoded(segment, location);
    }
    return location + "/";
}

std::optional<std::filesystem::path> CheckUnderRoot(const std::filesystem::path& root,
                                                    const std::filesystem::path& candidate) {
    // The common case in a few calls: each part below the (canonical) root
    // looked at without following it. No link on the way: the path is
    // already what it resolves to.
    const std::filesystem::path relative = candidate.lexically_relative(root);
    std::filesystem::path walked = root;
    bool linked = relative.empty();
    struct stat status {};
    for (const std::filesystem::path& part : relative) {
        if (part == "." || part == ".." || part.empty()) {
            linked = true;
            break;
        }
        walked /= part;
        if (::lstat(walked.c_str(), &status) != 0) return std::nullopt;
        if (S_ISLNK(status.st_mode)) {
            linked = true;
            break;
        }
    }
    if (!linked) {
        if (!S_ISREG(status.st_mode)) return std::nullopt;
        return candidate;
    }
    std::error_code ec;
    // Resolves symbolic links, so a link pointing out of the root is refused too.
    const std::filesystem::path canonicalFile = std::filesystem::canonical(candidate, ec);
    if (ec || !IsInside(root, canonicalFile)) return std::nullopt;
    if (!std::filesystem::is_regular_file(canonicalFile, ec)) return std::nullopt;
    return canonicalFile;
}

std::optional<std::filesystem::path> CompressedCopyUnderRoot(const std::filesystem::path& root,
                                                             const std::filesystem::path& file,
                                                             std::string_view suffix) {
    return CheckUnderRoot(root, file.string() + std::string(suffix));
}

std::string ContentTypeFor(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".html") return "text/html; charset=utf-8";
    if (extension == ".js" || extension == ".mjs") return "text/javascript; charset=utf-8";
    if (extension == ".wasm") return "application/wasm";
    if (extension == ".css") return "text/css; charset=utf-8";
    if (extension == ".json") return "application/json";
    if (extension == ".webmanifest") return "application/manifest+json";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".svg") return "image/svg+xml";
    if (extension == ".ico") return "image/x-icon";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace aptiquiz::cli
