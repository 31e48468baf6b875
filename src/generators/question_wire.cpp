/*
 * Flattens a question state and its log lines into one separated text and rebuilds them from it.
 * Fields carry no names or tags, so their position alone identifies them: the encoder and decoder,
 * and each pair of chart and fact helpers, must visit the same fields in the same order. Lists are
 * written as a count followed by their items. Reading does not stop at a bad field; the reader
 * remembers the failure, and the decoder checks once at the end.
 */
#include "generators/question_wire.h"

#include <limits>

#include "platform/number_text.h"

namespace aptiquiz {

namespace {

constexpr char kSeparator = '\x1f';
// More items than any generator writes is no encoding of a question.
constexpr int64_t kMostItems = 1000;

class Writer {
public:
    // The separator ends every field, the last one included, so an empty text still takes up a
    // place: "a" followed by "" gives a, separator, separator.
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
    // Without a closing separator the target keeps its old value and nothing is consumed, so every
    // later read fails as well.
    void Text(std::string& into) {
        const size_t end = rest_.find(kSeparator);
        if (end == std::string_view::npos) {
            ok_ = false;
            return;
        }
        into.assign(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
    }
    // The next number; `lowest` (and a failed read) when it is none in range.
    int64_t Number(int64_t lowest, int64_t highest) {
        std::string piece;
        Text(piece);
        const std::optional<int64_t> value = ParseInt64(piece);
        if (value && *value >= lowest && *value <= highest) return *value;
        ok_ = false;
        return lowest;
    }
    // The bounds are checked in 64 bits first, so the narrowing cast cannot change the value.
    void Int(int32_t& into) {
        into = static_cast<int32_t>(
            Number(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    void Flag(bool& into) { into = Number(0, 1) == 1; }
    // A count that is unreadable, negative or above the limit comes back as 0, so callers never
    // size a list from a damaged number.
    size_t Count() { return static_cast<size_t>(Number(0, kMostItems)); }
    // Leftover text is a failure too, which catches an encoding with more fields than the decoder
    // reads.
    bool Done() const { return ok_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool ok_ = true;
};

void WriteChart(Writer& out, const ChartData& chart) {
    out.Text(chart.title);
    // The kind travels as its enumerator's number, so both programs must agree on the enumerator
    // order.
    out.Number(static_cast<int32_t>(chart.kind));
    out.Text(chart.unit);
    out.Text(chart.rowHeading);
    out.Number(static_cast<int64_t>(chart.rows.size()));
    for (const ChartRow& row : chart.rows) {
        out.Text(row.label);
        out.Number(row.value);
    }
}

void ReadChart(Reader& in, ChartData& chart) {
    in.Text(chart.title);
    // The upper bound names an enumerator: a kind numbered above it fails the read until the bound
    // is raised.
    chart.kind = static_cast<ChartKind>(in.Number(0, static_cast<int32_t>(ChartKind::kPie)));
    in.Text(chart.unit);
    in.Text(chart.rowHeading);
    chart.rows.assign(in.Count(), {});
    for (ChartRow& row : chart.rows) {
        in.Text(row.label);
        in.Int(row.value);
    }
}

void WriteFacts(Writer& out, const std::vector<StatedFigure>& facts) {
    out.Number(static_cast<int64_t>(facts.size()));
    for (const StatedFigure& fact : facts) {
        out.Text(fact.name);
        out.Number(fact.value);
        out.Number(static_cast<int32_t>(fact.kind));
        out.Number(fact.places);
    }
}

void ReadFacts(Reader& in, std::vector<StatedFigure>& facts) {
    facts.assign(in.Count(), {});
    for (StatedFigure& fact : facts) {
        in.Text(fact.name);
        fact.value =
            in.Number(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
        fact.kind =
            static_cast<FigureKind>(in.Number(0, static_cast<int32_t>(FigureKind::kPercent)));
        in.Int(fact.places);
    }
}

}  // namespace

std::string EncodeGeneratorRun(const QuestionState& q, const std::vector<std::string>& logLines) {
    Writer out;
    for (const int32_t value :
         {q.len, q.answer, q.firstSeed, q.secondSeed, q.thirdSeed, q.fourthSeed, q.fifthSeed,
          q.sixthSeed, q.a, q.b, q.count, q.previous, q.before}) {
        out.Number(value);
    }
    // For terms 3 and 12 this writes the fields 2, 3, 12.
    out.Number(static_cast<int64_t>(q.number.size()));
    for (const int32_t value : q.number) out.Number(value);
    for (const bool flag : {q.patternABC, q.patternABC_value, q.father_son})
        out.Number(flag ? 1 : 0);
    for (const std::string* text :
         {&q.textIf, &q.textThen, &q.textquestion, &q.textInput, &q.solveText, &q.solveText1}) {
        out.Text(*text);
    }
    WriteFacts(out, q.facts);
    WriteChart(out, q.chart);
    out.Number(static_cast<int64_t>(logLines.size()));
    for (const std::string& line : logLines) out.Text(line);
    return out.Take();
}

std::optional<GeneratorRun> DecodeGeneratorRun(std::string_view text) {
    Reader in(text);
    GeneratorRun run;
    QuestionState& q = run.state;
    for (int32_t* value :
         {&q.len, &q.answer, &q.firstSeed, &q.secondSeed, &q.thirdSeed, &q.fourthSeed, &q.fifthSeed,
          &q.sixthSeed, &q.a, &q.b, &q.count, &q.previous, &q.before}) {
        in.Int(*value);
    }
    // The list gets its full size first, then each slot is filled in place.
    q.number.assign(in.Count(), 0);
    for (int32_t& value : q.number) in.Int(value);
    for (bool* flag : {&q.patternABC, &q.patternABC_value, &q.father_son}) in.Flag(*flag);
    for (std::string* field :
         {&q.textIf, &q.textThen, &q.textquestion, &q.textInput, &q.solveText, &q.solveText1}) {
        in.Text(*field);
    }
    ReadFacts(in, q.facts);
    ReadChart(in, q.chart);
    run.logLines.assign(in.Count(), {});
    for (std::string& line : run.logLines) in.Text(line);
    // A failure in any earlier field surfaces here, and the partly filled run is dropped.
    if (!in.Done()) return std::nullopt;
    return run;
}

}  // namespace aptiquiz
