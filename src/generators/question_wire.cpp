#include "generators/question_wire.h"

#include <vector>

#include "platform/number_text.h"

namespace aptiquiz {

namespace {

constexpr char kSeparator = '\x1f';
// More rows than a chart can have is no encoding of one.
constexpr int32_t kMostRows = 100;

class Writer {
public:
    void Text(std::string_view text) {
        out_.append(text);
        out_ += kSeparator;
    }
    void Number(int32_t value) { Text(std::to_string(value)); }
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
    int32_t Number(int32_t lowest, int32_t highest) {
        std::string piece;
        Text(piece);
        const std::optional<int32_t> value = ParseInt(piece);
        if (value && *value >= lowest && *value <= highest) return *value;
        ok_ = false;
        return lowest;
    }
    bool Done() const { return ok_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace

std::string EncodeGeneratorOutput(const QuestionState& q) {
    Writer out;
    out.Number(q.answer);
    out.Text(q.textquestion);
    out.Text(q.solveText);
    out.Text(q.solveText1);
    out.Text(q.chart.title);
    out.Number(static_cast<int32_t>(q.chart.kind));
    out.Text(q.chart.unit);
    out.Text(q.chart.rowHeading);
    out.Number(static_cast<int32_t>(q.chart.rows.size()));
    for (const ChartRow& row : q.chart.rows) {
        out.Text(row.label);
        out.Number(row.value);
    }
    return out.Take();
}

bool DecodeGeneratorOutput(std::string_view text, QuestionState& q) {
    Reader in(text);
    q.answer = in.Number(INT32_MIN, INT32_MAX);
    in.Text(q.textquestion);
    in.Text(q.solveText);
    in.Text(q.solveText1);
    in.Text(q.chart.title);
    q.chart.kind = static_cast<ChartKind>(in.Number(0, static_cast<int32_t>(ChartKind::kPie)));
    in.Text(q.chart.unit);
    in.Text(q.chart.rowHeading);
    q.chart.rows.assign(static_cast<size_t>(in.Number(0, kMostRows)), {});
    for (ChartRow& row : q.chart.rows) {
        in.Text(row.label);
        row.value = in.Number(INT32_MIN, INT32_MAX);
    }
    return in.Done();
}

}  // namespace aptiquiz
