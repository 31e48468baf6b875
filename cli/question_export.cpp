#include "question_export.h"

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

}  // namespace aptiquiz::cli
