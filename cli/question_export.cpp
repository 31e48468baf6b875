#include "question_export.h"

namespace aptiquiz::cli {

std::string_view FigureKindName(FigureKind kind) {
    switch (kind) {
        case FigureKind::kMoney:
            return "money";
        case FigureKind::kPercent:
            return "percent";
        case FigureKind::kInteger:
            break;
    }
    return "integer";
}

nlohmann::json ToJson(const ExportedQuestion& question) {
    nlohmann::json object{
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
    const ChartData& chart = question.state.chart;
    if (!chart.rows.empty()) {
        nlohmann::json rows = nlohmann::json::array();
        for (const ChartRow& row : chart.rows) {
            rows.push_back({{"label", row.label}, {"value", row.value}});
        }
        object["chart"] = {{"kind", std::string(ChartKindName(chart.kind))},
                           {"rowHeading", chart.rowHeading},
                           {"rows", std::move(rows)},
                           {"title", chart.title},
                           {"unit", chart.unit}};
    }
    if (!question.state.facts.empty()) {
        nlohmann::json facts = nlohmann::json::array();
        for (const StatedFigure& fact : question.state.facts) {
            facts.push_back({{"kind", std::string(FigureKindName(fact.kind))},
                             {"name", fact.name},
                             {"places", fact.places},
                             {"value", fact.value}});
        }
        object["facts"] = std::move(facts);
    }
    return object;
}

std::string QuestionLines(const ExportedQuestion& question) {
    std::string text;
    for (const std::string* line :
         {&question.shown.textIf, &question.shown.body, &question.shown.textThen}) {
        if (!line->empty()) text += *line + "\n";
    }
    return text;
}

std::string ChartLines(const ExportedQuestion& question) {
    return ChartTextTable(question.state.chart);
}

std::string Solution(const ExportedQuestion& question) {
    std::string text = question.state.solveText;
    if (!text.empty() && text.back() != '\n') text += "\n";
    return text + question.state.solveText1 + "\n";
}

}  // namespace aptiquiz::cli
