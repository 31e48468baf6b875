/*
 * Checks the questions asked about a small chart: how nine draws become the chart, what each
 * generator asks and works out from it, and how a chart is carried from one question to the next.
 * A question's draws come in a fixed order, first seven for the size and the seeds, then the nine
 * of the chart, then the generator's own, and the tests that reuse a chart rely on these
 * positions. Hand-worked cases pin the texts, and a solver that reads the finished chart and the
 * row positions in the facts confirms the answers over many random questions.
 */
#include "generators/data_interpretation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "draw_ranges.h"
#include "generator_test_support.h"
#include "platform/number_text.h"
#include "platform/recording_random.h"
#include "stated_figures_check.h"

namespace aptiquiz {
namespace {

using gentest::WordCase;

// ---- Charts ------------------------------------------------------------------

// Sales, five rows, a bar chart; the sixth value (300) is drawn and dropped.
const std::vector<int32_t> kSalesChart = {0, 5, 1, 68, 82, 58, 91, 76, 60};
// Students, four rows, a table; 33 and 70 are dropped.
const std::vector<int32_t> kStudentsTable = {1, 4, 0, 40, 50, 45, 60, 33, 70};
// Rainfall, six rows, a pie chart.
const std::vector<int32_t> kRainfallPie = {2, 6, 2, 24, 62, 50, 19, 8, 4};

// Joins the chart's draws and a generator's own into one script. The chart is taken by value, so
// the shared constants stay as they are.
std::vector<int32_t> Then(std::vector<int32_t> chart, std::vector<int32_t> own) {
    chart.insert(chart.end(), own.begin(), own.end());
    return chart;
}

// The chart that kSalesChart must give. The draws 0, 5 and 1 pick the sales, five rows and a bar
// chart, and each value is five times its draw: 68 gives 340, 82 gives 410, and so on to 76 for
// 380.
const ChartData kSales{"Sales of a company (crore rupees)",
                       ChartKind::kBar,
                       "crore rupees",
                       "Year",
                       {{"2019", 340}, {"2020", 410}, {"2021", 290}, {"2022", 455}, {"2023", 380}}};

// All nine draws are used up even though only five values are shown. A chart with fewer rows takes
// as many draws as a full one, so whatever is drawn after it always starts at the same place.
TEST(DataChart, TheFirstDrawsMakeTheChart) {
    ScriptedRandom random(kSalesChart);
    EXPECT_EQ(DrawDataChart(random), kSales);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_FALSE(random.error());
    EXPECT_EQ(DataChartDrawCount(), static_cast<int32_t>(kSalesChart.size()));
}

TEST(DataChart, HandsOverToTheChartAndTableKinds) {
    const std::vector<ChartBar> bars = ChartBars(kSales);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[3].label, "2022");
    EXPECT_EQ(bars[3].value, 455.0);
    EXPECT_EQ(ChartHeadings(kSales), (std::vector<std::string>{"Year", "crore rupees"}));
    EXPECT_EQ(ChartCells(kSales)[0], (std::vector<std::string>{"2019", "340"}));
    // The text form has the title first, then the two headings, then one line per row, and each
    // line ends in a newline, the last one too. PlausibleChart below searches for rows in exactly
    // this form.
    EXPECT_EQ(ChartTextTable(kSales),
              "Sales of a company (crore rupees)\nYear: crore rupees\n2019: 340\n2020: 410\n"
              "2021: 290\n2022: 455\n2023: 380\n");
    EXPECT_EQ(ChartTextTable(ChartData{}), "");
    EXPECT_EQ(ChartKindName(ChartKind::kPie), "pie");
}

// The top is the largest value rounded up to a multiple of the power of ten at its leading digit:
// 455 goes up to 500, 4750 to 5000 and 101 to 200. A value already on such a multiple stays, as
// 100 and 7 do.
TEST(DataChart, TheScaleTopsTheLargestValueAtARoundFigure) {
    struct Case {
        int32_t largest;
        double top;
    };
    for (const Case& c : {Case{455, 500}, Case{96, 100}, Case{100, 100}, Case{4750, 5000},
                          Case{7, 7}, Case{101, 200}}) {
        ChartData chart;
        chart.rows = {{"a", 1}, {"b", c.largest}};
        EXPECT_EQ(ChartScaleTop(chart), c.top) << c.largest;
    }
    // A chart without rows has no largest value, and still gets a top above zero.
    EXPECT_EQ(ChartScaleTop(ChartData{}), 1.0);
}

// The chart's draws sit at positions 7 to 15 of a record, between the seven draws before them and
// the generator's own, here the single 2 at the end, which must not come back with them.
TEST(DataChart, ARecordGivesBackItsChartDraws) {
    std::vector<int32_t> recorded = {4, 1, 20, 9, 30, 3, 25};  // the size and the seeds
    recorded.insert(recorded.end(), kSalesChart.begin(), kSalesChart.end());
    recorded.push_back(2);
    const std::span<const int32_t> chart = DataChartDraws(recorded);
    EXPECT_EQ(std::vector<int32_t>(chart.begin(), chart.end()), kSalesChart);
    // A full chart needs 7 + 9 = 16 entries. With 15 the last chart draw is missing, and the
    // result is empty, not a shortened chart.
    recorded.resize(15);
    EXPECT_TRUE(DataChartDraws(recorded).empty());
}

// ---- Hand-worked questions ---------------------------------------------------

class DataInterpretationTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(DataInterpretationTable, AsksOnTheChartAndWorksItOut) {
    gentest::ExpectWordProblem(GetParam());
}

constexpr const char* kSalesIntro =
    "The bar chart shows a company's sales in crore rupees by year. ";
constexpr const char* kStudentsIntro =
    "The table shows the number of students in each class of a school. ";

std::string Intro(const char* intro, const char* question) {
    return std::string(intro) + question;
}

// The question texts are named constants because the cases below take pointers from c_str(): these
// strings live as long as the program, while a temporary would be gone once the case was built.
// They also have to be defined before the table, since objects in one source file are initialised
// in order.
const std::string kTotalQuestion =
    Intro(kSalesIntro, "What is the total sales over all the years?");
const std::string kDifferenceQuestion =
    Intro(kSalesIntro, "What is the difference between the sales in 2022 and the sales in 2019?");
const std::string kRatioQuestion =
    Intro(kSalesIntro,
          "The ratio of the sales in 2019 to the sales in 2023, in its lowest terms, is p : q. "
          "What is p + q?");
const std::string kIncreaseQuestion =
    Intro(kSalesIntro,
          "What is the percentage increase in the sales from 2019 to 2020, to the nearest whole "
          "per cent?");
const std::string kDecreaseQuestion =
    Intro(kSalesIntro,
          "What is the percentage decrease in the sales from 2020 to 2021, to the nearest whole "
          "per cent?");
const std::string kExactIncreaseQuestion =
    Intro(kStudentsIntro,
          "What is the percentage increase in the number of students from Class VI to Class VII, "
          "to the nearest whole per cent?");
const std::string kAverageQuestion =
    Intro(kStudentsIntro,
          "What is the average number of students per class, to the nearest whole number?");
const std::string kShareQuestion =
    Intro(kSalesIntro,
          "Express the sales in 2021 as a per cent of the total sales over all the years, to the "
          "nearest whole per cent.");
const std::string kRangeQuestion =
    Intro(kSalesIntro, "By how much is the highest value shown more than the lowest?");
const std::string kPieRangeQuestion =
    "The pie chart shows the rainfall in a town in mm by month. By how much is the highest value "
    "shown more than the lowest?";
const std::string kPercentOfQuestion =
    Intro(kSalesIntro,
          "Express the sales in 2021 as a per cent of the sales in 2023, to the nearest whole per "
          "cent.");
const std::string kHalfUpQuestion =
    Intro(kStudentsIntro,
          "Express the number of students in Class VIII as a per cent of the number of students "
          "in Class VI, to the nearest whole per cent.");

// After the nine chart draws come the generator's own, which are positions counted from 0. The
// first picks a row, and the second counts only through the rows still open to it: in Difference,
// 3 is 2022 and 0 is the first of the others, 2019, while in Decrease, 1 is 2020 and 0 is the
// first row after it, 2021.
INSTANTIATE_TEST_SUITE_P(
    EveryQuestion, DataInterpretationTable,
    ::testing::Values(
        WordCase{"Total", data_interpretation_1, kSalesChart, 1875, kTotalQuestion.c_str(),
                 "Add the values of all the years: 340 + 410 + 290 + 455 + 380 = 1875",
                 "So the total sales is 1875."},
        WordCase{"Difference", data_interpretation_2, Then(kSalesChart, {3, 0}), 115,
                 kDifferenceQuestion.c_str(),
                 "In 2022: 455; in 2019: 340\nThe difference: 455 - 340 = 115",
                 "So the difference is 115."},
        // 340 : 380 is 17 : 19; the second row is drawn among the other four.
        WordCase{"Ratio", data_interpretation_3, Then(kSalesChart, {0, 3}), 36,
                 kRatioQuestion.c_str(),
                 "In 2019: 340; in 2023: 380\n340 : 380, with both divided by their highest "
                 "common factor 20, is 17 : 19\np + q = 17 + 19 = 36",
                 "So p + q is 36."},
        // 7000 / 340 is 20.588...: cut at two places, rounded up to 21.
        WordCase{"Increase", data_interpretation_4, Then(kSalesChart, {0, 0}), 21,
                 kIncreaseQuestion.c_str(),
                 "In 2019: 340; in 2020: 410\nThe increase: 410 - 340 = 70\n70 ÷ 340 × 100 = "
                 "20.58…, which is 21% to the nearest whole per cent",
                 "So the increase is 21%."},
        WordCase{"Decrease", data_interpretation_4, Then(kSalesChart, {1, 0}), 29,
                 kDecreaseQuestion.c_str(),
                 "In 2020: 410; in 2021: 290\nThe decrease: 410 - 290 = 120\n120 ÷ 410 × 100 = "
                 "29.26…, which is 29% to the nearest whole per cent",
                 "So the decrease is 29%."},
        WordCase{"ExactIncrease", data_interpretation_4, Then(kStudentsTable, {0, 0}), 25,
                 kExactIncreaseQuestion.c_str(),
                 "In Class VI: 40; in Class VII: 50\nThe increase: 50 - 40 = 10\n10 ÷ 40 × 100 = "
                 "25.00, which is 25% to the nearest whole per cent",
                 "So the increase is 25%."},
        WordCase{"Average", data_interpretation_5, kStudentsTable, 49, kAverageQuestion.c_str(),
                 "The total: 40 + 50 + 45 + 60 = 195\nThe average: 195 ÷ 4 = 48.75, which is 49 "
                 "to the nearest whole number",
                 "So the average number of students per class is 49."},
        WordCase{"Share", data_interpretation_6, Then(kSalesChart, {2}), 15, kShareQuestion.c_str(),
                 "The total: 340 + 410 + 290 + 455 + 380 = 1875\nIn 2021: 290\n290 ÷ 1875 × 100 "
                 "= 15.46…, which is 15% to the nearest whole per cent",
                 "So it is 15% of the total."},
        WordCase{"Range", data_interpretation_7, kSalesChart, 165, kRangeQuestion.c_str(),
                 "The highest: 455 (2022); the lowest: 290 (2021)\n455 - 290 = 165",
                 "So the highest is 165 more than the lowest."},
        WordCase{"PieRange", data_interpretation_7, kRainfallPie, 290, kPieRangeQuestion.c_str(),
                 "The highest: 310 (July); the lowest: 20 (November)\n310 - 20 = 290",
                 "So the highest is 290 more than the lowest."},
        WordCase{"PercentOf", data_interpretation_8, Then(kSalesChart, {2, 3}), 76,
                 kPercentOfQuestion.c_str(),
                 "In 2021: 290; in 2023: 380\n290 ÷ 380 × 100 = 76.31…, which is 76% to the "
                 "nearest whole per cent",
                 "So it is 76% of the sales in 2023."},
        // 112.5 exactly: a half rounds up.
        WordCase{"HalfRoundsUp", data_interpretation_8, Then(kStudentsTable, {2, 0}), 113,
                 kHalfUpQuestion.c_str(),
                 "In Class VIII: 45; in Class VI: 40\n45 ÷ 40 × 100 = 112.50, which is 113% to "
                 "the nearest whole per cent",
                 "So it is 113% of the number of students in Class VI."}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

TEST(DataInterpretation, TheQuestionLeavesItsChartAndTheRowsItNames) {
    const auto run = gentest::RunWithDraws(data_interpretation_2, gentest::ContractState(),
                                           Then(kSalesChart, {3, 0}));
    EXPECT_EQ(run.q.chart, kSales);
    ASSERT_EQ(run.q.facts.size(), 2u);
    EXPECT_EQ(run.q.facts[0].name, "firstRow");
    // The facts count rows from 1 although the draws count from 0: the draw 3 becomes row 4.
    // RowValue and NamesRow below take the 1 off again.
    EXPECT_EQ(run.q.facts[0].value, 4);
    EXPECT_EQ(run.q.facts[1].name, "secondRow");
    EXPECT_EQ(run.q.facts[1].value, 1);
}

// The second row is drawn among those of another value (and for a change,
// later ones): a chart of equal values gives the difference, the change and
// the range up, with neither texts nor a chart left behind.
TEST(DataInterpretation, AChartOfEqualValuesGivesUpWhatNeedsTwoValues) {
    // The four rows all show 40, and the 33 and 70 that differ are the dropped fifth and sixth
    // values, which must not count.
    const std::vector<int32_t> equalRows = {1, 4, 0, 40, 40, 40, 40, 33, 70};
    struct Case {
        GeneratorFn generator;
        std::vector<int32_t> own;
    };
    // The difference and the change still draw their first row and then find no second one, so
    // each has one draw of its own here; the range draws nothing after the chart.
    for (const Case& c : {Case{data_interpretation_2, {0}}, Case{data_interpretation_4, {0}},
                          Case{data_interpretation_7, {}}}) {
        const auto run =
            gentest::RunWithDraws(c.generator, gentest::ContractState(), Then(equalRows, c.own));
        // The message is evaluated only when the check fails, and then drawError does hold a value
        // to print.
        ASSERT_FALSE(run.drawError) << *run.drawError;
        EXPECT_EQ(run.unusedDraws, 0u);
        EXPECT_TRUE(run.prepared.gaveUp);
        EXPECT_EQ(run.q.textquestion, "");
        EXPECT_EQ(run.q.solveText1, "");
        EXPECT_TRUE(run.q.chart.rows.empty());
    }
}

// Only rows of another value are drawn from: 40, 50, 40, 60 leaves two for
// the first row, and one later row for the third.
TEST(DataInterpretation, TheSecondRowIsDrawnAmongRowsOfAnotherValue) {
    using gentest::DrawRange;
    const std::vector<int32_t> chart = {1, 4, 0, 40, 50, 40, 60, 33, 70};
    // Class VI has 40, so Class VIII with the same value is left out, and only Class VII and Class
    // IX remain.
    EXPECT_EQ(gentest::RangesDrawn(data_interpretation_2, Then(chart, {0, 1})).back(),
              (DrawRange{0, 2}));
    // The first row is Class VIII here, and only Class IX comes after it. A range of one value is
    // still drawn, which keeps the number of draws the same.
    EXPECT_EQ(gentest::RangesDrawn(data_interpretation_4, Then(chart, {2, 0})).back(),
              (DrawRange{0, 1}));
    const auto run =
        gentest::RunWithDraws(data_interpretation_2, gentest::ContractState(), Then(chart, {0, 1}));
    EXPECT_EQ(run.shown.answer, 20);  // Class VI against Class IX: 60 - 40
}

// ---- One chart, several questions ------------------------------------------

struct FamilyMember {
    const char* name;
    GeneratorFn generator;
};

// The order matters: the entry at index i is generator i + 1. The table of expected draws and the
// solver's question number both count on it.
constexpr FamilyMember kFamily[] = {
    {"data_interpretation_1", data_interpretation_1},
    {"data_interpretation_2", data_interpretation_2},
    {"data_interpretation_3", data_interpretation_3},
    {"data_interpretation_4", data_interpretation_4},
    {"data_interpretation_5", data_interpretation_5},
    {"data_interpretation_6", data_interpretation_6},
    {"data_interpretation_7", data_interpretation_7},
    {"data_interpretation_8", data_interpretation_8},
};

TEST(DataInterpretation, EveryGeneratorDrawsTheChartAlike) {
    using gentest::DrawRange;
    // These ranges belong to sales, the first draw of kSalesChart; other subjects may allow other
    // values, as the rainfall draws 8 and 4 show. The upper bounds are never drawn, so {4, 7}
    // means 4 to 6 rows, and six values are drawn for any of them.
    const std::vector<DrawRange> chartRanges = {{0, 6},   {4, 7},   {0, 3},   {24, 97}, {24, 97},
                                                {24, 97}, {24, 97}, {24, 97}, {24, 97}};
    // The generators' own draws after it, each as ample as the rows allow.
    const std::vector<std::vector<DrawRange>> own = {
        {}, {{0, 5}, {0, 4}}, {{0, 5}, {0, 4}}, {{0, 4}, {0, 4}}, {}, {{0, 5}},
        {}, {{0, 5}, {0, 4}}};
    for (size_t i = 0; i < std::size(kFamily); ++i) {
        std::vector<DrawRange> expected = chartRanges;
        expected.insert(expected.end(), own[i].begin(), own[i].end());
        // The script ends with two spare draws for every generator, which is as many as any of
        // them needs; those that need fewer leave the rest untouched.
        EXPECT_EQ(gentest::RangesDrawn(kFamily[i].generator, Then(kSalesChart, {0, 0})), expected)
            << kFamily[i].name;
    }
}

// What a stage that keeps its chart does: fresh draws for the size and the
// seeds, then the chart draws of the question before, then fresh draws.
class KeepingChart final : public Random {
public:
    // The kept draws are copied, so the record they come from may go away. The source of fresh
    // draws is held by reference and must outlive this object.
    KeepingChart(Random& fresh, std::span<const int32_t> chart)
        : fresh_(fresh), chart_(chart.begin(), chart.end()) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        const size_t at = drawn_++;
        // Positions 7 to 15 come from the kept chart, whatever range is asked for, and do not
        // advance the fresh source. The test for 7 has to come first, because at - 7 is unsigned
        // and would wrap round to a huge number below it. With an empty chart every draw is fresh.
        if (at >= 7 && at - 7 < chart_.size()) return chart_[at - 7];
        return fresh_.Range(lo, hi);
    }

private:
    Random& fresh_;
    std::vector<int32_t> chart_;
    size_t drawn_ = 0;
};

// Carries one chart through all eight generators, then replays each question from nothing but its
// own recorded draws. Both the chart and the texts must come out the same, so a record has to be
// complete without the question it took its chart from.
TEST(DataInterpretation, ANextQuestionOnTheSameChartReplaysFromItsOwnRecord) {
    MersenneRandom fresh(135);
    headless::CapturingLog log;
    for (int stage = 0; stage < 200; ++stage) {
        RecordingRandom firstDraws(fresh);
        QuestionState first;
        PrepareGeneratorQuestion(first, firstDraws, log, data_interpretation_1);
        ASSERT_FALSE(first.chart.rows.empty());
        for (const FamilyMember& member : kFamily) {
            KeepingChart keeping(fresh, DataChartDraws(firstDraws.values()));
            // The recorder wraps the keeping source, not the fresh one, so the kept chart draws
            // are recorded along with the new ones. Wrapped the other way round, the record would
            // lack the chart and could not be replayed.
            RecordingRandom nextDraws(keeping);
            QuestionState next;
            // A kept chart may leave a generator without a usable pair of rows. A question given
            // up carries no chart, so there is nothing to compare.
            if (PrepareGeneratorQuestion(next, nextDraws, log, member.generator).gaveUp) continue;
            ASSERT_EQ(next.chart, first.chart) << member.name;
            const auto replay = gentest::PrepareWithDraws(member.generator, nextDraws.values());
            ASSERT_FALSE(replay.drawError) << *replay.drawError;
            EXPECT_EQ(replay.unusedDraws, 0u);
            EXPECT_EQ(replay.q.chart, next.chart) << member.name;
            EXPECT_EQ(replay.q.textquestion, next.textquestion) << member.name;
            EXPECT_EQ(replay.q.answer, next.answer) << member.name;
        }
    }
}

// ---- The independent solver --------------------------------------------------

std::optional<int64_t> RowValue(const QuestionState& q, std::string_view fact) {
    // A fact that is missing, or a position outside 1 to the number of rows, gives no value.
    // Questions on the whole chart name no rows, so an empty result is normal for them.
    const auto position = gentest::Stated(q, fact);
    if (!position || *position < 1 || *position > static_cast<int64_t>(q.chart.rows.size())) {
        return std::nullopt;
    }
    return q.chart.rows[static_cast<size_t>(*position - 1)].value;
}

// The row's label must be named in the question, as a whole word ("Class
// VI" is not named by "Class VII").
bool NamesRow(const QuestionState& q, std::string_view fact) {
    const auto position = gentest::Stated(q, fact);
    if (!position) return false;
    // The position is not checked against the rows here, so RowValue must have accepted the fact
    // first, as the order of the tests in SolveOnChart ensures. The leading blank makes the label
    // start a word.
    const std::string label = " " + q.chart.rows[static_cast<size_t>(*position - 1)].label;
    const std::string& text = q.textquestion;
    for (size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        const size_t end = at + label.size();
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold in texts with signs such as ÷.
        if (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end]))) return true;
    }
    return false;
}

// Rounds to the nearest whole number with halves going up, as the questions do: 48.75 gives 49 and
// 112.5 gives 113.
int64_t Nearest(double value) {
    return static_cast<int64_t>(std::floor(value + 0.5));
}

// A chart is plausible with 4 to 6 rows of positive values and labels of
// their own, and its text form holds each row.
bool PlausibleChart(const QuestionState& q) {
    const std::vector<ChartRow>& rows = q.chart.rows;
    if (rows.size() < 4 || rows.size() > 6 || q.chart.title.empty()) return false;
    const std::string text = ChartTextTable(q.chart);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].value <= 0) return false;
        // Each label is compared with those before it. Two rows of the same name would leave a
        // question that names one of them without a clear meaning.
        for (size_t j = 0; j < i; ++j) {
            if (rows[j].label == rows[i].label) return false;
        }
        // The newlines on both sides make the whole line match, so a row 2019: 34 would not pass
        // for 2019: 340.
        if (text.find("\n" + rows[i].label + ": " + IntText(rows[i].value) + "\n") ==
            std::string::npos) {
            return false;
        }
    }
    return true;
}

// The total is kept as a double so that the average and the share divide with their fractions;
// whole numbers of this size are held exactly.
double Sum(const QuestionState& q) {
    double sum = 0;
    for (const ChartRow& row : q.chart.rows) sum += row.value;
    return sum;
}

// Each question solved from the chart and the rows the facts name, by
// another road than the generator's: doubles rounded at the end, the lowest
// terms by trying common divisors downward.
std::optional<int64_t> SolveOnChart(const QuestionState& q, int which) {
    // Later steps lean on this check: with every value above zero, no percentage or average
    // divides by zero and the ratio has a common divisor. An empty result stands for a question
    // that can't be solved from what it states.
    if (!PlausibleChart(q)) return std::nullopt;
    const auto a = RowValue(q, "firstRow");
    const auto b = RowValue(q, "secondRow");
    // Four of the questions compare two rows, and the share of the total names one. For these the
    // rows must be both given in the facts and named in the text; for the rest, missing rows are
    // no fault.
    const bool two = which == 2 || which == 3 || which == 4 || which == 8;
    if ((two || which == 6) && (!a || !NamesRow(q, "firstRow"))) return std::nullopt;
    if (two && (!b || !NamesRow(q, "secondRow"))) {
        return std::nullopt;
    }
    switch (which) {
        case 1:
            return Nearest(Sum(q));
        case 2:
            return std::abs(*a - *b);
        case 3:
            // Going down from the smaller value, the first number that divides both is their
            // highest common factor. For 340 and 380 that is 20, and (340 + 380) ÷ 20 = 36 is the
            // same as 17 + 19. As 1 divides everything, the loop always returns for positive
            // values.
            for (int64_t d = std::min(*a, *b); d >= 1; --d) {
                if (*a % d == 0 && *b % d == 0) return (*a + *b) / d;
            }
            return std::nullopt;
        case 4: {
            // The direction comes from the values and must match the word in the text, so a fall
            // that is called an increase goes unsolved even if its size is right.
            const bool rose = *b > *a;
            if (q.textquestion.find(rose ? "increase" : "decrease") == std::string::npos) {
                return std::nullopt;
            }
            // The change is measured against the first row, the earlier one: from 410 to 290 it is
            // 120 ÷ 410, about 29.27%, so 29. The factor 100.0 also makes the division one of
            // doubles.
            return Nearest(100.0 * std::abs(*b - *a) / *a);
        }
        case 5:
            return Nearest(Sum(q) / static_cast<double>(q.chart.rows.size()));
        case 6:
            return Nearest(100.0 * *a / Sum(q));
        case 7: {
            std::vector<int32_t> values;
            for (const ChartRow& row : q.chart.rows) values.push_back(row.value);
            // Sorting puts the lowest value first and the highest last, so for the sales chart the
            // result is 455 - 290 = 165.
            std::sort(values.begin(), values.end());
            return values.back() - values.front();
        }
        // Question 8 lands here: the first row as a per cent of the second, as in 290 ÷ 380, about
        // 76.3%, so 76.
        default:
            return Nearest(100.0 * *a / *b);
    }
}

// Runs 10000 random questions through each generator, with seeds 135 to 142 in the order of the
// family, so a failure comes back on the next run.
TEST(DataInterpretation, AnIndependentSolverAgreesOnEveryDraw) {
    uint32_t seed = 135;
    for (int which = 1; which <= 8; ++which) {
        const FamilyMember& member = kFamily[which - 1];
        SCOPED_TRACE(member.name);
        const gentest::SolverCounts counts = gentest::SolveEveryQuestion(
            member.generator, [which](const QuestionState& q) { return SolveOnChart(q, which); },
            10000, seed++);
        std::cout << member.name << ": " << counts.questions << " questions, " << counts.agreed
                  << " solved alike, " << counts.gaveUp << " given up\n";
        // Solved alike and given up must account for every question, so one wrong answer or one
        // question that SolveOnChart can't solve is enough to fail.
        EXPECT_EQ(counts.agreed + counts.gaveUp, counts.questions);
        // Only two equal values, or a whole chart alike, give a question up.
        EXPECT_LE(counts.gaveUp, 200);
    }
}

}  // namespace
}  // namespace aptiquiz
