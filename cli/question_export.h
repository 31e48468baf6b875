#pragma once
// A prepared question in the forms the command line prints: JSON, readable
// text and a Markdown worksheet.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "generators/question_state.h"

namespace aptiquiz::cli {

struct ExportedQuestion {
    int32_t generator = 0;
    std::string name;
    QuestionState state;   // as the generator left it
    Presentation shown;    // as the presentation settles it
    Preparation prepared;  // whether it can be asked
    std::vector<std::string> log;
    int drawsUsed = 0;
};

nlohmann::json ToJson(const ExportedQuestion& question);
std::string ToText(const std::vector<ExportedQuestion>& questions);
std::string ToMarkdown(const std::vector<ExportedQuestion>& questions, const std::string& title);

}  // namespace aptiquiz::cli
