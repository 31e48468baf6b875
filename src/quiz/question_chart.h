#pragma once
// Draws the chart a question is asked on: a table as a table; a bar or pie
// chart as bars (hidden from screen readers) with the table of their values
// beside them, which the question needs read exactly and which screen
// readers read. With no chart neither shows.

#include "generators/chart_data.h"
#include "platform/layout.h"

namespace aptiquiz {

class QuestionChart {
public:
    explicit QuestionChart(Layout& layout);
    void Show(const ChartData& chart);

private:
    Chart& chart_;
    Table& table_;
};

}  // namespace aptiquiz
