#include "http_response.h"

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

}  // namespace aptiquiz::cli
