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

// `candidate` resolved through every symbolic link, when the result is a
// regular file inside `root`; nothing otherwise. Every file sent passes this.
std::optional<std::filesystem::path> CheckUnderRoot(const std::filesystem::path& root,
                                                    const std::filesystem::path& candidate);

// The stored gzip copy of `file` (FILE.gz beside it), under the same rule.
std::optional<std::filesystem::path> GzipCopyUnderRoot(const std::filesystem::path& root,
                                                       const std::filesystem::path& file);

// The Content-Type for a file name.
std::string ContentTypeFor(const std::filesystem::path& file);

}  // namespace aptiquiz::cli
