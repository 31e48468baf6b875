#pragma once
// The answer to a GET or HEAD for a file of the web build: the stored
// Brotli or gzip copy when the client takes it, validators (ETag,
// Last-Modified) and conditional requests, single byte ranges, a redirect
// for a folder named without its "/", caching and security fields. The
// body is the open file, never a copy of it.

#include <filesystem>

#include "http_request.h"
#include "http_response.h"

namespace aptiquiz::cli {

// `root` is canonical (resolved once, when the server starts).
HttpResponse RespondWithFile(const std::filesystem::path& root, const HttpRequest& request);

}  // namespace aptiquiz::cli
