#pragma once
// Lists of texts handed to the page's shell in one string: fields separated
// by U+001F, records by U+001E. Neither occurs in the game's texts; a text
// that held one would lose it rather than break the list.

#include <string>
#include <vector>

namespace aptiquiz::web {

inline constexpr char kFieldSeparator = '\x1f';
inline constexpr char kRecordSeparator = '\x1e';

inline void AppendPacked(std::string& out, const std::string& text) {
    for (const char c : text) {
        if (c != kFieldSeparator && c != kRecordSeparator) out += c;
    }
}

// The texts of one record, separated.
inline void AppendPackedFields(std::string& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += kFieldSeparator;
        AppendPacked(out, fields[i]);
    }
}

}  // namespace aptiquiz::web
