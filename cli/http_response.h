#pragma once
// An HTTP response and its bytes on the wire.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aptiquiz::cli {

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // HEAD: the fields describe the body, which is not sent.
    bool omitBody = false;

    void SetHeader(std::string name, std::string value);
    void RemoveHeader(std::string_view name);
    // The value of a field set here, or empty.
    std::string_view Header(std::string_view name) const;
};

// A short plain-text answer (errors).
HttpResponse TextResponse(int status, std::string_view text);

// Status line, fields, Content-Length, Connection and the body in one buffer,
// so the whole answer leaves in one write.
std::string SerializeResponse(const HttpResponse& response, bool keepAlive, int minorVersion);

std::string_view ReasonPhrase(int status);

}  // namespace aptiquiz::cli
