#pragma once
// Text that a command echoes back: scenario lines, stored values, file names.
// What reaches a terminal is valid UTF-8 with no raw control bytes.

#include <string>
#include <string_view>

namespace aptiquiz::cli {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` on one line, with control characters (C0, DEL, C1) and the
// invisible ones that reorder or break a line (bidi controls and marks,
// U+2028, U+2029) written as escapes (\n, \t, \u001b, \u009b, \u202e) and
// bytes that are not UTF-8 as \xff; everything else as it is.
std::string Printable(std::string_view text);
// The same, but line breaks are kept.
std::string PrintableLines(std::string_view text);

// `text` as a JSON string literal; bytes that are not UTF-8 become U+FFFD.
std::string Quoted(std::string_view text);

}  // namespace aptiquiz::cli
