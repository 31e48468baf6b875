#include "http_request.h"

#include <algorithm>
#include <cctype>

namespace aptiquiz::cli {

namespace {

using Outcome = RequestParse::Outcome;

RequestParse Malformed(int status) {
    RequestParse parse;
    parse.outcome = Outcome::kMalformed;
    parse.errorStatus = status;
    return parse;
}

bool IsTokenChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Splits the head into lines without their CR LF (or LF).
std::vector<std::string_view> Lines(std::string_view head) {
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        const size_t end = head.find('\n');
        std::string_view line = head.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        head.remove_prefix(end + 1);
    }
    return lines;
}

// The path part of an origin-form ("/a?b") or absolute-form
// ("http://host/a") target, still encoded.
std::optional<std::string_view> TargetPath(std::string_view target) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (target.starts_with(scheme)) {
            const size_t slash = target.find('/', scheme.size());
            target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
        }
    }
    if (target.empty() || target.front() != '/') return std::nullopt;
    return target.substr(0, target.find_first_of("?#"));
}

bool ParseRequestLine(std::string_view line, HttpRequest& request, int& errorStatus) {
    errorStatus = 400;
    const size_t firstSpace = line.find(' ');
    const size_t lastSpace = line.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return false;
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if (!IsToken(method) || target.empty()) return false;
    for (char c : target) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    if (version.size() != 8 || !version.starts_with("HTTP/") || version[6] != '.' ||
        !std::isdigit(static_cast<unsigned char>(version[5])) ||
        !std::isdigit(static_cast<unsigned char>(version[7]))) {
        return false;
    }
    if (version[5] != '1') {
        errorStatus = 505;
        return false;
    }
    const std::optional<std::string_view> encodedPath = TargetPath(target);
    if (!encodedPath) return false;
    std::optional<std::string> path = PercentDecode(*encodedPath);
    if (!path) return false;
    request.method = std::string(method);
    request.path = std::move(*path);
    request.minorVersion = version[7] == '0' ? 0 : 1;
    return true;
}

bool ParseHeaderLine(std::string_view line, HttpRequest& request) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    // No space before the colon and no folded continuation lines: both are
    // ways to make two readers see two different requests.
    const std::string_view name = line.substr(0, colon);
    if (!IsToken(name)) return false;
    const std::string_view value = TrimSpaces(line.substr(colon + 1));
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < ' ' && c != '\t') || byte == 0x7f) return false;
    }
    request.headers.emplace_back(Lower(name), std::string(value));
    return true;
}

bool HasToken(std::string_view list, std::string_view lowerToken) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        if (Lower(TrimSpaces(list.substr(0, comma))) == lowerToken) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

// Framing and persistence from the fields; false when they contradict.
bool ReadFraming(HttpRequest& request) {
    std::optional<std::string> contentLength;
    size_t hosts = 0;
    bool close = false, keepAlive = false;
    for (const auto& [name, value] : request.headers) {
        if (name == "host") ++hosts;
        if (name == "transfer-encoding") request.hasBody = true;
        if (name == "content-length") {
            if (value.empty() || !std::all_of(value.begin(), value.end(),
                                              [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            if (contentLength && *contentLength != value) return false;
            contentLength = value;
            if (value.find_first_not_of('0') != std::string::npos) request.hasBody = true;
        }
        if (name == "connection") {
            close = close || HasToken(value, "close");
            keepAlive = keepAlive || HasToken(value, "keep-alive");
        }
    }
    if (request.minorVersion == 1 && hosts != 1) return false;
    if (hosts > 1) return false;
    request.keepAlive = !close && (request.minorVersion == 1 || keepAlive);
    return true;
}

}  // namespace

std::optional<std::string_view> HttpRequest::Header(std::string_view lowerCaseName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerCaseName) return value;
    }
    return std::nullopt;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const int high = hex(text[i + 1]), low = hex(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

RequestParse ParseRequestHead(std::string_view received, const RequestLimits& limits) {
    size_t start = 0;
    while (start < received.size() && (received[start] == '\r' || received[start] == '\n')) {
        ++start;
        if (start > limits.maxHeadBytes) return Malformed(400);
    }
    const std::string_view rest = received.substr(start);
    size_t end = std::string_view::npos, terminator = 0;
    for (size_t i = rest.find('\n'); i != std::string_view::npos; i = rest.find('\n', i + 1)) {
        if (i + 1 < rest.size() && rest[i + 1] == '\n') {
            end = i, terminator = 2;
            break;
        }
        if (i + 2 < rest.size() && rest[i + 1] == '\r' && rest[i + 2] == '\n') {
            end = i, terminator = 3;
            break;
        }
        if (i > limits.maxHeadBytes) break;
    }
    if (end == std::string_view::npos || end > limits.maxHeadBytes) {
        if (rest.size() <= limits.maxHeadBytes) return {};
        // Still in the request line: the target is what is too long.
        return Malformed(rest.find('\n') == std::string_view::npos ? 414 : 431);
    }
    const std::vector<std::string_view> lines = Lines(rest.substr(0, end));
    if (lines.size() - 1 > limits.maxHeaderFields) return Malformed(431);
    RequestParse parse;
    int errorStatus = 400;
    if (!ParseRequestLine(lines.front(), parse.request, errorStatus)) return Malformed(errorStatus);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!ParseHeaderLine(lines[i], parse.request)) return Malformed(400);
    }
    if (!ReadFraming(parse.request)) return Malformed(400);
    parse.outcome = Outcome::kComplete;
    parse.consumed = start + end + terminator;
    return parse;
}

}  // namespace aptiquiz::cli
