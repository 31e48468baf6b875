#pragma once
// Draws the chart a question is asked on, under its title: a table as a
// table; a bar or pie chart as bars (hidden from screen readers) with the
// table of their values beside them, which the question needs read exactly
// and which screen readers read. With no chart the box is hidden.

#include "generators/chart_data.h"
#include "platform/layout.h"

namespace aptiquiz {

class QuestionChart {
public:
    // The state a pie chart's bars are drawn in.
    static constexpr const char* kPieState = "pie";

    explicit QuestionChart(Layout& layout);
    void Show(const ChartData& chart);

private:
    Element& box_;
    Chart& chart_;
    Table& table_;
    Label& text_;
};

}  // namespace aptiquiz
