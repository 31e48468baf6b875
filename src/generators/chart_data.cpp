#include "generators/chart_data.h"

#include <algorithm>

#include "platform/number_text.h"

namespace aptiquiz {

std::string_view ChartKindName(ChartKind kind) {
    switch (kind) {
        case ChartKind::kBar:
            return "bar";
        case ChartKind::kPie:
            return "pie";
        case ChartKind::kTable:
            break;
    }
    return "table";
}

std::vector<ChartBar> ChartBars(const ChartData& chart) {
    std::vector<ChartBar> bars;
    bars.reserve(chart.rows.size());
    for (const ChartRow& row : chart.rows)
        bars.push_back({row.label, static_cast<double>(row.value)});
    return bars;
}

double ChartScaleTop(const ChartData& chart) {
    int64_t largest = 1;
    for (const ChartRow& row : chart.rows) largest = std::max<int64_t>(largest, row.value);
    int64_t unit = 1;
    while (unit * 10 <= largest) unit *= 10;
    return static_cast<double>((largest + unit - 1) / unit * unit);
}

std::vector<std::string> ChartHeadings(const ChartData& chart) {
    return {chart.rowHeading, chart.unit};
}

std::vector<std::vector<std::string>> ChartCells(const ChartData& chart) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(chart.rows.size());
    for (const ChartRow& row : chart.rows) cells.push_back({row.label, IntText(row.value)});
    return cells;
}

std::string ChartTextTable(const ChartData& chart) {
    if (chart.rows.empty()) return {};
    std::string text = chart.title + "\n" + chart.rowHeading + ": " + chart.unit + "\n";
    for (const ChartRow& row : chart.rows) text += row.label + ": " + IntText(row.value) + "\n";
    return text;
}

}  // namespace aptiquiz
