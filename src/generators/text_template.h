#pragma once
// The newer families word their questions and solutions as templates with
// named placeholders ("A sum of {principal} at {rate} simple interest"), one
// table of templates per family, filled here. The arithmetic decides the
// figures; the table words them, so a second language is a second table.

#include <span>
#include <string>
#include <string_view>

#include "generators/question_state.h"

namespace aptiquiz {

// Fills every "{name}" in `text` with the text of the figure of that name.
// A placeholder with no figure of its name stays as written, braces and all,
// so that a test of the table sees it; "{{" and "}}" write one brace.
std::string FillTemplate(std::string_view text, std::span<const StatedFigure> figures);

// Appends the filled template to `out`.
void AppendTemplate(std::string& out, std::string_view text, std::span<const StatedFigure> figures);

// How one figure prints: an integer as plain decimal, money with the rupee
// sign in front, a percentage with "%" after; with `places` > 0 the value is
// in units of 10^-places and prints with that many digits after the point
// (1250 at 2 places is "12.50").
std::string FigureText(const StatedFigure& figure);

// Records the figures a question states, so that checks and exports read
// what the question says rather than the generator's working.
void StateFigures(QuestionState& q, std::span<const StatedFigure> figures);

}  // namespace aptiquiz
