#pragma once
// A generator's output as one text, to cross between two programs: the
// browser's newer families run in a module of their own and hand back what
// they wrote into the question state. Fields are joined by the unit
// separator (U+001F); no generator's text holds it.

#include <optional>
#include <string>
#include <string_view>

#include "generators/question_state.h"

namespace aptiquiz {

// What a generator writes: the answer, the display flags, the opening line,
// the body, the two solution texts, the term list, the stated figures and
// the chart.
std::string EncodeGeneratorOutput(const QuestionState& q);

// Writes the encoded fields into `q`, leaving the others as they are.
// False, with `q` untouched, when the text is not such an encoding.
bool DecodeGeneratorOutput(std::string_view text, QuestionState& q);

}  // namespace aptiquiz
