// The JSON forms. The array is written element by element exactly as one
// dump(2) of the whole array would print it: "[", each object indented by two
// more spaces, ",\n" between them, "]".

#include <algorithm>

#include "question_writer.h"

namespace aptiquiz::cli {

namespace {

// Strings in a dump are escaped, so every newline of it starts a line.
void AppendIndented(const std::string& text, std::string& out) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        out += "  ";
        out.append(text, start, end - start);
        start = end;
    }
}

class JsonArrayWriter final : public QuestionWriter {
public:
    bool PrintsLog() const override { return true; }
    void Begin(int, std::string& out) override { out += "[\n"; }
    void Write(const ExportedQuestion& question, int, int index, std::string& out) override {
        if (index > 1) out += ",\n";
        AppendIndented(ToJson(question).dump(2), out);
    }
    void End(int, std::string& out) override { out += "\n]\n"; }
};

class JsonLinesWriter final : public QuestionWriter {
public:
    bool PrintsLog() const override { return true; }
    void Write(const ExportedQuestion& question, int, int, std::string& out) override {
        out += ToJson(question).dump();
        out += '\n';
    }
};

class JsonObjectWriter final : public QuestionWriter {
public:
    bool PrintsLog() const override { return true; }
    void Write(const ExportedQuestion& question, int, int, std::string& out) override {
        out += ToJson(question).dump(2);
        out += '\n';
    }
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
