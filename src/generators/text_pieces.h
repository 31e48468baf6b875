#pragma once
// Building a generator's texts from literal pieces and integers by appending
// into one buffer, with no temporary string per piece. The integers print as
// IntText prints them (plain decimal, "-" when negative).

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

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

// Most numbers in a question and its log lines (ages, draws) are one or two
// digits: those go in as characters, without a copy call.
inline char* PutNumber(char* at, int32_t value) {
    if (value >= 0 && value < 100) {
        if (value >= 10) *at++ = static_cast<char>('0' + value / 10);
        *at++ = static_cast<char>('0' + value % 10);
        return at;
    }
    return std::to_chars(at, at + 11, value).ptr;
}

inline void AppendPiece(std::string& out, int32_t value) {
    char digits[11];
    out.append(digits, static_cast<size_t>(PutNumber(digits, value) - digits));
}

namespace text_pieces {

// The most characters a piece can take: a literal (every char array piece is
// one) its length, a number 11.
template <typename Piece>
size_t MaxSize(const Piece& piece) {
    if constexpr (std::is_array_v<Piece>) {
        return std::extent_v<Piece> - 1;
    } else if constexpr (std::is_integral_v<Piece>) {
        return 11;
    } else {
        return std::string_view(piece).size();
    }
}

// Copies nothing for an empty piece: the room for an empty text may be null.
template <typename Piece>
char* Put(char* at, const Piece& piece) {
    if constexpr (std::is_array_v<Piece>) {
        constexpr size_t size = std::extent_v<Piece> - 1;
        if constexpr (size > 0) std::memcpy(at, piece, size);
        return at + size;
    } else if constexpr (std::is_integral_v<Piece>) {
        return PutNumber(at, static_cast<int32_t>(piece));
    } else {
        const std::string_view view(piece);
        if (!view.empty()) std::memcpy(at, view.data(), view.size());
        return at + view.size();
    }
}

// Writes the pieces from `at`, which has room for MaxSize of them all, and
// returns where they end.
template <typename... Pieces>
char* PutAll(char* at, const Pieces&... pieces) {
    ((at = Put(at, pieces)), ...);
    return at;
}

}  // namespace text_pieces

// Appends every piece in order. Natively the pieces are written into room
// made once, the length of each literal known as it is compiled: one call
// for the whole text instead of one (and a length count) per piece. The
// size-optimised build appends piece by piece, which takes less code.
template <typename... Pieces>
void Append(std::string& out, const Pieces&... pieces) {
#ifdef __OPTIMIZE_SIZE__
    (AppendPiece(out, pieces), ...);
#else
    const size_t start = out.size();
    out.resize(start + (size_t{0} + ... + text_pieces::MaxSize(pieces)));
    char* end = text_pieces::PutAll(out.data() + start, pieces...);
    out.resize(static_cast<size_t>(end - out.data()));
#endif
}

// Replaces `out` with the pieces, keeping its storage.
template <typename... Pieces>
void Assign(std::string& out, const Pieces&... pieces) {
    out.clear();
    Append(out, pieces...);
}

// Writes log lines built from pieces, straight into the log's own buffer
// where it lends room (natively), else through one reused line buffer;
// builds nothing when the log is not listening.
class LineWriter {
public:
    explicit LineWriter(DebugLog& log) : log_(log), listening_(log.Listening()) {}

    template <typename... Pieces>
    void Write(const Pieces&... pieces) {
        if (!listening_) return;
#ifndef __OPTIMIZE_SIZE__
        if (char* room = log_.LineRoom((size_t{0} + ... + text_pieces::MaxSize(pieces)))) {
            log_.EndLine(text_pieces::PutAll(room, pieces...));
            return;
        }
#endif
        Assign(line_, pieces...);
        log_.Write(line_);
    }

private:
    DebugLog& log_;
    bool listening_;
    std::string line_;
};

}  // namespace aptiquiz
