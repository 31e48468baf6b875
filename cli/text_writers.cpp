// The readable forms: plain text and the Markdown worksheet.

#include "question_writer.h"

namespace aptiquiz::cli {

namespace {

class TextWriter final : public QuestionWriter {
public:
    void Write(const ExportedQuestion& question, int, int index, std::string& out) override {
        if (index > 1) out += "\n";
        out += "Question " + std::to_string(index) + " (generator " +
               std::to_string(question.generator) + ", " + question.name + ")\n";
        out += QuestionLines(question);
        out += ChartLines(question);
        out += "Answer: " + std::to_string(question.shown.answer) + "\nSolution:\n";
        out += Solution(question);
    }
};

// Pass 0 lists the questions, pass 1 the answers and solutions.
class MarkdownWriter final : public QuestionWriter {
public:
    explicit MarkdownWriter(std::string title) : title_(std::move(title)) {}

    int Passes() const override { return 2; }

    void Begin(int pass, std::string& out) override {
        out += pass == 0 ? "# " + title_ + "\n\n## Questions\n" : "\n## Answers and solutions\n";
    }

    void Write(const ExportedQuestion& question, int pass, int index, std::string& out) override {
        if (pass == 0) return WriteQuestion(question, index, out);
        chartIndex_ = 0;
        out += "\n### " + std::to_string(index) +
               ". Answer: " + std::to_string(question.shown.answer) + "\n\n```\n";
        out += Solution(question);
        out += "```\n";
    }

private:
    void WriteQuestion(const ExportedQuestion& question, int index, std::string& out) {
        out += "\n" + std::to_string(index) + ". ";
        std::string lines = QuestionLines(question);
        // Markdown joins lines of a paragraph; a trailing double space keeps the breaks.
        size_t at = 0;
        while ((at = lines.find('\n', at)) != std::string::npos && at + 1 < lines.size()) {
            lines.replace(at, 1, "  \n   ");
            at += 6;
        }
        out += lines;
        // The chart as a table the worksheet prints, once for the questions
        // that share it.
        const ChartData& chart = question.state.chart;
        if (chart.rows.empty()) {
            chartIndex_ = 0;
            return;
        }
        if (chartIndex_ != 0 && chart == lastChart_) {
            out += "\n   (The chart of question " + std::to_string(chartIndex_) + ".)\n";
            return;
        }
        chartIndex_ = index;
        lastChart_ = chart;
        out += "\n   " + chart.title + "\n\n   | " + chart.rowHeading + " | " + chart.unit +
               " |\n   | --- | ---: |\n";
        for (const ChartRow& row : chart.rows) {
            out += "   | " + row.label + " | " + std::to_string(row.value) + " |\n";
        }
    }

    std::string title_;
    // The last chart printed, and the question it was printed with (0: none).
    ChartData lastChart_;
    int chartIndex_ = 0;
};

}  // namespace

std::unique_ptr<QuestionWriter> MakeTextWriter() {
    return std::make_unique<TextWriter>();
}

std::unique_ptr<QuestionWriter> MakeMarkdownWriter(std::string title) {
    return std::make_unique<MarkdownWriter>(std::move(title));
}

}  // namespace aptiquiz::cli
