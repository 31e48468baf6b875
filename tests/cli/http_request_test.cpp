#include "http_request.h"

#include <gtest/gtest.h>

namespace aptiquiz::cli {
namespace {

using Outcome = RequestParse::Outcome;

TEST(HttpRequestHead, ReadsMethodDecodedPathVersionAndFields) {
    const std::string bytes =
        "GET /sub/a%20b.txt?x=1#f HTTP/1.1\r\nHost: h\r\nAccept-Encoding:  gzip \r\n\r\nGET /next";
    const RequestParse parse = ParseRequestHead(bytes);
    ASSERT_EQ(parse.outcome, Outcome::kComplete);
    EXPECT_EQ(parse.request.method, "GET");
    EXPECT_EQ(parse.request.path, "/sub/a b.txt");
    EXPECT_EQ(parse.request.minorVersion, 1);
    EXPECT_EQ(parse.request.Header("accept-encoding"), "gzip");
    EXPECT_TRUE(parse.request.keepAlive);
    EXPECT_FALSE(parse.request.hasBody);
    // Exactly the head is consumed: a pipelined request stays for the next parse.
    EXPECT_EQ(bytes.substr(parse.consumed), "GET /next");
}

TEST(HttpRequestHead, KeepAliveAndBodyFraming) {
    const struct {
        const char* bytes;
        bool keepAlive, hasBody;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: h\r\n\r\n", true, false},
        {"GET / HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n", false, false},
        {"GET / HTTP/1.1\r\nHost: h\r\nConnection: Upgrade, Close\r\n\r\n", false, false},
        {"GET / HTTP/1.0\r\n\r\n", false, false},
        {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", true, false},
        {"GET / HTTP/1.1\nHost: h\n\n", true, false},
        {"\r\n\r\nGET / HTTP/1.1\r\nHost: h\r\n\r\n", true, false},
        {"GET / HTTP/1.1\r\nHost: h\r\nContent-Length: 0\r\n\r\n", true, false},
        {"POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\n", true, true},
        {"POST / HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n", true, true},
        {"GET http://h/a HTTP/1.1\r\nHost: h\r\n\r\n", true, false},
    };
    for (const auto& [bytes, keepAlive, hasBody] : cases) {
        const RequestParse parse = ParseRequestHead(bytes);
        ASSERT_EQ(parse.outcome, Outcome::kComplete) << bytes;
        EXPECT_EQ(parse.request.keepAlive, keepAlive) << bytes;
        EXPECT_EQ(parse.request.hasBody, hasBody) << bytes;
    }
}

TEST(HttpRequestHead, IncompleteUntilTheBlankLine) {
    for (const char* bytes : {"", "GET", "GET / HTTP/1.1\r\n", "GET / HTTP/1.1\r\nHost: h\r\n",
                              "GET / HTTP/1.1\r\nHost: h\r\n\r", "\r\n"}) {
        EXPECT_EQ(ParseRequestHead(bytes).outcome, Outcome::kIncomplete) << bytes;
    }
}

TEST(HttpRequestHead, RefusesMalformedAndOversizedHeads) {
    RequestLimits limits;
    limits.maxHeadBytes = 256;
    limits.maxHeaderFields = 4;
    const std::string longTarget = "GET /" + std::string(300, 'a');
    const std::string longField = "GET / HTTP/1.1\r\nHost: h\r\nX: " + std::string(300, 'a');
    const std::string manyFields =
        "GET / HTTP/1.1\r\nHost: h\r\nA: 1\r\nB: 1\r\nC: 1\r\nD: 1\r\n\r\n";
    const struct {
        std::string bytes;
        int status;
    } cases[] = {
        {"GARBAGE\r\n\r\n", 400},
        {"GET /\r\n\r\n", 400},
        {"GET  / HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\n\r\n", 400},  // no Host
        {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost : h\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: h\r\n folded\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: h\r\nX: a\x01z\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: h\r\nContent-Length: 1x\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: h\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"GET /%zz HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /%4 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET relative HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET / HTTP/2.0\r\nHost: h\r\n\r\n", 505},
        {"GET / HTTP/1.1x\r\nHost: h\r\n\r\n", 400},
        {longTarget, 414},
        {longField, 431},
        {manyFields, 431},
        {std::string(300, '\n'), 400},
    };
    for (const auto& [bytes, status] : cases) {
        const RequestParse parse = ParseRequestHead(bytes, limits);
        EXPECT_EQ(parse.outcome, Outcome::kMalformed) << bytes;
        EXPECT_EQ(parse.errorStatus, status) << bytes;
    }
}

}  // namespace
}  // namespace aptiquiz::cli
