#pragma once
// Choosing between a file and its stored compressed copies (Brotli, gzip)
// from a request's Accept-Encoding header, q-values included.

#include <string_view>
#include <vector>

namespace aptiquiz::cli {

enum class ContentCoding { kBrotli, kGzip };

// The codings the client takes (q above 0, named or through "*") and likes
// at least as well as the uncompressed file, best first; Brotli goes first
// when both are liked equally, being the smaller. A client that refuses
// everything still gets the plain file: identity is the fallback.
std::vector<ContentCoding> CodingsByPreference(std::string_view acceptEncoding);

// Whether gzip is among them.
bool PrefersGzip(std::string_view acceptEncoding);

}  // namespace aptiquiz::cli
