#include "file_response.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "http_date.h"

namespace aptiquiz::cli {
namespace {

class FileResponseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh folder of its own, so runs side by side never share one.
        std::string folder = (std::filesystem::temp_directory_path() / "aptiquiz-files-XXXXXX");
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        base = std::filesystem::canonical(folder);
        root = base / "root";
        std::filesystem::create_directories(root / "sub");
        Write(root / "index.html", "<p>page</p>");
        Write(root / "index.html.gz", "GZ-PAGE");
        Write(root / "app.0123abcd.js", "let a;");
        Write(root / "sub" / "a.txt", "plain a");
        Write(root / "sub" / "b.txt", "plain b");
        Write(root / "sub" / "c.txt", "plain c");
        Write(root / "inside.gz", "GZ-INSIDE");
        Write(base / "secret", "SECRET");
        // A copy that leads out of the root, one that stays in, one that is no file.
        std::filesystem::create_symlink(base / "secret", root / "sub" / "a.txt.gz");
        std::filesystem::create_symlink(root / "inside.gz", root / "sub" / "b.txt.gz");
        std::filesystem::create_directory(root / "sub" / "c.txt.gz");
        std::filesystem::create_symlink(base / "secret", root / "leak.txt");
    }
    void TearDown() override { std::filesystem::remove_all(base); }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    HttpResponse Get(const std::string& path,
                     std::vector<std::pair<std::string, std::string>> headers = {},
                     const std::string& method = "GET") const {
        HttpRequest request;
        request.method = method;
        request.path = path;
        request.headers = std::move(headers);
        return RespondWithFile(root, request);
    }
    // What goes out as the body: the text, or the stretch of the open file.
    static std::string Body(const HttpResponse& response) {
        if (!response.file) return response.body;
        std::string bytes(response.file->length, '\0');
        const ssize_t got = ::pread(response.file->fd.Get(), bytes.data(), bytes.size(),
                                    static_cast<off_t>(response.file->offset));
        return got == static_cast<ssize_t>(bytes.size()) ? bytes : "<short read>";
    }
    static size_t CountHeaders(const HttpResponse& response, std::string_view name) {
        size_t count = 0;
        for (const auto& field : response.headers) count += field.first == name;
        return count;
    }
    std::filesystem::path base, root;
};

TEST_F(FileResponseTest, EveryFileSentPassesTheRootAndLinkCheck) {
    const std::vector<std::pair<std::string, std::string>> gzip = {{"accept-encoding", "gzip"}};
    const struct {
        const char* path;
        int status;
        const char* body;
        bool gzipped;
    } cases[] = {
        {"/sub/a.txt", 200, "plain a", false},  // its .gz leads out: the plain file is sent
        {"/sub/a.txt.gz", 404, "Not found\n", false},
        {"/sub/b.txt", 200, "GZ-INSIDE", true},  // a link that stays inside is fine
        {"/sub/c.txt", 200, "plain c", false},   // a folder is no copy
        {"/leak.txt", 404, "Not found\n", false},
        {"/", 200, "GZ-PAGE", true},
    };
    for (const auto& [path, status, body, gzipped] : cases) {
        const HttpResponse response = Get(path, gzip);
        EXPECT_EQ(response.status, status) << path;
        EXPECT_EQ(Body(response), body) << path;
        EXPECT_EQ(response.Header("Content-Encoding"), gzipped ? "gzip" : "") << path;
        EXPECT_EQ(Body(response).find("SECRET"), std::string::npos) << path;
    }
}

TEST_F(FileResponseTest, StoredGzipSentOnceWithVaryAndRefusedAtQZero) {
    const HttpResponse gzipped = Get("/", {{"accept-encoding", "gzip, deflate, br"}});
    EXPECT_EQ(Body(gzipped), "GZ-PAGE");
    EXPECT_EQ(CountHeaders(gzipped, "Content-Encoding"), 1u);
    EXPECT_EQ(gzipped.Header("Content-Encoding"), "gzip");
    EXPECT_EQ(gzipped.Header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(gzipped.Header("Vary"), "Accept-Encoding");

    for (const char* refusal : {"gzip;q=0", "br", ""}) {
        const HttpResponse plain = Get("/", {{"accept-encoding", refusal}});
        EXPECT_EQ(Body(plain), "<p>page</p>") << refusal;
        EXPECT_EQ(CountHeaders(plain, "Content-Encoding"), 0u) << refusal;
        EXPECT_EQ(plain.Header("Vary"), "Accept-Encoding") << refusal;
    }
    // Each encoding is its own representation with its own tag.
    EXPECT_NE(gzipped.Header("ETag"), Get("/").Header("ETag"));
}

TEST_F(FileResponseTest, BrotliBesideGzipBestLikedFirst) {
    Write(root / "index.html.br", "BR-PAGE");
    const struct {
        const char* accept;
        const char* body;
        const char* coding;
    } cases[] = {
        {"gzip, deflate, br", "BR-PAGE", "br"},  // equally liked: the smaller
        {"br;q=0.5, gzip", "GZ-PAGE", "gzip"},
        {"gzip", "GZ-PAGE", "gzip"},
        {"br", "BR-PAGE", "br"},
        {"br;q=0, gzip;q=0", "<p>page</p>", ""},
        {"*", "BR-PAGE", "br"},
    };
    std::set<std::string> tags;
    for (const auto& [accept, body, coding] : cases) {
        const HttpResponse response = Get("/", {{"accept-encoding", accept}});
        EXPECT_EQ(Body(response), body) << accept;
        EXPECT_EQ(response.Header("Content-Encoding"), coding) << accept;
        tags.insert(std::string(response.Header("ETag")));
    }
    EXPECT_EQ(tags.size(), 3u);  // one tag for each representation
    // Only gzip stored for this file: a client that takes both gets gzip.
    std::filesystem::rename(root / "index.html.br", root / "app.0123abcd.js.br");
    EXPECT_EQ(Get("/", {{"accept-encoding", "br, gzip"}}).Header("Content-Encoding"), "gzip");
}

TEST_F(FileResponseTest, FoldersWithoutTheirSlashAreRedirectedFilesWithOneAreNot) {
    std::filesystem::create_directories(root / "games" / "two words");
    Write(root / "games" / "index.html", "games");
    Write(root / "games" / "two words" / "index.html", "spaced");
    const struct {
        const char* path;
        int status;
        const char* location;
        const char* body;
    } cases[] = {
        {"/games", 301, "/games/", "Moved permanently\n"},
        {"/games/", 200, "", "games"},
        {"//games", 301, "/games/", "Moved permanently\n"},  // never "//host": another site
        {"/games/two words", 301, "/games/two%20words/", "Moved permanently\n"},
        {"/sub", 404, "", "Not found\n"},  // a folder with no page is not served either way
        {"/index.html/", 404, "", "Not found\n"},
        {"/sub/a.txt/", 404, "", "Not found\n"},
    };
    for (const auto& [path, status, location, body] : cases) {
        const HttpResponse response = Get(path);
        EXPECT_EQ(response.status, status) << path;
        EXPECT_EQ(response.Header("Location"), location) << path;
        EXPECT_EQ(Body(response), body) << path;
    }
}

TEST_F(FileResponseTest, LargeFileIsSentFromTheDescriptorNotRead) {
    // Sparse: a gigabyte on paper, nothing on disk, and never in memory.
    const uint64_t size = 1ULL << 30;
    Write(root / "big.bin", "");
    std::filesystem::resize_file(root / "big.bin", size);
    const HttpResponse whole = Get("/big.bin");
    ASSERT_TRUE(whole.file);
    EXPECT_TRUE(whole.body.empty());
    EXPECT_EQ(whole.file->offset, 0u);
    EXPECT_EQ(whole.file->length, size);
    const HttpResponse tail = Get("/big.bin", {{"range", "bytes=-10"}});
    ASSERT_TRUE(tail.file);
    EXPECT_EQ(tail.file->offset, size - 10);
    EXPECT_EQ(Body(tail), std::string(10, '\0'));
}

TEST_F(FileResponseTest, ValidatorsAnswerConditionalRequestsWith304) {
    // Modified long ago, so dates after it can still lie in the past.
    const timespec times[2] = {{1577836800, 0}, {1577836800, 0}};  // 2020-01-01
    ASSERT_EQ(::utimensat(AT_FDCWD, (root / "sub" / "a.txt").c_str(), times, 0), 0);
    const HttpResponse first = Get("/sub/a.txt");
    const std::string tag(first.Header("ETag"));
    const std::string modified(first.Header("Last-Modified"));
    ASSERT_FALSE(tag.empty());
    ASSERT_TRUE(ParseHttpDate(modified));
    const std::string later = FormatHttpDate(*ParseHttpDate(modified) + 60);
    const std::string earlier = FormatHttpDate(*ParseHttpDate(modified) - 60);
    const struct {
        std::vector<std::pair<std::string, std::string>> headers;
        int status;
    } cases[] = {
        {{{"if-none-match", tag}}, 304},
        {{{"if-none-match", "\"other\", " + tag}}, 304},
        {{{"if-none-match", "W/" + tag}}, 304},
        {{{"if-none-match", "*"}}, 304},
        {{{"if-none-match", "\"other\""}}, 200},
        {{{"if-modified-since", modified}}, 304},
        {{{"if-modified-since", later}}, 304},
        {{{"if-modified-since", earlier}}, 200},
        {{{"if-modified-since", "yesterday"}}, 200},
        // A date still to come, or a day the month lacks: ignored.
        {{{"if-modified-since", FormatHttpDate(std::time(nullptr) + 86400)}}, 200},
        {{{"if-modified-since", "Sat, 31 Feb 2026 00:00:00 GMT"}}, 200},
        {{{"if-modified-since", "Tue, 03 Mar 2026 00:00:00 GMT"}}, 304},
        // If-None-Match decides when both are present.
        {{{"if-none-match", "\"other\""}, {"if-modified-since", later}}, 200},
    };
    for (const auto& [headers, status] : cases) {
        const HttpResponse response = Get("/sub/a.txt", headers);
        EXPECT_EQ(response.status, status) << headers.front().second;
        if (status == 304) {
            EXPECT_EQ(response.Header("ETag"), tag);
        }
    }
}

TEST_F(FileResponseTest, SingleRangesAndUnsatisfiableOnes) {
    // "plain a" is 7 bytes.
    const struct {
        const char* range;
        int status;
        const char* contentRange;
        const char* body;
    } cases[] = {
        {"bytes=0-4", 206, "bytes 0-4/7", "plain"},
        {"bytes=6-", 206, "bytes 6-6/7", "a"},
        {"bytes=-1", 206, "bytes 6-6/7", "a"},
        {"bytes=-100", 206, "bytes 0-6/7", "plain a"},
        {"bytes=2-100", 206, "bytes 2-6/7", "ain a"},
        {"bytes=7-", 416, "bytes */7", ""},
        {"bytes=100-200", 416, "bytes */7", ""},
        {"bytes=-0", 416, "bytes */7", ""},
        {"bytes= 0-4", 206, "bytes 0-4/7", "plain"},  // spaces around a list element
        {"bytes=0-4\t", 206, "bytes 0-4/7", "plain"},
        {"bytes=abc-4", 200, "", "plain a"},  // malformed, not a suffix: the whole file
        {"bytes=1x-", 200, "", "plain a"},
        {"bytes=4-2", 200, "", "plain a"},  // malformed: the whole file
        {"bytes=0-1,3-4", 200, "", "plain a"},
        {"lines=1-2", 200, "", "plain a"},
    };
    for (const auto& [range, status, contentRange, body] : cases) {
        const HttpResponse response = Get("/sub/a.txt", {{"range", range}});
        EXPECT_EQ(response.status, status) << range;
        EXPECT_EQ(response.Header("Content-Range"), contentRange) << range;
        EXPECT_EQ(Body(response), body) << range;
    }
    const HttpResponse stale = Get("/sub/a.txt", {{"range", "bytes=0-1"}, {"if-range", "\"old\""}});
    EXPECT_EQ(stale.status, 200);
    const std::string tag(Get("/sub/a.txt").Header("ETag"));
    EXPECT_EQ(Get("/sub/a.txt", {{"range", "bytes=0-1"}, {"if-range", tag}}).status, 206);
}

TEST_F(FileResponseTest, CachingAndSecurityFieldsOnEveryAnswer) {
    EXPECT_EQ(Get("/").Header("Cache-Control"), "no-cache");
    EXPECT_EQ(Get("/app.0123abcd.js").Header("Cache-Control"),
              "public, max-age=31536000, immutable");
    EXPECT_EQ(Get("/sub/a.txt").Header("Cache-Control"), "public, max-age=3600");
    for (const HttpResponse& response :
         {Get("/"), Get("/missing"), Get("/", {}, "POST"), Get("/sub/a.txt", {}, "HEAD")}) {
        EXPECT_EQ(response.Header("X-Frame-Options"), "DENY");
        EXPECT_EQ(response.Header("Referrer-Policy"), "no-referrer");
        EXPECT_EQ(response.Header("X-Content-Type-Options"), "nosniff");
        const std::string_view policy = response.Header("Content-Security-Policy");
        EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval'"), std::string_view::npos);
        EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string_view::npos);
    }
    const HttpResponse post = Get("/", {}, "POST");
    EXPECT_EQ(post.status, 405);
    EXPECT_EQ(post.Header("Allow"), "GET, HEAD");
    const HttpResponse head = Get("/sub/a.txt", {}, "HEAD");
    EXPECT_EQ(Body(head), "plain a");  // its length is what Content-Length reports
}

}  // namespace
}  // namespace aptiquiz::cli
