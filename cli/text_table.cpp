/*
 * Prints rows as a padded table, measuring each cell in the form it is shown in. WriteTextTable
 * first copies the rows through Printable, then takes the widths from the headings and those
 * copies, and only then writes, so an escape that lengthens a cell widens its column too. Headings
 * are written as given.
 */
#include "text_table.h"

#include <algorithm>

#include "terminal_text.h"

namespace aptiquiz::cli {

size_t TextWidth(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void WriteTextTable(const std::vector<std::string>& headings, const TextRows& rows,
                    std::ostream& out) {
    TextRows shown;
    for (const auto& row : rows) {
        std::vector<std::string> cells;
        for (const std::string& cell : row) cells.push_back(Printable(cell));
        shown.push_back(std::move(cells));
    }
    std::vector<size_t> widths;
    for (const std::string& heading : headings) widths.push_back(TextWidth(heading));
    for (const auto& row : shown) {
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], TextWidth(row[i]));
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (size_t i = 0; i < cells.size(); ++i) {
            text += cells[i];
            // In a column 6 wide, a cell of 3 gets 6 - 3 + 2 = 5 spaces.
            if (i + 1 < cells.size()) text += std::string(widths[i] - TextWidth(cells[i]) + 2, ' ');
        }
        out << text << "\n";
    };
    line(headings);
    for (const auto& row : shown) line(row);
}

}  // namespace aptiquiz::cli
