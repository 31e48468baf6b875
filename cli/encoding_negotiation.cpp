#include "encoding_negotiation.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace aptiquiz::cli {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// A qvalue is "0", "1" or "0." with up to three digits; in thousandths.
// Anything else makes the whole entry unusable.
std::optional<int> ParseQuality(std::string_view text) {
    if (text.empty() || (text[0] != '0' && text[0] != '1')) return std::nullopt;
    int thousandths = text[0] == '1' ? 1000 : 0;
    if (text.size() == 1) return thousandths;
    if (text[1] != '.' || text.size() > 5) return std::nullopt;
    int scale = 100;
    for (char c : text.substr(2)) {
        if (c < '0' || c > '9') return std::nullopt;
        if (thousandths == 1000 && c != '0') return std::nullopt;
        thousandths += (c - '0') * scale;
        scale /= 10;
    }
    return thousandths;
}

struct Preferences {
    std::optional<int> brotli, gzip, identity, any;
};

// Reads "coding;q=x" entries; an entry with a malformed q-value is skipped.
Preferences ReadPreferences(std::string_view header) {
    Preferences preferences;
    while (!header.empty()) {
        const size_t comma = header.find(',');
        std::string_view entry = header.substr(0, comma);
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        const size_t semicolon = entry.find(';');
        const std::string_view coding = Trim(entry.substr(0, semicolon));
        std::optional<int> quality = 1000;
        std::string_view parameters =
            semicolon == std::string_view::npos ? std::string_view() : entry.substr(semicolon + 1);
        while (!parameters.empty()) {
            const size_t next = parameters.find(';');
            const std::string_view parameter = Trim(parameters.substr(0, next));
            parameters =
                next == std::string_view::npos ? std::string_view() : parameters.substr(next + 1);
            if (parameter.size() >= 2 && (parameter[0] == 'q' || parameter[0] == 'Q') &&
                parameter[1] == '=') {
                quality = ParseQuality(Trim(parameter.substr(2)));
            }
        }
        if (!quality || coding.empty()) continue;
        if (EqualsIgnoringCase(coding, "gzip") || EqualsIgnoringCase(coding, "x-gzip")) {
            preferences.gzip = std::max(preferences.gzip.value_or(0), *quality);
        } else if (EqualsIgnoringCase(coding, "br")) {
            preferences.brotli = *quality;
        } else if (EqualsIgnoringCase(coding, "identity")) {
            preferences.identity = *quality;
        } else if (coding == "*") {
            preferences.any = *quality;
        }
    }
    return preferences;
}

}  // namespace

std::vector<ContentCoding> CodingsByPreference(std::string_view acceptEncoding) {
    const Preferences preferences = ReadPreferences(acceptEncoding);
    // Identity not named is acceptable but not preferred, unless "*" sets it.
    const int identity = preferences.identity.value_or(preferences.any.value_or(1));
    const int brotli = preferences.brotli.value_or(preferences.any.value_or(0));
    const int gzip = preferences.gzip.value_or(preferences.any.value_or(0));
    std::vector<ContentCoding> codings;
    const auto liked = [identity](int quality) { return quality > 0 && quality >= identity; };
    if (liked(brotli)) codings.push_back(ContentCoding::kBrotli);
    if (liked(gzip)) {
        codings.insert(gzip > brotli ? codings.begin() : codings.end(), ContentCoding::kGzip);
    }
    return codings;
}

bool PrefersGzip(std::string_view acceptEncoding) {
    const std::vector<ContentCoding> codings = CodingsByPreference(acceptEncoding);
    return std::find(codings.begin(), codings.end(), ContentCoding::kGzip) != codings.end();
}

}  // namespace aptiquiz::cli
