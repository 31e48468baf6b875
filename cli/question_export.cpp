#include "question_export.h"

#include <sstream>

namespace aptiquiz::cli {

nlohmann::json ToJson(const ExportedQuestion& question) {
    return nlohmann::json{
        {"generator", question.generator},
        {"name", question.name},
        {"replaced", question.prepared.gaveUp},
        {"answer", question.shown.answer},
        {"mode", std::string(DisplayModeName(question.shown.mode))},
        {"textIf", question.shown.textIf},
        {"question", question.shown.body},
        {"textThen", question.shown.textThen},
        {"solveText", question.state.solveText},
        {"solveText1", question.state.solveText1},
        {"number", question.state.number},
        {"log", question.log},
        {"draws_used", question.drawsUsed},
    };
}

namespace {

// The question as the player sees it: opening line, body, closing line.
std::string QuestionLines(const ExportedQuestion& question) {
    std::string text;
    for (const std::string* line :
         {&question.shown.textIf, &question.shown.body, &question.shown.textThen}) {
        if (!line->empty()) text += *line + "\n";
    }
    return text;
}

std::string Solution(const ExportedQuestion& question) {
    std::string text = question.state.solveText;
    if (!text.empty() && text.back() != '\n') text += "\n";
    return text + question.state.solveText1 + "\n";
}

}  // namespace

std::string ToText(const std::vector<ExportedQuestion>& questions) {
    std::ostringstream out;
    int index = 0;
    for (const ExportedQuestion& question : questions) {
        if (index > 0) out << "\n";
        out << "Question " << ++index << " (generator " << question.generator << ", "
            << question.name << ")\n"
            << QuestionLines(question) << "Answer: " << question.shown.answer << "\n"
            << "Solution:\n"
            << Solution(question);
    }
    return out.str();
}

std::string ToMarkdown(const std::vector<ExportedQuestion>& questions, const std::string& title) {
    std::ostringstream out;
    out << "# " << title << "\n\n## Questions\n";
    int index = 0;
    for (const ExportedQuestion& question : questions) {
        out << "\n" << ++index << ". ";
        std::string lines = QuestionLines(question);
        // Markdown joins lines of a paragraph; a trailing double space keeps the breaks.
        size_t at = 0;
        while ((at = lines.find('\n', at)) != std::string::npos && at + 1 < lines.size()) {
            lines.replace(at, 1, "  \n   ");
            at += 6;
        }
        out << lines;
    }
    out << "\n## Answers and solutions\n";
    index = 0;
    for (const ExportedQuestion& question : questions) {
        out << "\n### " << ++index << ". Answer: " << question.shown.answer << "\n\n```\n"
            << Solution(question) << "```\n";
    }
    return out.str();
}

}  // namespace aptiquiz::cli
