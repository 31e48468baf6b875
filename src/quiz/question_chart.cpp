#include "quiz/question_chart.h"

#include "quiz/quiz_fields.h"

namespace aptiquiz {

QuestionChart::QuestionChart(Layout& layout)
    : box_(layout.element(quiz_fields::kChartBox.name)),
      chart_(layout.chart(quiz_fields::kChartBars.name)),
      table_(layout.table(quiz_fields::kChartTable.name)),
      text_(layout.label(quiz_fields::kChartText.name)) {}

void QuestionChart::Show(const ChartData& chart) {
    const bool any = !chart.rows.empty();
    box_.SetActive(any);
    if (!any) return;
    text_.SetText(chart.title);
    table_.SetRows(ChartHeadings(chart), ChartCells(chart));
    const bool bars = chart.kind != ChartKind::kTable;
    chart_.SetActive(bars);
    if (!bars) return;
    chart_.SetState(chart.kind == ChartKind::kPie ? kPieState : "");
    chart_.SetBars(ChartBars(chart), ChartScaleTop(chart));
}

}  // namespace aptiquiz
