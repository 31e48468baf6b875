#pragma once
// The answer to a GET or HEAD for a file of the web build: the stored gzip
// copy when the client takes it, validators (ETag, Last-Modified) and
// conditional requests, single byte ranges, caching and security fields.

#include <filesystem>

#include "http_request.h"
#include "http_response.h"

namespace aptiquiz::cli {

HttpResponse RespondWithFile(const std::filesystem::path& root, const HttpRequest& request);

}  // namespace aptiquiz::cli
