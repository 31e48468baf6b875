#include "http_response.h"

#include <ctime>

#include "http_date.h"

namespace aptiquiz::cli {

void HttpResponse::SetHeader(std::string name, std::string value) {
    for (auto& field : headers) {
        if (field.first == name) {
            field.second = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

void HttpResponse::RemoveHeader(std::string_view name) {
    std::erase_if(headers, [name](const auto& field) { return field.first == name; });
}

std::string_view HttpResponse::Header(std::string_view name) const {
    for (const auto& field : headers) {
        if (field.first == name) return field.second;
    }
    return {};
}

HttpResponse TextResponse(int status, std::string_view text) {
    HttpResponse response;
    response.status = status;
    response.SetHeader("Content-Type", "text/plain; charset=utf-8");
    response.SetHeader("X-Content-Type-Options", "nosniff");
    response.SetHeader("Cache-Control", "no-store");
    response.body = std::string(text) + "\n";
    return response;
}

std::string_view ReasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 206:
            return "Partial Content";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 414:
            return "URI Too Long";
        case 416:
            return "Range Not Satisfiable";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Unknown";
    }
}

std::string SerializeResponse(const HttpResponse& response, bool keepAlive, int minorVersion) {
    const bool bodyless = response.status == 304 || response.status == 204;
    std::string bytes;
    bytes.reserve(256 + 64 * response.headers.size() +
                  (response.omitBody || bodyless ? 0 : response.body.size()));
    bytes += minorVersion == 0 ? "HTTP/1.0 " : "HTTP/1.1 ";
    bytes += std::to_string(response.status);
    bytes += ' ';
    bytes += ReasonPhrase(response.status);
    bytes += "\r\n";
    for (const auto& [name, value] : response.headers) {
        bytes += name;
        bytes += ": ";
        bytes += value;
        bytes += "\r\n";
    }
    bytes += "Date: " + FormatHttpDate(std::time(nullptr)) + "\r\n";
    if (!bodyless) bytes += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    if (!keepAlive) {
        bytes += "Connection: close\r\n";
    } else if (minorVersion == 0) {
        bytes += "Connection: keep-alive\r\n";
    }
    bytes += "\r\n";
    if (!response.omitBody && !bodyless) bytes += response.body;
    return bytes;
}

}  // namespace aptiquiz::cli
