// The JSON forms, written straight into the output buffer by a streaming
// writer: no document is built per question. The members go out in name
// order and the array is indented by two, as the export has always printed
// them, so the bytes for a seed stay the same.

#include <stdexcept>

// Invalid UTF-8 is refused rather than written into the document. Set as the
// default because this version's PrettyWriter drops flags given to it.
#define RAPIDJSON_WRITE_DEFAULT_FLAGS kWriteValidateEncodingFlag
#include <rapidjson/prettywriter.h>
#include <rapidjson/writer.h>

#include "question_writer.h"

namespace aptiquiz::cli {

namespace {

// A RapidJSON output stream appending to the caller's buffer, which may be a
// different string on every call.
class AppendStream {
public:
    using Ch = char;
    void Target(std::string& out) { out_ = &out; }
    void Put(char c) { out_->push_back(c); }
    void Reserve(size_t count) {
        if (out_->capacity() - out_->size() < count) out_->reserve(out_->size() + count);
    }
    void Flush() {}

private:
    std::string* out_ = nullptr;
};

// Found by the writer through argument-dependent lookup: one reservation per
// string instead of a capacity check per character.
[[maybe_unused]] void PutReserve(AppendStream& stream, size_t count) {
    stream.Reserve(count);
}
[[maybe_unused]] void PutUnsafe(AppendStream& stream, char c) {
    stream.Put(c);
}

using CompactWriter = rapidjson::Writer<AppendStream>;
using IndentedWriter = rapidjson::PrettyWriter<AppendStream>;

template <typename Writer>
void String(Writer& writer, std::string_view text) {
    if (!writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()))) {
        throw std::runtime_error("a question's text is not valid UTF-8");
    }
}

template <typename Writer>
void Member(Writer& writer, std::string_view name, std::string_view text) {
    writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    String(writer, text);
}

template <typename Writer>
void Member(Writer& writer, std::string_view name, int64_t value) {
    writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    writer.Int64(value);
}

// A chart question's chart: what the screen draws it from.
template <typename Writer>
void WriteChart(Writer& writer, const ChartData& chart) {
    writer.Key("chart");
    writer.StartObject();
    Member(writer, "kind", ChartKindName(chart.kind));
    Member(writer, "rowHeading", chart.rowHeading);
    writer.Key("rows");
    writer.StartArray();
    for (const ChartRow& row : chart.rows) {
        writer.StartObject();
        Member(writer, "label", row.label);
        Member(writer, "value", row.value);
        writer.EndObject();
    }
    writer.EndArray();
    Member(writer, "title", chart.title);
    Member(writer, "unit", chart.unit);
    writer.EndObject();
}

// The figures a templated question states.
template <typename Writer>
void WriteFacts(Writer& writer, const std::vector<StatedFigure>& facts) {
    writer.Key("facts");
    writer.StartArray();
    for (const StatedFigure& fact : facts) {
        writer.StartObject();
        Member(writer, "kind", FigureKindName(fact.kind));
        Member(writer, "name", fact.name);
        Member(writer, "places", fact.places);
        Member(writer, "value", fact.value);
        writer.EndObject();
    }
    writer.EndArray();
}

// The question object; members in name order. A question with no chart or
// no stated figures leaves those members out.
template <typename Writer>
void WriteQuestion(Writer& writer, const ExportedQuestion& question) {
    writer.StartObject();
    Member(writer, "answer", question.shown.answer);
    if (!question.state.chart.rows.empty()) WriteChart(writer, question.state.chart);
    Member(writer, "draws_used", question.drawsUsed);
    if (!question.state.facts.empty()) WriteFacts(writer, question.state.facts);
    Member(writer, "generator", question.generator);
    writer.Key("log");
    writer.StartArray();
    for (const std::string& line : question.log) String(writer, line);
    writer.EndArray();
    Member(writer, "mode", DisplayModeName(question.shown.mode));
    Member(writer, "name", question.name);
    writer.Key("number");
    writer.StartArray();
    for (const int32_t term : question.state.number) writer.Int(term);
    writer.EndArray();
    Member(writer, "question", question.shown.body);
    writer.Key("replaced");
    writer.Bool(question.prepared.gaveUp);
    Member(writer, "solveText", question.state.solveText);
    Member(writer, "solveText1", question.state.solveText1);
    Member(writer, "textIf", question.shown.textIf);
    Member(writer, "textThen", question.shown.textThen);
    writer.EndObject();
}

// One indented document from Begin to End: the array stays open between
// questions, so the writer places the commas and the indentation.
class JsonArrayWriter final : public QuestionWriter {
public:
    JsonArrayWriter() : writer_(stream_) { writer_.SetIndent(' ', 2); }
    bool PrintsLog() const override { return true; }
    void Begin(int, std::string& out) override {
        stream_.Target(out);
        writer_.StartArray();
    }
    void Write(const ExportedQuestion& question, int, int, std::string& out) override {
        stream_.Target(out);
        WriteQuestion(writer_, question);
    }
    void End(int, std::string& out) override {
        stream_.Target(out);
        writer_.EndArray();
        out += '\n';
    }

private:
    AppendStream stream_;
    IndentedWriter writer_;
};

class JsonLinesWriter final : public QuestionWriter {
public:
    JsonLinesWriter() : writer_(stream_) {}
    bool PrintsLog() const override { return true; }
    void Write(const ExportedQuestion& question, int, int, std::string& out) override {
        stream_.Target(out);
        writer_.Reset(stream_);
        WriteQuestion(writer_, question);
        out += '\n';
    }

private:
    AppendStream stream_;
    CompactWriter writer_;
};

class JsonObjectWriter final : public QuestionWriter {
public:
    JsonObjectWriter() : writer_(stream_) { writer_.SetIndent(' ', 2); }
    bool PrintsLog() const override { return true; }
    void Write(const ExportedQuestion& question, int, int, std::string& out) override {
        stream_.Target(out);
        writer_.Reset(stream_);
        WriteQuestion(writer_, question);
        out += '\n';
    }

private:
    AppendStream stream_;
    IndentedWriter writer_;
};

}  // namespace

std::unique_ptr<QuestionWriter> MakeJsonArrayWriter() {
    return std::make_unique<JsonArrayWriter>();
}

std::unique_ptr<QuestionWriter> MakeJsonLinesWriter() {
    return std::make_unique<JsonLinesWriter>();
}

std::unique_ptr<QuestionWriter> MakeJsonObjectWriter() {
    return std::make_unique<JsonObjectWriter>();
}

}  // namespace aptiquiz::cli
