#pragma once
// Choosing between a file and its stored gzip copy from a request's
// Accept-Encoding header, q-values included.

#include <string_view>

namespace aptiquiz::cli {

// True when the client takes gzip at all (q above 0, named or through "*")
// and likes it at least as well as the uncompressed file. A client that
// refuses both still gets the plain file: identity is the fallback.
bool PrefersGzip(std::string_view acceptEncoding);

}  // namespace aptiquiz::cli
