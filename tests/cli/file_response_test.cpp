#include "file_response.h"

#include <gtest/gtest.h>

#include <fstream>

#include "http_date.h"

namespace aptiquiz::cli {
namespace {

class FileResponseTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = std::filesystem::temp_directory_path() /
               ("aptiquiz-files-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(base);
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
        EXPECT_EQ(response.body, body) << path;
        EXPECT_EQ(response.Header("Content-Encoding"), gzipped ? "gzip" : "") << path;
        EXPECT_EQ(response.body.find("SECRET"), std::string::npos) << path;
    }
}

TEST_F(FileResponseTest, StoredGzipSentOnceWithVaryAndRefusedAtQZero) {
    const HttpResponse gzipped = Get("/", {{"accept-encoding", "gzip, deflate, br"}});
    EXPECT_EQ(gzipped.body, "GZ-PAGE");
    EXPECT_EQ(CountHeaders(gzipped, "Content-Encoding"), 1u);
    EXPECT_EQ(gzipped.Header("Content-Encoding"), "gzip");
    EXPECT_EQ(gzipped.Header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(gzipped.Header("Vary"), "Accept-Encoding");

    for (const char* refusal : {"gzip;q=0", "br", ""}) {
        const HttpResponse plain = Get("/", {{"accept-encoding", refusal}});
        EXPECT_EQ(plain.body, "<p>page</p>") << refusal;
        EXPECT_EQ(CountHeaders(plain, "Content-Encoding"), 0u) << refusal;
        EXPECT_EQ(plain.Header("Vary"), "Accept-Encoding") << refusal;
    }
    // Each encoding is its own representation with its own tag.
    EXPECT_NE(gzipped.Header("ETag"), Get("/").Header("ETag"));
}

TEST_F(FileResponseTest, ValidatorsAnswerConditionalRequestsWith304) {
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
        {"bytes=4-2", 200, "", "plain a"},  // malformed: the whole file
        {"bytes=0-1,3-4", 200, "", "plain a"},
        {"lines=1-2", 200, "", "plain a"},
    };
    for (const auto& [range, status, contentRange, body] : cases) {
        const HttpResponse response = Get("/sub/a.txt", {{"range", range}});
        EXPECT_EQ(response.status, status) << range;
        EXPECT_EQ(response.Header("Content-Range"), contentRange) << range;
        EXPECT_EQ(response.body, body) << range;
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
    EXPECT_TRUE(head.omitBody);
    EXPECT_EQ(head.body, "plain a");  // its length is what Content-Length reports
}

}  // namespace
}  // namespace aptiquiz::cli
