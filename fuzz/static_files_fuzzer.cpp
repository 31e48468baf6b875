// Request paths into the served root: resolving must never leave the root,
// and every file it resolves has a content type.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "fuzz_support.h"
#include "static_files.h"

namespace {

// Removes the served root when the fuzzer exits.
struct RemovedAtExit {
    std::filesystem::path folder;
    ~RemovedAtExit() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// A small served root with a file, a folder with an index and a link out.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("aptiquiz-fuzz-root-" + std::to_string(getpid()));
        static const RemovedAtExit removal{folder};
        std::filesystem::create_directories(folder / "sub");
        std::ofstream(folder / "index.html") << "<p>root</p>";
        std::ofstream(folder / "sub" / "index.html") << "<p>sub</p>";
        std::ofstream(folder / "app.js") << "1";
        std::error_code ignored;
        std::filesystem::create_symlink("/etc/passwd", folder / "sub" / "out.txt", ignored);
        return std::filesystem::canonical(folder);
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view path = aptiquiz::fuzz::AsText(data, size);
    const std::optional<std::filesystem::path> file = aptiquiz::cli::ResolveUnderRoot(Root(), path);
    if (!file) return 0;
    const std::filesystem::path real = std::filesystem::canonical(*file);
    const auto [rootEnd, fileAt] =
        std::mismatch(Root().begin(), Root().end(), real.begin(), real.end());
    if (rootEnd != Root().end()) std::abort();  // resolved outside the root
    if (aptiquiz::cli::ContentTypeFor(*file).empty()) std::abort();
    return 0;
}
