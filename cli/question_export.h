#pragma once
// A prepared question and the pieces every printed form is made of: its JSON
// object, the lines the player sees and the worked solution.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "generators/question_state.h"

namespace aptiquiz::cli {

struct ExportedQuestion {
    int32_t generator = 0;
    std::string name;
    QuestionState state;         // as the generator left it
    Presentation shown;          // as the presentation settles it
    Preparation prepared;        // whether it can be asked
    bool fromGenerator = false;  // made by a generator, not by the seeds alone
    std::vector<std::string> log;
    int drawsUsed = 0;
};

// "integer", "money", "percent": a stated figure's kind in exports.
std::string_view FigureKindName(FigureKind kind);

nlohmann::json ToJson(const ExportedQuestion& question);

// Opening line, body and closing line, each ending in a newline; empty ones
// are left out.
std::string QuestionLines(const ExportedQuestion& question);

// The chart the question is asked on as text lines, each ending in a
// newline; empty for a question with no chart.
std::string ChartLines(const ExportedQuestion& question);

// The two solution texts, the first ended by a newline when it is not empty.
std::string Solution(const ExportedQuestion& question);

}  // namespace aptiquiz::cli
