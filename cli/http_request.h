#pragma once
// Reading one HTTP/1.x request head (request line and header fields) from
// the bytes a connection has received so far.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aptiquiz::cli {

struct HttpRequest {
    std::string method;
    std::string path;      // percent-decoded, without query or fragment
    int minorVersion = 1;  // HTTP/1.0 or HTTP/1.1
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    bool keepAlive = true;
    // A body follows (Content-Length above 0 or Transfer-Encoding): the
    // connection is closed after the answer instead of reading it.
    bool hasBody = false;

    // The first field named `lowerCaseName`, or nothing.
    std::optional<std::string_view> Header(std::string_view lowerCaseName) const;
};

struct RequestLimits {
    size_t maxHeadBytes = 16 * 1024;
    size_t maxHeaderFields = 100;
};

struct RequestParse {
    enum class Outcome { kIncomplete, kComplete, kMalformed };
    Outcome outcome = Outcome::kIncomplete;
    HttpRequest request;  // when complete
    size_t consumed = 0;  // bytes of the head, when complete
    int errorStatus = 0;  // 400, 414, 431 or 505, when malformed
};

// Parses the head at the start of `received`. Empty lines before the
// request line are skipped, bare LF line ends are taken as CRLF.
RequestParse ParseRequestHead(std::string_view received, const RequestLimits& limits = {});

// "%41%2Fb" -> "A/b"; nothing for a broken escape.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace aptiquiz::cli
