#pragma once
// Building a generator's texts from literal pieces and integers by appending
// into one buffer, with no temporary string per piece. The integers print as
// IntText prints them (plain decimal, "-" when negative).

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace aptiquiz {

inline void AppendPiece(std::string& out, std::string_view piece) {
    out.append(piece);
}

// A literal goes straight to append: through a string_view it would cost,
// where nothing is inlined (the size-optimised browser build), a view built
// on the stack and a second call for each of the generators' 1,700 literal
// pieces, some 30 KB of code.
inline void AppendPiece(std::string& out, const char* piece) {
    out.append(piece);
}

inline void AppendPiece(std::string& out, int32_t value) {
    // Most numbers in a question and its log lines (ages, draws) are one or
    // two digits: those go in as characters, without a copy call.
    if (value >= 0 && value < 100) {
        if (value >= 10) out.push_back(static_cast<char>('0' + value / 10));
        out.push_back(static_cast<char>('0' + value % 10));
        return;
    }
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

// Appends every piece in order.
template <typename... Pieces>
void Append(std::string& out, const Pieces&... pieces) {
    (AppendPiece(out, pieces), ...);
}

// Replaces `out` with the pieces, keeping its storage.
template <typename... Pieces>
void Assign(std::string& out, const Pieces&... pieces) {
    out.clear();
    Append(out, pieces...);
}

// Writes log lines built from pieces, straight into the log's own buffer
// where it offers one, else through one reused line buffer; builds nothing
// when the log is not listening.
class LineWriter {
public:
    explicit LineWriter(DebugLog& log)
        : log_(log),
          listening_(log.Listening()),
          inPlace_(listening_ ? log.LineBuffer() : nullptr) {}

    template <typename... Pieces>
    void Write(const Pieces&... pieces) {
        if (!listening_) return;
        Append(Start(), pieces...);
        Finish();
    }

private:
    std::string& Start() {
        if (inPlace_ != nullptr) return *inPlace_;
        line_.clear();
        return line_;
    }
    void Finish() {
        if (inPlace_ != nullptr) {
            log_.EndLine();
        } else {
            log_.Write(line_);
        }
    }

    DebugLog& log_;
    bool listening_;
    std::string* inPlace_;  // the log's buffer, or null
    std::string line_;
};

}  // namespace aptiquiz
