#pragma once
// Resolving a request path to a file under the served root, refusing
// anything that would leave it. `root` is canonical: it is resolved once,
// when the server starts.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace aptiquiz::cli {

// The file a decoded request path names under `root` (index.html for a
// path ending in "/"), or nothing when the path is malformed, climbs out of
// the root (by "..", an absolute part, a backslash or a symbolic link),
// names no regular file, ends in "/" after a file's name, or names a folder
// without the closing "/" (see FolderRedirect).
std::optional<std::filesystem::path> ResolveUnderRoot(const std::filesystem::path& root,
                                                      std::string_view requestPath);

// For a path naming a served folder without its closing "/" ("/sub"), the
// path to send the client to instead ("/sub/"), so that the page's relative
// links resolve inside the folder. Nothing for any other path.
std::optional<std::string> FolderRedirect(const std::filesystem::path& root,
                                          std::string_view requestPath);

// `candidate` resolved through every symbolic link, when the result is a
// regular file inside `root`; nothing otherwise. Every file sent passes this.
std::optional<std::filesystem::path> CheckUnderRoot(const std::filesystem::path& root,
                                                    const std::filesystem::path& candidate);

// A stored compressed copy of `file` (FILE.gz, FILE.br beside it), under
// the same rule.
std::optional<std::filesystem::path> CompressedCopyUnderRoot(const std::filesystem::path& root,
                                                             const std::filesystem::path& file,
                                                             std::string_view suffix);
inline std::optional<std::filesystem::path> GzipCopyUnderRoot(const std::filesystem::path& root,
                                                              const std::filesystem::path& file) {
    return CompressedCopyUnderRoot(root, file, ".gz");
}

// The Content-Type for a file name.
std::string ContentTypeFor(const std::filesystem::path& file);

}  // namespace aptiquiz::cli
