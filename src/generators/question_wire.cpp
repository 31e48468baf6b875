#include "generators/question_wire.h"

#include <vector>

#include "platform/number_text.h"

namespace aptiquiz {

namespace {

constexpr char kSeparator = '\x1f';
// More entries than any generator writes is no encoding of one.
constexpr int64_t kMostEntries = 10000;

class Writer {
public:
    void Text(std::string_view text) {
        out_.append(text);
        out_ += kSeparator;
    }
    void Number(int64_t value) { Text(std::to_string(value)); }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}
    bool Text(std::string& into) {
        const size_t end = rest_.find(kSeparator);
        if (end == std::string_view::npos) return ok_ = false;
        into.assign(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return ok_;
    }
    // The next number, lowest when there is none in [lowest, highest].
    int64_t Number(int64_t lowest, int64_t highest) {
        std::string piece;
        Text(piece);
        const std::optional<int64_t> value = ParseInt64(piece);
        if (value && *value >= lowest && *value <= highest) return *value;
        ok_ = false;
        return lowest;
    }
    int32_t Int() { return static_cast<int32_t>(Number(INT32_MIN, INT32_MAX)); }
    size_t Count() { return ok_ ? static_cast<size_t>(Number(0, kMostEntries)) : 0; }
    bool Done() const { return ok_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace

std::string EncodeGeneratorOutput(const QuestionState& q) {
    Writer out;
    out.Number(q.answer);
    out.Number(q.father_son ? 1 : 0);
    out.Number(q.patternABC ? 1 : 0);
    out.Number(q.patternABC_value ? 1 : 0);
    out.Text(q.textIf);
    out.Text(q.textquestion);
    out.Text(q.solveText);
    out.Text(q.solveText1);
    out.Number(static_cast<int64_t>(q.number.size()));
    for (const int32_t term : q.number) out.Number(term);
    out.Number(static_cast<int64_t>(q.facts.size()));
    for (const StatedFigure& fact : q.facts) {
        out.Text(fact.name);
        out.Number(fact.value);
        out.Number(static_cast<int64_t>(fact.kind));
        out.Number(fact.places);
    }
    out.Text(q.chart.title);
    out.Number(static_cast<int64_t>(q.chart.kind));
    out.Text(q.chart.unit);
    out.Text(q.chart.rowHeading);
    out.Number(static_cast<int64_t>(q.chart.rows.size()));
    for (const ChartRow& row : q.chart.rows) {
        out.Text(row.label);
        out.Number(row.value);
    }
    return out.Take();
}

bool DecodeGeneratorOutput(std::string_view text, QuestionState& q) {
    Reader in(text);
    QuestionState read = q;
    read.answer = in.Int();
    read.father_son = in.Number(0, 1) == 1;
    read.patternABC = in.Number(0, 1) == 1;
    read.patternABC_value = in.Number(0, 1) == 1;
    in.Text(read.textIf);
    in.Text(read.textquestion);
    in.Text(read.solveText);
    in.Text(read.solveText1);
    read.number.assign(in.Count(), 0);
    for (int32_t& term : read.number) term = in.Int();
    read.facts.assign(in.Count(), {});
    for (StatedFigure& fact : read.facts) {
        in.Text(fact.name);
        fact.value = in.Number(INT64_MIN, INT64_MAX);
        fact.kind =
            static_cast<FigureKind>(in.Number(0, static_cast<int64_t>(FigureKind::kPercent)));
        fact.places = static_cast<int32_t>(in.Number(0, 18));
    }
    in.Text(read.chart.title);
    read.chart.kind = static_cast<ChartKind>(in.Number(0, static_cast<int64_t>(ChartKind::kPie)));
    in.Text(read.chart.unit);
    in.Text(read.chart.rowHeading);
    read.chart.rows.assign(in.Count(), {});
    for (ChartRow& row : read.chart.rows) {
        in.Text(row.label);
        row.value = in.Int();
    }
    if (!in.Done()) return false;
    q = std::move(read);
    return true;
}

}  // namespace aptiquiz
