#pragma once
// Resolving a request path to a file under the served root, refusing
// anything that would leave it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace aptiquiz::cli {

// The file a decoded request path names under `root` (index.html for a
// folder), or nothing when the path is malformed, climbs out of the root
// (by "..", an absolute part, a backslash or a symbolic link) or names no
// regular file.
std::optional<std::filesystem::path> ResolveUnderRoot(const std::filesystem::path& root,
                                                      std::string_view requestPath);

// The Content-Type for a file name.
std::string ContentTypeFor(const std::filesystem::path& file);

}  // namespace aptiquiz::cli
