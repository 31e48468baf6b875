/*
 * Checks how request paths are turned into files below a served root, including folder redirects,
 * gzip copies and content types. The fixture builds a real tree with a file outside the root and
 * links leading both out and back in, so the tests exercise the file system and not just string
 * handling. Expected results are full canonical paths; a refusal is an empty result.
 */
#include "static_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace aptiquiz::cli {
namespace {

class StaticFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh folder of its own, so runs side by side never share one.
        std::string folder = (std::filesystem::temp_directory_path() / "aptiquiz-static-XXXXXX");
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        // The temporary directory may itself be reached through a link. Resolving it here lets the
        // expected paths be compared directly with resolved ones.
        base = std::filesystem::canonical(folder);
        root = base / "root";
        std::filesystem::create_directories(root / "icons");
        Write(root / "index.html");
        Write(root / "icons" / "icon.png");
        Write(base / "secret.txt");
        // The target exists and is readable, so a refusal of this link comes from where it leads,
        // not from a missing file.
        std::filesystem::create_symlink(base / "secret.txt", root / "link.txt");
        // A folder that leads out, and one that leads back in.
        std::filesystem::create_directory_symlink(base, root / "out");
        std::filesystem::create_directory_symlink(root / "icons", root / "pictures");
    }
    // remove_all deletes links without following them, so the link back to base causes no loop.
    void TearDown() override { std::filesystem::remove_all(base); }
    static void Write(const std::filesystem::path& path) { std::ofstream(path) << "x"; }
    std::filesystem::path base, root;
};

TEST_F(StaticFilesTest, ServesFilesUnderTheRoot) {
    EXPECT_EQ(ResolveUnderRoot(root, "/"), root / "index.html");
    EXPECT_EQ(ResolveUnderRoot(root, "/icons/icon.png"), root / "icons" / "icon.png");
    EXPECT_EQ(ResolveUnderRoot(root, "//icons//icon.png"), root / "icons" / "icon.png");
    // Through a link that stays inside: the file it leads to.
    EXPECT_EQ(ResolveUnderRoot(root, "/pictures/icon.png"), root / "icons" / "icon.png");
}

TEST_F(StaticFilesTest, AFolderNeedsItsSlashAndAFileMustNotHaveOne) {
    // SetUp gives icons no index page, so this test adds the one that "/icons/" resolves to.
    Write(root / "icons" / "index.html");
    EXPECT_EQ(ResolveUnderRoot(root, "/icons/"), root / "icons" / "index.html");
    EXPECT_FALSE(ResolveUnderRoot(root, "/icons"));
    EXPECT_EQ(FolderRedirect(root, "/icons"), "/icons/");
    EXPECT_FALSE(ResolveUnderRoot(root, "/index.html/"));
    EXPECT_FALSE(ResolveUnderRoot(root, "/icons/icon.png/"));
    // No redirect is due when the slash is already there, the path names a file, or nothing
    // exists. "/../root/icons" does reach a real folder, but by climbing out of the root first.
    for (const char* path : {"/icons/", "/index.html", "/", "/../root/icons", "/missing"}) {
        EXPECT_FALSE(FolderRedirect(root, path)) << path;
    }
}

// Some of these never leave the root: "/icons/.." is the root itself and "/icons/./icon.png" an
// existing file, so dot segments are refused wherever they lead. The empty path and "secret.txt"
// lack the leading slash.
TEST_F(StaticFilesTest, RefusesEverythingThatLeavesTheRoot) {
    // Paths arrive decoded, so "%2e%2e" is ".." by now.
    for (const char* path : {"/../secret.txt", "/icons/../../secret.txt", "/icons/..",
                             "/..\\secret.txt", "/link.txt", "/nope.html", "", "secret.txt",
                             "/C:/secret.txt", "/icons/./icon.png", "/out/secret.txt"}) {
        EXPECT_FALSE(ResolveUnderRoot(root, path)) << path;
    }
}

TEST_F(StaticFilesTest, GzipCopyFollowsTheSameRule) {
    const auto& canonical = root;
    Write(root / "index.html.gz");
    // The image itself is inside the root, but its gzip copy links outside, so the copy needs its
    // own check.
    std::filesystem::create_symlink(base / "secret.txt", root / "icons" / "icon.png.gz");
    EXPECT_EQ(GzipCopyUnderRoot(root, canonical / "index.html"), canonical / "index.html.gz");
    EXPECT_FALSE(GzipCopyUnderRoot(root, canonical / "icons" / "icon.png"));
    EXPECT_FALSE(GzipCopyUnderRoot(root, canonical / "missing.js"));
}

TEST_F(StaticFilesTest, ContentTypes) {
    EXPECT_EQ(ContentTypeFor("a.wasm"), "application/wasm");
    EXPECT_EQ(ContentTypeFor("a.js"), "text/javascript; charset=utf-8");
    EXPECT_EQ(ContentTypeFor("a.webmanifest"), "application/manifest+json");
    EXPECT_EQ(ContentTypeFor("screenshot.jpg"), "image/jpeg");
    EXPECT_EQ(ContentTypeFor("a.jpeg"), "image/jpeg");
    EXPECT_EQ(ContentTypeFor("a.bin"), "application/octet-stream");
}

}  // namespace
}  // namespace aptiquiz::cli
