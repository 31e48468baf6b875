#include "generators/data_interpretation.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/shared_draws.h"
#include "generators/worded_problem.h"
#include "platform/number_text.h"

// A chart holds at most six values below 5,000: totals stay below 30,000 and
// the largest product, a difference times 10,000 for a per cent to two
// places, below 10^8, in int64 all the same.

namespace aptiquiz {

namespace {

// ---- What the charts show ----------------------------------------------------

constexpr int32_t kMostRows = 6;

// One topic: the chart's texts, the words its questions use, and the values
// it takes (multiples of `step` from `least` to `most`).
struct ChartTopic {
    std::string_view title;
    std::string_view unit;
    std::string_view rowHeading;
    std::array<std::string_view, kMostRows> labels;
    std::string_view about;      // "The bar chart shows {about}."
    std::string_view rows;       // "over all the {rows}"
    std::string_view valueOf;    // "{valueOf} in 2019"
    std::string_view totalOf;    // "What is {totalOf} over all the years?"
    std::string_view averageOf;  // "What is {averageOf}?"
    int32_t least;
    int32_t most;
    int32_t step;
};

constexpr std::array<std::string_view, kMostRows> kYears = {"2019", "2020", "2021",
                                                            "2022", "2023", "2024"};

constexpr ChartTopic kTopics[] = {
    {"Sales of a company (crore rupees)", "crore rupees", "Year", kYears,
     "a company's sales in crore rupees by year", "years", "the sales", "the total sales",
     "the average sales per year", 120, 480, 5},
    {"Students of a school by class",
     "students",
     "Class",
     {"Class VI", "Class VII", "Class VIII", "Class IX", "Class X", "Class XI"},
     "the number of students in each class of a school",
     "classes",
     "the number of students",
     "the total number of students",
     "the average number of students per class",
     25,
     95,
     1},
    {"Rainfall in a town (mm)",
     "mm",
     "Month",
     {"June", "July", "August", "September", "October", "November"},
     "the rainfall in a town in mm by month",
     "months",
     "the rainfall",
     "the total rainfall",
     "the average monthly rainfall",
     20,
     400,
     5},
    {"Cars made by a factory", "cars", "Year", kYears,
     "the number of cars a factory made each year", "years", "the number of cars made",
     "the total number of cars made", "the average number of cars made per year", 1200, 4800, 50},
    {"Visitors to a museum",
     "visitors",
     "Month",
     {"January", "February", "March", "April", "May", "June"},
     "the number of visitors to a museum each month",
     "months",
     "the number of visitors",
     "the total number of visitors",
     "the average number of visitors per month",
     800,
     3000,
     10},
    {"Books sold by a shop", "books", "Year", kYears, "the number of books a shop sold each year",
     "years", "the number of books sold", "the total number of books sold",
     "the average number of books sold per year", 200, 900, 10},
};

constexpr int32_t kTopicCount = static_cast<int32_t>(std::size(kTopics));
constexpr int32_t kLeastRows = 4;

// The chart's words in the questions, by kind.
constexpr std::string_view kChartWords[] = {"table", "bar chart", "pie chart"};

// The topic, the number of rows, the kind, and a value for every possible
// row: DataChartDrawCount() (chart_draws.cpp) counts them.

struct DrawnChart {
    const ChartTopic* topic;
    ChartData chart;
};

DrawnChart DrawChart(Random& random) {
    const ChartTopic& topic = kTopics[random.Range(0, kTopicCount)];
    const int32_t rows = random.Range(kLeastRows, kMostRows + 1);
    const int32_t kind = random.Range(0, 3);
    DrawnChart drawn{&topic, {}};
    drawn.chart.title = topic.title;
    drawn.chart.kind = static_cast<ChartKind>(kind);
    drawn.chart.unit = topic.unit;
    drawn.chart.rowHeading = topic.rowHeading;
    for (int32_t row = 0; row < kMostRows; ++row) {
        const int32_t steps = random.Range(topic.least / topic.step, topic.most / topic.step + 1);
        if (row < rows)
            drawn.chart.rows.push_back({std::string(topic.labels[row]), steps * topic.step});
    }
    return drawn;
}

// ---- The wording -------------------------------------------------------------

// The family's table. Words ("{valueOf}", the rows' labels) are filled first,
// from the topic and the rows asked about; figures after, by AskWorded.
enum Asked {
    kTotal,
    kDifference,
    kRatio,
    kIncrease,
    kDecrease,
    kAverage,
    kShare,
    kRange,
    kPercentOf,
};

constexpr Wording kWordings[] = {
    // kTotal
    {"The {chart} shows {about}. What is {totalOf} over all the {rows}?",
     "Add the values of all the {rows}: {values} = {answer}", "So {totalOf} is {answer}."},
    // kDifference
    {"The {chart} shows {about}. What is the difference between {valueOf} in {first} and "
     "{valueOf} in {second}?",
     "In {first}: {a}; in {second}: {b}\nThe difference: {larger} - {smaller} = {answer}",
     "So the difference is {answer}."},
    // kRatio
    {"The {chart} shows {about}. The ratio of {valueOf} in {first} to {valueOf} in {second}, in "
     "its lowest terms, is p : q. What is p + q?",
     "In {first}: {a}; in {second}: {b}\n{a} : {b}, with both divided by their highest common "
     "factor {hcf}, is {p} : {q}\np + q = {p} + {q} = {answer}",
     "So p + q is {answer}."},
    // kIncrease
    {"The {chart} shows {about}. What is the percentage increase in {valueOf} from {first} to "
     "{second}, to the nearest whole per cent?",
     "In {first}: {a}; in {second}: {b}\nThe increase: {b} - {a} = {change}\n{change} ÷ {a} × "
     "100 = {exact}{more}, which is {answer}% to the nearest whole per cent",
     "So the increase is {answer}%."},
    // kDecrease
    {"The {chart} shows {about}. What is the percentage decrease in {valueOf} from {first} to "
     "{second}, to the nearest whole per cent?",
     "In {first}: {a}; in {second}: {b}\nThe decrease: {a} - {b} = {change}\n{change} ÷ {a} × "
     "100 = {exact}{more}, which is {answer}% to the nearest whole per cent",
     "So the decrease is {answer}%."},
    // kAverage
    {"The {chart} shows {about}. What is {averageOf}, to the nearest whole number?",
     "The total: {values} = {total}\nThe average: {total} ÷ {count} = {exact}{more}, which is "
     "{answer} to the nearest whole number",
     "So {averageOf} is {answer}."},
    // kShare
    {"The {chart} shows {about}. Express {valueOf} in {first} as a per cent of {totalOf} over "
     "all the {rows}, to the nearest whole per cent.",
     "The total: {values} = {total}\nIn {first}: {a}\n{a} ÷ {total} × 100 = {exact}{more}, "
     "which is {answer}% to the nearest whole per cent",
     "So it is {answer}% of the total."},
    // kRange
    {"The {chart} shows {about}. By how much is the highest value shown more than the lowest?",
     "The highest: {high} ({highLabel}); the lowest: {low} ({lowLabel})\n{high} - {low} = "
     "{answer}",
     "So the highest is {answer} more than the lowest."},
    // kPercentOf
    {"The {chart} shows {about}. Express {valueOf} in {first} as a per cent of {valueOf} in "
     "{second}, to the nearest whole per cent.",
     "In {first}: {a}; in {second}: {b}\n{a} ÷ {b} × 100 = {exact}{more}, which is {answer}% to "
     "the nearest whole per cent",
     "So it is {answer}% of {valueOf} in {second}."},
};

// What a working line adds after a quotient cut at two places when more
// digits follow.
constexpr std::string_view kMoreDigits = "…";

struct Word {
    std::string_view name;
    std::string text;
};

// Fills every "{name}" that names a word; any other placeholder stays for
// the figures.
std::string FillWords(std::string_view text, const std::vector<Word>& words) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        const size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto word =
            std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.name == name; });
        out.append(text.substr(at, (word == words.end() ? close + 1 : open) - at));
        if (word != words.end()) out += word->text;
        at = close + 1;
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

// ---- The questions -----------------------------------------------------------

// One question on a chart: its wording, its figures, the words that name the
// rows it asks about. An answer of 0 gives the question up.
struct ChartQuestion {
    Asked asked = kTotal;
    WordedProblem problem;
    std::vector<Word> words;
};

int32_t ValueAt(const ChartData& chart, size_t row) {
    return chart.rows[row].value;
}

const std::string& LabelAt(const ChartData& chart, size_t row) {
    return chart.rows[row].label;
}

int32_t Total(const ChartData& chart) {
    int32_t total = 0;
    for (const ChartRow& row : chart.rows) total += row.value;
    return total;
}

// "340 + 410 + 290": every value, in row order.
std::string ValuesAdded(const ChartData& chart) {
    std::string text;
    for (const ChartRow& row : chart.rows) {
        if (!text.empty()) text += " + ";
        text += IntText(row.value);
    }
    return text;
}

struct RowPair {
    size_t first;
    size_t second;
};

// A row from `from` on whose value differs from the first row's, drawn among
// those; nothing, with no draw, when every one has the same value.
std::optional<size_t> DrawDifferentRow(Random& random, const ChartData& chart, size_t first,
                                       size_t from) {
    std::vector<size_t> others;
    for (size_t row = from; row < chart.rows.size(); ++row) {
        if (ValueAt(chart, row) != ValueAt(chart, first)) others.push_back(row);
    }
    if (others.empty()) return std::nullopt;
    return others[static_cast<size_t>(random.Range(0, static_cast<int32_t>(others.size())))];
}

// Two rows of different values, in either order: the first, then one of
// the others.
std::optional<RowPair> DrawTwoRows(Random& random, const ChartData& chart) {
    const auto first =
        static_cast<size_t>(random.Range(0, static_cast<int32_t>(chart.rows.size())));
    const std::optional<size_t> second = DrawDifferentRow(random, chart, first, 0);
    if (!second) return std::nullopt;
    return RowPair{first, *second};
}

// Two rows in either order, alike or not: the first, then one of the others.
RowPair DrawAnyTwoRows(Random& random, const ChartData& chart) {
    const auto count = static_cast<int32_t>(chart.rows.size());
    const int32_t first = random.Range(0, count);
    const int32_t other = random.Range(0, count - 1);
    const int32_t second = other >= first ? other + 1 : other;
    return {static_cast<size_t>(first), static_cast<size_t>(second)};
}

// An earlier row, then a later one of a different value.
std::optional<RowPair> DrawEarlierAndLater(Random& random, const ChartData& chart) {
    const auto count = static_cast<int32_t>(chart.rows.size());
    const auto first = static_cast<size_t>(random.Range(0, count - 1));
    const std::optional<size_t> second = DrawDifferentRow(random, chart, first, first + 1);
    if (!second) return std::nullopt;
    return RowPair{first, *second};
}

// The rows named, as facts and as words; their values as figures a and b.
void NameRows(ChartQuestion& question, const ChartData& chart, RowPair rows) {
    question.problem.stated = {Whole("firstRow", static_cast<int64_t>(rows.first) + 1),
                               Whole("secondRow", static_cast<int64_t>(rows.second) + 1)};
    question.problem.working = {Whole("a", ValueAt(chart, rows.first)),
                                Whole("b", ValueAt(chart, rows.second))};
    question.words = {{"first", LabelAt(chart, rows.first)},
                      {"second", LabelAt(chart, rows.second)}};
}

// num / den to the nearest whole number as the answer, with the quotient cut
// at two places ("exact") and the mark of the digits that follow.
void RoundQuotient(ChartQuestion& question, int64_t num, int64_t den) {
    question.problem.answer = static_cast<int32_t>(RoundToWhole(num, den).value);
    question.problem.working.push_back({"exact", num * 100 / den, FigureKind::kInteger, 2});
    question.problem.working.push_back(Whole("answer", question.problem.answer));
    question.words.push_back({"more", num * 100 % den == 0 ? "" : std::string(kMoreDigits)});
}

ChartQuestion TotalOf(const ChartData& chart) {
    ChartQuestion question{kTotal, {}, {{"values", ValuesAdded(chart)}}};
    question.problem.answer = Total(chart);
    question.problem.working = {Whole("answer", question.problem.answer)};
    return question;
}

ChartQuestion DifferenceOf(const ChartData& chart, Random& random) {
    ChartQuestion question;
    question.asked = kDifference;
    // A chart of equal values has no difference to ask for: the answer 0
    // gives the question up.
    const std::optional<RowPair> drawn = DrawTwoRows(random, chart);
    if (!drawn) return question;
    const RowPair rows = *drawn;
    NameRows(question, chart, rows);
    const int32_t a = ValueAt(chart, rows.first), b = ValueAt(chart, rows.second);
    question.problem.answer = std::max(a, b) - std::min(a, b);
    question.problem.working.push_back(Whole("larger", std::max(a, b)));
    question.problem.working.push_back(Whole("smaller", std::min(a, b)));
    question.problem.working.push_back(Whole("answer", question.problem.answer));
    return question;
}

ChartQuestion RatioOf(const ChartData& chart, Random& random) {
    ChartQuestion question;
    question.asked = kRatio;
    const RowPair rows = DrawAnyTwoRows(random, chart);
    NameRows(question, chart, rows);
    const int32_t a = ValueAt(chart, rows.first), b = ValueAt(chart, rows.second);
    const int32_t hcf = std::gcd(a, b);
    question.problem.answer = a / hcf + b / hcf;
    question.problem.working.push_back(Whole("hcf", hcf));
    question.problem.working.push_back(Whole("p", a / hcf));
    question.problem.working.push_back(Whole("q", b / hcf));
    question.problem.working.push_back(Whole("answer", question.problem.answer));
    return question;
}

ChartQuestion ChangeOf(const ChartData& chart, Random& random) {
    ChartQuestion question;
    // No later row of another value, or a change that rounds to 0%, gives
    // the question up.
    const std::optional<RowPair> drawn = DrawEarlierAndLater(random, chart);
    if (!drawn) return question;
    const RowPair rows = *drawn;
    NameRows(question, chart, rows);
    const int32_t a = ValueAt(chart, rows.first), b = ValueAt(chart, rows.second);
    question.asked = b >= a ? kIncrease : kDecrease;
    const int32_t change = std::max(a, b) - std::min(a, b);
    question.problem.working.push_back(Whole("change", change));
    RoundQuotient(question, int64_t{100} * change, a);
    return question;
}

ChartQuestion AverageOf(const ChartData& chart) {
    ChartQuestion question{kAverage, {}, {{"values", ValuesAdded(chart)}}};
    const int32_t total = Total(chart);
    const auto count = static_cast<int32_t>(chart.rows.size());
    question.problem.working = {Whole("total", total), Whole("count", count)};
    RoundQuotient(question, total, count);
    return question;
}

ChartQuestion ShareOf(const ChartData& chart, Random& random) {
    ChartQuestion question{kShare, {}, {{"values", ValuesAdded(chart)}}};
    const auto count = static_cast<int32_t>(chart.rows.size());
    const auto row = static_cast<size_t>(random.Range(0, count));
    const int32_t a = ValueAt(chart, row), total = Total(chart);
    question.problem.stated = {Whole("firstRow", static_cast<int64_t>(row) + 1)};
    question.problem.working = {Whole("a", a), Whole("total", total)};
    question.words.push_back({"first", LabelAt(chart, row)});
    RoundQuotient(question, int64_t{100} * a, total);
    return question;
}

ChartQuestion RangeOf(const ChartData& chart) {
    ChartQuestion question;
    question.asked = kRange;
    const auto [low, high] =
        std::minmax_element(chart.rows.begin(), chart.rows.end(),
                            [](const ChartRow& x, const ChartRow& y) { return x.value < y.value; });
    // All values alike leave no range: the answer 0 gives it up.
    question.problem.answer = high->value - low->value;
    question.problem.working = {Whole("high", high->value), Whole("low", low->value),
                                Whole("answer", question.problem.answer)};
    question.words = {{"highLabel", high->label}, {"lowLabel", low->label}};
    return question;
}

ChartQuestion PercentOfOther(const ChartData& chart, Random& random) {
    ChartQuestion question;
    question.asked = kPercentOf;
    const RowPair rows = DrawAnyTwoRows(random, chart);
    NameRows(question, chart, rows);
    RoundQuotient(question, int64_t{100} * ValueAt(chart, rows.first), ValueAt(chart, rows.second));
    return question;
}

// Leaves the chart and the worded question in the state; a question whose
// answer is 0 is given up and leaves no chart.
void AskOnChart(QuestionState& q, DrawnChart drawn, ChartQuestion question) {
    BeginWordProblem(q);
    if (question.problem.answer <= 0) {
        GiveUp(q);
        return;
    }
    const ChartTopic& topic = *drawn.topic;
    std::vector<Word> words = std::move(question.words);
    words.push_back({"chart", std::string(kChartWords[static_cast<int>(drawn.chart.kind)])});
    words.push_back({"about", std::string(topic.about)});
    words.push_back({"rows", std::string(topic.rows)});
    words.push_back({"valueOf", std::string(topic.valueOf)});
    words.push_back({"totalOf", std::string(topic.totalOf)});
    words.push_back({"averageOf", std::string(topic.averageOf)});
    const Wording& wording = kWordings[question.asked];
    const std::string text = FillWords(wording.question, words);
    const std::string working = FillWords(wording.working, words);
    const std::string conclusion = FillWords(wording.conclusion, words);
    AskWorded(q, {text, working, conclusion}, question.problem);
    q.chart = std::move(drawn.chart);
}

}  // namespace

ChartData DrawDataChart(Random& random) {
    return DrawChart(random).chart;
}

void data_interpretation_1(QuestionState& q, Random& random, DebugLog&) {
    DrawnChart drawn = DrawChart(random);
    AskOnChart(q, drawn, TotalOf(drawn.chart));
}

void data_interpretation_2(QuestionState& q, Random& random, DebugLog&) {
    DrawnChart drawn = DrawChart(random);
    AskOnChart(q, drawn, DifferenceOf(drawn.chart, random));
}

void data_interpretation_3(QuestionState& q, Random& random, DebugLog&) {
    DrawnChart drawn = DrawChart(random);
    AskOnChart(q, drawn, RatioOf(drawn.chart, random));
}

void data_interpretation_4(QuestionState& q, Random& random, DebugLog&) {
    DrawnChart drawn = DrawChart(random);
    AskOnChart(q, drawn, ChangeOf(drawn.chart, random));
}

void data_interpretation_5(QuestionState& q, Random& random, DebugLog&) {
    DrawnChart drawn = DrawChart(random);
    AskOnChart(q, drawn, AverageOf(drawn.chart));
}

void data_interpretation_6(QuestionState& q, Random& random, DebugLog&) {
    DrawnChart drawn = DrawChart(random);
    AskOnChart(q, drawn, ShareOf(drawn.chart, random));
}

void data_interpretation_7(QuestionState& q, Random& random, DebugLog&) {
    DrawnChart drawn = DrawChart(random);
    AskOnChart(q, drawn, RangeOf(drawn.chart));
}

void data_interpretation_8(QuestionState& q, Random& random, DebugLog&) {
    DrawnChart drawn = DrawChart(random);
    AskOnChart(q, drawn, PercentOfOther(drawn.chart, random));
}

}  // namespace aptiquiz
