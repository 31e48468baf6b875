#pragma once
// Generators 135 to 142: data interpretation. Each question is asked on a
// chart, left in QuestionState::chart: a table, a bar chart or a pie chart
// of 4 to 6 rows on one topic (a company's sales by year, a school's
// students by class, ...). The questions ask for a total, a difference, a
// ratio, a percentage change, an average, a share of the total, the range
// of the values, or one value as a per cent of another.
//
// One chart, several questions. The chart comes from the generator's first
// DataChartDrawCount() draws, made alike by all eight generators whatever
// the values drawn: the topic, the number of rows, the kind, then six
// values (those past the number of rows are drawn and dropped, so that the
// count never depends on what was drawn). The question's own draws, the rows
// it names, come after. A stage that keeps its chart for the next question
// prepares it as ever (the size draw, the six seed draws), then hands the
// generator the previous question's chart draws (DataChartDraws of its
// record) ahead of fresh ones. The new question's record holds every draw it
// took, those replayed included, so replaying the record through its
// generator gives the same chart and the same question.
//
// The facts of a chart question are the positions of the rows it names
// (firstRow, secondRow; 1 for the chart's first row): its figures are the
// chart's. Answers a paper would round are asked to the nearest whole number
// or per cent, and the working shows the rounding.

#include <cstdint>
#include <span>

#include "generators/chart_data.h"
#include "generators/question_state.h"

namespace aptiquiz {

// How many of a generator's first draws make its chart.
int32_t DataChartDrawCount();

// The chart's draws within a question's recorded draws (the size draw and
// the six seed draws, then the generator's own); empty when the record is
// too short to hold them.
std::span<const int32_t> DataChartDraws(std::span<const int32_t> recorded);

// The chart that DataChartDrawCount() draws make.
ChartData DrawDataChart(Random& random);

// The total of all the rows.
void data_interpretation_1(QuestionState& q, Random& random, DebugLog& log);
// The difference between two rows of different values.
void data_interpretation_2(QuestionState& q, Random& random, DebugLog& log);
// The ratio of two rows in its lowest terms, p : q, asked as p + q.
void data_interpretation_3(QuestionState& q, Random& random, DebugLog& log);
// The percentage increase or decrease from an earlier row to a later one of
// a different value.
void data_interpretation_4(QuestionState& q, Random& random, DebugLog& log);
// The average of all the rows.
void data_interpretation_5(QuestionState& q, Random& random, DebugLog& log);
// One row as a per cent of the total.
void data_interpretation_6(QuestionState& q, Random& random, DebugLog& log);
// The highest value less the lowest.
void data_interpretation_7(QuestionState& q, Random& random, DebugLog& log);
// One row as a per cent of another.
void data_interpretation_8(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
