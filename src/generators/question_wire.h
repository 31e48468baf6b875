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

// What a word-problem generator writes after BeginWordProblem that a quiz
// shows: the answer, the body, the two solution texts and the chart. Not the
// stated figures: only checks and exports read them.
std::string EncodeGeneratorOutput(const QuestionState& q);

// Writes the encoded fields into `q`, leaving the others as they are (the
// receiver begins the word problem itself).
// False when the text is not such an encoding: `q` may then hold part of
// it, and is no question to ask.
bool DecodeGeneratorOutput(std::string_view text, QuestionState& q);

}  // namespace aptiquiz
