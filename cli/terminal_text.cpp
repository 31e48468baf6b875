#include "terminal_text.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace aptiquiz::cli {

namespace {

// The length of the UTF-8 sequence starting at `at` and its code point, or
// a length of 0 when the bytes there are not one.
struct Utf8Sequence {
    size_t length = 0;
    uint32_t codePoint = 0;
};

Utf8Sequence ReadSequence(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) return {1, lead};
    size_t length = 0;
    uint32_t code = 0;
    uint32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1Fu, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0Fu, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07u, lowest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < lowest || code > 0x10FFFF || surrogate) return {};
    return {length, code};
}

// Code points that reorder or break the text around them without showing
// themselves: echoed raw, a file name or a stored value could make a line
// read as something else ("txt.exe" shown for "exe.txt"). The bidi
// embeddings and overrides (U+202A..U+202E), isolates (U+2066..U+2069) and
// marks (U+200E, U+200F, U+061C), and the line and paragraph separators.
bool IsHiddenFormatting(uint32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x200E || code == 0x200F || code == 0x061C || code == 0x2028 || code == 0x2029;
}

std::string Escape(const char* format, unsigned value) {
    // Room for any unsigned value in the formats used ("\\u%04x" takes up to
    // 10 characters for values past 0xffff), so nothing is ever cut short.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Escaped(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = ReadSequence(text, at);
        if (sequence.length == 0) {
            out += Escape("\\x%02x", static_cast<uint8_t>(text[at]));
            ++at;
            continue;
        }
        const uint32_t code = sequence.codePoint;
        if (code == '\n' && keepLineBreaks) {
            out += '\n';
        } else if (code == '\n') {
            out += "\\n";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || IsHiddenFormatting(code)) {
            out += Escape("\\u%04x", code);
        } else {
            out.append(text, at, sequence.length);
        }
        at += sequence.length;
    }
    return out;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = ReadSequence(text, at).length;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string Printable(std::string_view text) {
    return Escaped(text, false);
}

std::string PrintableLines(std::string_view text) {
    return Escaped(text, true);
}

std::string Quoted(std::string_view text) {
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace aptiquiz::cli
