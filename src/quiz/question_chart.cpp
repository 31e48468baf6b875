#include "quiz/question_chart.h"

#include <algorithm>

#include "platform/number_text.h"
#include "quiz/quiz_fields.h"

namespace aptiquiz {

QuestionChart::QuestionChart(Layout& layout)
    : chart_(layout.chart(quiz_fields::kChartBars.name)),
      table_(layout.table(quiz_fields::kChartTable.name)) {}

void QuestionChart::Show(const ChartData& chart) {
    // One pass over the rows for the table and the bars (or slices); the
    // chart is hidden for a table, both with no chart.
    std::vector<std::vector<std::string>> cells;
    std::vector<ChartBar> bars;
    double top = 1.0;  // the tallest bar reaches the top
    for (const ChartRow& row : chart.rows) {
        cells.push_back({row.label, IntText(row.value)});
        bars.push_back({row.label, static_cast<double>(row.value)});
        top = std::max(top, static_cast<double>(row.value));
    }
    const bool any = !chart.rows.empty();
    table_.SetActive(any);
    table_.SetRows({chart.rowHeading, chart.unit}, std::move(cells));
    chart_.SetActive(any && chart.kind != ChartKind::kTable);
    if (chart.kind == ChartKind::kPie) {
        chart_.SetSlices(std::move(bars));
    } else {
        chart_.SetBars(std::move(bars), top);
    }
}

}  // namespace aptiquiz
