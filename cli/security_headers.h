#pragma once
// The fields every answer of `aptiquiz serve` carries to keep the page from
// being framed, sniffed, fed foreign scripts or leaking where it came from.

#include "http_response.h"

namespace aptiquiz::cli {

// What the game needs and nothing more: its own scripts and styles, the wasm
// module compiled from a fetched buffer, the manifest and service worker,
// data:/blob: pictures for the share card. The page sets custom properties
// in style attributes (the category hues): inline styles are allowed for
// attributes only where the browser knows style-src-elem, everywhere else
// style-src is the fallback.
inline constexpr const char* kContentSecurityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
    "style-src 'self' 'unsafe-inline'; style-src-elem 'self'; "
    "img-src 'self' data: blob:; font-src 'self' data:; connect-src 'self'; "
    "manifest-src 'self'; worker-src 'self'; object-src 'none'; base-uri 'none'; "
    "form-action 'none'; frame-ancestors 'none'";

void AddSecurityHeaders(HttpResponse& response);

}  // namespace aptiquiz::cli
