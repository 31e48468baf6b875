#pragma once
// A question's state as one text, to cross between two programs: in the
// browser the generators run in a module of their own (loaded after the
// first screen), which is handed the state the preparation made and hands
// back the state its generator left, with the lines it logged. Fields are
// joined by the unit separator (U+001F); no generator's text holds it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generators/question_state.h"

namespace aptiquiz {

struct GeneratorRun {
    QuestionState state;
    std::vector<std::string> logLines;
};

// Every field of the state, the stated figures and the chart among them.
std::string EncodeGeneratorRun(const QuestionState& q,
                               const std::vector<std::string>& logLines = {});

// Nothing when the text is not such an encoding: a damaged text is no
// question to ask.
std::optional<GeneratorRun> DecodeGeneratorRun(std::string_view text);

}  // namespace aptiquiz
