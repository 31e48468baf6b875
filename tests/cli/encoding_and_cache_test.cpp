#include <gtest/gtest.h>

#include "cache_policy.h"
#include "encoding_negotiation.h"

namespace aptiquiz::cli {
namespace {

TEST(EncodingNegotiation, GzipOnlyWhenAcceptedAndNotLessWantedThanIdentity) {
    const struct {
        const char* header;
        bool gzip;
    } cases[] = {
        {"", false},
        {"gzip", true},
        {"GZIP", true},
        {"gzip, deflate, br", true},
        {"br;q=1.0, gzip;q=0.8, *;q=0.1", true},
        {"gzip;q=0", false},
        {"gzip;q=0.000", false},
        {"gzip; q=0", false},
        {"gzip;Q=0", false},
        {"deflate, gzip;q=0", false},
        {"*", true},
        {"*;q=0", false},
        {"*, gzip;q=0", false},
        {"gzip;q=0.5", true},             // identity not named: acceptable, not preferred
        {"gzip;q=0.5, identity", false},  // identity named at q=1 wins
        {"identity;q=0, gzip;q=0.2", true},
        {"x-gzip", true},
        {"gzipper", false},
        {"br", false},
        {"gzip;q=2", false},  // malformed q-value: the entry is ignored
        {"gzip;q=abc", false},
        {"gzip;q=0.5;x=1", true},
        {" , ,gzip , ", true},
    };
    for (const auto& [header, gzip] : cases) {
        EXPECT_EQ(PrefersGzip(header), gzip) << '"' << header << '"';
    }
}

TEST(EncodingNegotiation, BrotliAndGzipBestLikedFirstBrotliOnATie) {
    using enum ContentCoding;
    const struct {
        const char* header;
        std::vector<ContentCoding> codings;
    } cases[] = {
        {"", {}},
        {"gzip, deflate, br", {kBrotli, kGzip}},
        {"br;q=1.0, gzip;q=0.8, *;q=0.1", {kBrotli, kGzip}},
        {"br;q=0.5, gzip", {kGzip, kBrotli}},
        {"BR", {kBrotli}},
        {"br;q=0", {}},
        {"*", {kBrotli, kGzip}},
        {"*, br;q=0", {kGzip}},
        {"br;q=0.5", {kBrotli}},  // identity not named: acceptable, not preferred
        {"br;q=0.5, identity", {}},
        {"brotli, gzip", {kGzip}},
    };
    for (const auto& [header, codings] : cases) {
        EXPECT_EQ(CodingsByPreference(header), codings) << '"' << header << '"';
    }
}

TEST(CachePolicy, ImmutableForHashedNamesNoCacheForEntryPointsAnHourOtherwise) {
    const struct {
        const char* name;
        const char* cacheControl;
    } cases[] = {
        {"aptiquiz.3f2a9c1d.wasm", "public, max-age=31536000, immutable"},
        {"shell.0123456789abcdef.js", "public, max-age=31536000, immutable"},
        {"style.3f2a9c1.css", "public, max-age=3600"},   // 7 digits
        {"style.3F2A9C1D.css", "public, max-age=3600"},  // upper case is no hash here
        {"style.3f2a9c1g.css", "public, max-age=3600"},
        {"3f2a9c1d.js", "public, max-age=3600"},  // a hash is not the whole stem
        {"aptiquiz.wasm", "public, max-age=3600"},
        {"icon-192.png", "public, max-age=3600"},
        {"index.html", "no-cache"},
        {"sw.js", "no-cache"},
        {"manifest.webmanifest", "no-cache"},
    };
    for (const auto& [name, cacheControl] : cases) {
        EXPECT_EQ(CacheControlFor(name), cacheControl) << name;
    }
}

}  // namespace
}  // namespace aptiquiz::cli
