#include "static_files.h"

#include <system_error>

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

}  // namespace

std::optional<std::filesystem::path> ResolveUnderRoot(const std::filesystem::path& root,
                                                      std::string_view requestPath) {
    if (requestPath.empty() || requestPath.front() != '/') return std::nullopt;
    std::filesystem::path relative;
    size_t start = 1;
    while (start <= requestPath.size()) {
        const size_t slash = std::min(requestPath.find('/', start), requestPath.size());
        const std::string_view segment = requestPath.substr(start, slash - start);
        if (!segment.empty()) {
            if (!SafeSegment(segment)) return std::nullopt;
            relative /= std::string(segment);
        }
        start = slash + 1;
    }
    std::error_code ec;
    std::filesystem::path file = root / relative;
    if (std::filesystem::is_directory(file, ec)) file /= "index.html";
    return CheckUnderRoot(root, file);
}

std::optional<std::filesystem::path> CheckUnderRoot(const std::filesystem::path& root,
                                                    const std::filesystem::path& candidate) {
    std::error_code ec;
    const std::filesystem::path canonicalRoot = std::filesystem::canonical(root, ec);
    if (ec) return std::nullopt;
    // Resolves symbolic links, so a link pointing out of the root is refused too.
    const std::filesystem::path canonicalFile = std::filesystem::canonical(candidate, ec);
    if (ec || !IsInside(canonicalRoot, canonicalFile)) return std::nullopt;
    if (!std::filesystem::is_regular_file(canonicalFile, ec)) return std::nullopt;
    return canonicalFile;
}

std::optional<std::filesystem::path> GzipCopyUnderRoot(const std::filesystem::path& root,
                                                       const std::filesystem::path& file) {
    return CheckUnderRoot(root, file.string() + ".gz");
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
    if (extension == ".svg") return "image/svg+xml";
    if (extension == ".ico") return "image/x-icon";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace aptiquiz::cli
