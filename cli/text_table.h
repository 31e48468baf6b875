#pragma once
// Plain-text tables for the terminal: columns padded to their widest cell.

#include <ostream>
#include <string>
#include <vector>

namespace aptiquiz::cli {

using TextRows = std::vector<std::vector<std::string>>;

// Columns on screen: one per code point.
size_t TextWidth(const std::string& text);

// The headings and rows, columns two spaces apart, each cell made printable.
void WriteTextTable(const std::vector<std::string>& headings, const TextRows& rows,
                    std::ostream& out);

}  // namespace aptiquiz::cli
