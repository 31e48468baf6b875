#pragma once
// The chart a question is asked on: a table, a bar chart or a pie chart of a
// few labelled values. A generator fills it in the question state; the quiz
// screen draws it (ChartBars and ChartScaleTop for a Chart, ChartHeadings and
// ChartCells for a Table) and gives screen readers ChartTextTable beside it.
// Most questions have none (no rows).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace aptiquiz {

enum class ChartKind { kTable, kBar, kPie };

struct ChartRow {
    std::string label;  // "2019", "Class VI"
    int32_t value = 0;  // above 0

    bool operator==(const ChartRow&) const = default;
};

struct ChartData {
    std::string title;  // "Sales of a company"
    ChartKind kind = ChartKind::kTable;
    std::string unit;        // what the values count: "crore rupees", "students"
    std::string rowHeading;  // what the labels name: "Year", "Class"
    std::vector<ChartRow> rows;

    bool operator==(const ChartData&) const = default;
};

// "table", "bar", "pie": the kind's name in exports and logs.
std::string_view ChartKindName(ChartKind kind);

// One bar per row, in row order, for Chart::SetBars.
std::vector<ChartBar> ChartBars(const ChartData& chart);
// The top of the scale: the largest value rounded up to a whole number of
// its leading unit (480 to 500, 96 to 100, 4750 to 5000); 1 with no rows.
double ChartScaleTop(const ChartData& chart);

// The table form for Table::SetRows: headings {row heading, unit} and one
// row of cells {label, value} per row.
std::vector<std::string> ChartHeadings(const ChartData& chart);
std::vector<std::vector<std::string>> ChartCells(const ChartData& chart);

// The chart as plain text lines for screen readers and text exports: the
// title, the headings, then one line per row ("2019: 340"). Empty with no
// rows.
std::string ChartTextTable(const ChartData& chart);

}  // namespace aptiquiz
