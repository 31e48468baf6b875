#include "file_response.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <optional>

#include "cache_policy.h"
#include "encoding_negotiation.h"
#include "http_date.h"
#include "security_headers.h"
#include "static_files.h"

namespace aptiquiz::cli {

namespace {

struct LoadedFile {
    std::string content;
    std::time_t modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
};

// Reads through one descriptor, so the size and time describe the bytes read.
std::optional<LoadedFile> Load(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    LoadedFile file;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (ok) {
        file.modifiedSeconds = status.st_mtim.tv_sec;
        file.modifiedNanoseconds = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec;
        file.content.resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        while (ok && done < file.content.size()) {
            const ssize_t got = ::read(fd, file.content.data() + done, file.content.size() - done);
            if (got < 0 && errno == EINTR) continue;
            ok = got > 0;
            if (ok) done += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return file;
}

std::string EntityTag(const LoadedFile& file, bool gzip) {
    char tag[64];
    std::snprintf(tag, sizeof tag, "\"%zx-%llx%s\"", file.content.size(),
                  static_cast<unsigned long long>(file.modifiedNanoseconds), gzip ? "-gz" : "");
    return tag;
}

// If-None-Match: a list of tags or "*"; weak tags match by their opaque part.
bool MatchesAnyTag(std::string_view list, std::string_view tag) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view candidate = list.substr(0, comma);
        while (!candidate.empty() && candidate.front() == ' ') candidate.remove_prefix(1);
        while (!candidate.empty() && candidate.back() == ' ') candidate.remove_suffix(1);
        if (candidate.starts_with("W/")) candidate.remove_prefix(2);
        if (candidate == "*" || candidate == tag) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

bool NotModified(const HttpRequest& request, std::string_view tag, std::time_t modified) {
    if (const auto ifNoneMatch = request.Header("if-none-match")) {
        return MatchesAnyTag(*ifNoneMatch, tag);
    }
    if (const auto ifModifiedSince = request.Header("if-modified-since")) {
        const std::optional<std::time_t> since = ParseHttpDate(*ifModifiedSince);
        return since && modified <= *since;
    }
    return false;
}

struct ByteRange {
    size_t first = 0, last = 0;
};

std::optional<size_t> ParseCount(std::string_view text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<size_t>(c - '0');
    }
    return value;
}

enum class RangeOutcome { kWholeFile, kPart, kUnsatisfiable };

// One "bytes=" range. A malformed field or a list of ranges is answered
// with the whole file, which a server may always do.
RangeOutcome ReadRange(std::string_view field, size_t length, ByteRange& range) {
    if (!field.starts_with("bytes=")) return RangeOutcome::kWholeFile;
    field.remove_prefix(6);
    if (field.find(',') != std::string_view::npos) return RangeOutcome::kWholeFile;
    const size_t dash = field.find('-');
    if (dash == std::string_view::npos) return RangeOutcome::kWholeFile;
    const std::optional<size_t> first = ParseCount(field.substr(0, dash));
    const std::optional<size_t> last = ParseCount(field.substr(dash + 1));
    if (!first) {
        if (!last) return RangeOutcome::kWholeFile;
        if (*last == 0 || length == 0) return RangeOutcome::kUnsatisfiable;
        range = {length - std::min(*last, length), length - 1};
        return RangeOutcome::kPart;
    }
    if (dash + 1 < field.size() && (!last || *last < *first)) return RangeOutcome::kWholeFile;
    if (*first >= length) return RangeOutcome::kUnsatisfiable;
    range = {*first, last ? std::min(*last, length - 1) : length - 1};
    return RangeOutcome::kPart;
}

// If-Range: the range applies only to the representation it names.
bool RangeStillApplies(const HttpRequest& request, std::string_view tag,
                       std::string_view lastModified) {
    const auto ifRange = request.Header("if-range");
    if (!ifRange) return true;
    if (ifRange->starts_with("\"")) return *ifRange == tag;
    return *ifRange == lastModified;
}

}  // namespace

HttpResponse RespondWithFile(const std::filesystem::path& root, const HttpRequest& request) {
    if (request.method != "GET" && request.method != "HEAD") {
        HttpResponse response = TextResponse(405, "Method not allowed");
        response.SetHeader("Allow", "GET, HEAD");
        AddSecurityHeaders(response);
        return response;
    }
    const std::optional<std::filesystem::path> file = ResolveUnderRoot(root, request.path);
    std::optional<std::filesystem::path> sent = file;
    bool gzip = false;
    if (file && PrefersGzip(request.Header("accept-encoding").value_or(""))) {
        // The copy actually sent passes the same root and link check as the file.
        if (const auto copy = GzipCopyUnderRoot(root, *file)) {
            sent = copy;
            gzip = true;
        }
    }
    std::optional<LoadedFile> loaded;
    if (sent) loaded = Load(*sent);
    if (!loaded) {
        HttpResponse response = TextResponse(404, "Not found");
        AddSecurityHeaders(response);
        return response;
    }

    HttpResponse response;
    response.omitBody = request.method == "HEAD";
    response.SetHeader("Content-Type", ContentTypeFor(*file));
    if (gzip) response.SetHeader("Content-Encoding", "gzip");
    response.SetHeader("Vary", "Accept-Encoding");
    response.SetHeader("Cache-Control", CacheControlFor(file->filename().string()));
    const std::string tag = EntityTag(*loaded, gzip);
    const std::string lastModified = FormatHttpDate(loaded->modifiedSeconds);
    response.SetHeader("ETag", tag);
    response.SetHeader("Last-Modified", lastModified);
    response.SetHeader("Accept-Ranges", "bytes");
    AddSecurityHeaders(response);
    if (NotModified(request, tag, loaded->modifiedSeconds)) {
        response.status = 304;
        return response;
    }

    const size_t length = loaded->content.size();
    ByteRange range;
    const auto rangeField = request.Header("range");
    const RangeOutcome outcome = rangeField && RangeStillApplies(request, tag, lastModified)
                                     ? ReadRange(*rangeField, length, range)
                                     : RangeOutcome::kWholeFile;
    if (outcome == RangeOutcome::kUnsatisfiable) {
        response.status = 416;
        response.SetHeader("Content-Range", "bytes */" + std::to_string(length));
        response.SetHeader("Content-Type", "text/plain; charset=utf-8");
        response.RemoveHeader("Content-Encoding");
        return response;
    }
    if (outcome == RangeOutcome::kPart) {
        response.status = 206;
        response.SetHeader("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                                std::to_string(range.last) + "/" +
                                                std::to_string(length));
        response.body = loaded->content.substr(range.first, range.last - range.first + 1);
        return response;
    }
    response.body = std::move(loaded->content);
    return response;
}

}  // namespace aptiquiz::cli
