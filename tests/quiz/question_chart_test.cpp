// The quiz screen draws the chart a question is asked on: its table of
// values, and bars for a bar chart, slices for a pie; no chart, neither.

#include <algorithm>
#include <set>

#include "generators/chart_data.h"
#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

class QuestionChartTest : public QuizTest {};

TEST_F(QuestionChartTest, EachKindIsDrawnAsItsQuestionSays) {
    Store("min", 135);
    Store("max", 143);
    std::set<ChartKind> seen;
    for (uint32_t seed = 1; seed <= 12 && seen.size() < 3; ++seed) {
        app.platform.Reseed(seed);
        Open();
        const ChartData& chart = quiz().stage().Open().state.chart;
        ASSERT_FALSE(chart.rows.empty());
        seen.insert(chart.kind);
        SCOPED_TRACE(std::string(ChartKindName(chart.kind)));
        EXPECT_TRUE(Shown("questionTable"));
        const bool table = chart.kind == ChartKind::kTable;
        EXPECT_EQ(Field("questionTable").Headings(), ChartHeadings(chart));
        EXPECT_EQ(Field("questionTable").Rows(), ChartCells(chart));
        EXPECT_EQ(Shown("questionChart"), !table);
        if (!table) {
            ASSERT_EQ(Field("questionChart").Bars().size(), chart.rows.size());
            EXPECT_EQ(Field("questionChart").Bars()[0].label, chart.rows[0].label);
            const bool pie = chart.kind == ChartKind::kPie;
            EXPECT_EQ(Field("questionChart").Sliced(), pie);
            int32_t tallest = 0;
            int32_t sum = 0;
            for (const ChartRow& row : chart.rows) {
                tallest = std::max(tallest, row.value);
                sum += row.value;
            }
            // A bar reaches the top at the tallest value; the slices share the sum.
            EXPECT_EQ(Field("questionChart").Top(), pie ? sum : tallest);
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(QuestionChartTest, AQuestionWithoutAChartShowsNone) {
    Store("min", 91);
    Store("max", 95);
    Open();
    EXPECT_FALSE(Shown("questionTable"));
    EXPECT_FALSE(Shown("questionChart"));
}

}  // namespace
}  // namespace aptiquiz::quiztest
