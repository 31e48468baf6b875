#pragma once
// One request as the file handler sees it: the connection layer has read
// and checked the head, decoded the path and dropped the query.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aptiquiz::cli {

struct HttpRequest {
    std::string method;
    std::string path;  // percent-decoded, without query or fragment
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case

    // The first field named `lowerCaseName`, or nothing.
    std::optional<std::string_view> Header(std::string_view lowerCaseName) const;
};

// "%41%2Fb" -> "A/b"; nothing for a broken escape.
std::optional<std::string> PercentDecode(std::string_view text);

// The path of a request target: "/a" of "/a?b=1#c" and of "http://host/a".
std::string_view TargetPath(std::string_view target);

}  // namespace aptiquiz::cli
