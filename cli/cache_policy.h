#pragma once
// How long a browser may keep each file of the web build.

#include <string>
#include <string_view>

namespace aptiquiz::cli {

// True for a name that carries its content hash: a dot-separated segment of
// 8 or more lowercase hex digits right before the extension, as in
// "aptiquiz.3f2a9c1d.wasm". Such a file never changes under its name.
bool IsVersionedName(std::string_view fileName);

// The Cache-Control value for a file: immutable for versioned names,
// revalidated for the page, the service worker and the manifest (so a new
// build is picked up), an hour for the rest.
std::string CacheControlFor(std::string_view fileName);

}  // namespace aptiquiz::cli
