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
    UniqueFd fd;
    uint64_t size = 0;
    std::time_t modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
};

// Opens the file and describes it through the same descriptor, so the size
// and time describe the bytes that will be sent. Nothing is read here: the
// bytes go out from the kernel.
std::optional<LoadedFile> Load(const std::filesystem::path& path) {
    LoadedFile file;
    file.fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd.Get() < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(file.fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    file.size = static_cast<uint64_t>(status.st_size);
    file.modifiedSeconds = status.st_mtim.tv_sec;
    file.modifiedNanoseconds = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec;
    return file;
}

// Each stored copy is a representation of its own, with a tag of its own.
std::string EntityTag(const LoadedFile& file, std::string_view suffix) {
    char tag[80];
    std::snprintf(tag, sizeof tag, "\"%llx-%llx%.*s\"", static_cast<unsigned long long>(file.size),
                  static_cast<unsigned long long>(file.modifiedNanoseconds),
                  static_cast<int>(suffix.size()), suffix.data());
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
        // A date still to come says nothing about this copy: a client's
        // clock set ahead must not keep it on an old file.
        const std::optional<std::time_t> since = ParseHttpDate(*ifModifiedSince);
        return since && modified <= *since && *since <= std::time(nullptr);
    }
    return false;
}

struct ByteRange {
    uint64_t first = 0, last = 0;
};

std::optional<uint64_t> ParseCount(std::string_view text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

enum class RangeOutcome { kWholeFile, kPart, kUnsatisfiable };

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// One "bytes=" range; spaces around it are allowed, as in any list field.
// A malformed field or a list of ranges is answered with the whole file,
// which a server may always do.
RangeOutcome ReadRange(std::string_view field, uint64_t length, ByteRange& range) {
    if (!field.starts_with("bytes=")) return RangeOutcome::kWholeFile;
    field = TrimSpaces(field.substr(6));
    if (field.find(',') != std::string_view::npos) return RangeOutcome::kWholeFile;
    const size_t dash = field.find('-');
    if (dash == std::string_view::npos) return RangeOutcome::kWholeFile;
    const std::string_view firstText = field.substr(0, dash), lastText = field.substr(dash + 1);
    const std::optional<uint64_t> first = ParseCount(firstText);
    const std::optional<uint64_t> last = ParseCount(lastText);
    if (firstText.empty()) {  // "-N": the last N bytes
        if (!last) return RangeOutcome::kWholeFile;
        if (*last == 0 || length == 0) return RangeOutcome::kUnsatisfiable;
        range = {length - std::min(*last, length), length - 1};
        return RangeOutcome::kPart;
    }
    if (!first || (!lastText.empty() && (!last || *last < *first))) {
        return RangeOutcome::kWholeFile;
    }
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

HttpResponse ErrorResponse(int status, std::string_view text) {
    HttpResponse response = TextResponse(status, text);
    AddSecurityHeaders(response);
    return response;
}

struct ChosenCopy {
    std::filesystem::path path;
    std::string_view coding;  // empty for the file itself
    std::string_view tagSuffix;
};

// The stored copy the client likes best, else the file itself. Every copy
// sent passes the same root and link check as the file.
ChosenCopy ChooseCopy(const std::filesystem::path& root, const std::filesystem::path& file,
                      const HttpRequest& request) {
    for (const ContentCoding coding :
         CodingsByPreference(request.Header("accept-encoding").value_or(""))) {
        const bool brotli = coding == ContentCoding::kBrotli;
        if (auto copy = CompressedCopyUnderRoot(root, file, brotli ? ".br" : ".gz")) {
            return {std::move(*copy), brotli ? "br" : "gzip", brotli ? "-br" : "-gz"};
        }
    }
    return {file, "", ""};
}

HttpResponse NotFound(const std::filesystem::path& root, const HttpRequest& request) {
    if (const auto location = FolderRedirect(root, request.path)) {
        HttpResponse response = ErrorResponse(301, "Moved permanently");
        response.SetHeader("Location", *location);
        return response;
    }
    return ErrorResponse(404, "Not found");
}

}  // namespace

HttpResponse RespondWithFile(const std::filesystem::path& root, const HttpRequest& request) {
    if (request.method != "GET" && request.method != "HEAD") {
        HttpResponse response = ErrorResponse(405, "Method not allowed");
        response.SetHeader("Allow", "GET, HEAD");
        return response;
    }
    const std::optional<std::filesystem::path> file = ResolveUnderRoot(root, request.path);
    if (!file) return NotFound(root, request);
    const ChosenCopy copy = ChooseCopy(root, *file, request);
    std::optional<LoadedFile> loaded = Load(copy.path);
    if (!loaded) return ErrorResponse(404, "Not found");

    HttpResponse response;
    response.SetHeader("Content-Type", ContentTypeFor(*file));
    if (!copy.coding.empty()) response.SetHeader("Content-Encoding", std::string(copy.coding));
    response.SetHeader("Vary", "Accept-Encoding");
    response.SetHeader("Cache-Control", CacheControlFor(file->filename().string()));
    const std::string tag = EntityTag(*loaded, copy.tagSuffix);
    const std::string lastModified = FormatHttpDate(loaded->modifiedSeconds);
    response.SetHeader("ETag", tag);
    response.SetHeader("Last-Modified", lastModified);
    response.SetHeader("Accept-Ranges", "bytes");
    AddSecurityHeaders(response);
    if (NotModified(request, tag, loaded->modifiedSeconds)) {
        response.status = 304;
        return response;
    }

    const uint64_t length = loaded->size;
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
        response.file = FileBody{std::move(loaded->fd), range.first, range.last - range.first + 1};
        return response;
    }
    response.file = FileBody{std::move(loaded->fd), 0, length};
    return response;
}

}  // namespace aptiquiz::cli
