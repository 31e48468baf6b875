#pragma once
// Pieces the averages and mixtures tables need beyond the shared writer:
// placeholders for a list of figures whose length the draws decide, words
// put into a template by name, decimals printed without trailing zeros, and
// the answer offered to the templates as a figure of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generators/question_state.h"
#include "generators/worded_problem.h"

namespace aptiquiz {

// `value` in units of 10^-places, printed with no zeros after the last
// digit that counts: 245 at 1 place is "24.5", 240 is "24", 720 at 2 is "7.2".
StatedFigure Decimal(std::string name, int64_t value, int32_t places,
                     FigureKind kind = FigureKind::kInteger);

// "{stem1}, {stem2} and {stem3}" for count 3 with the separators ", " and
// " and ": the list's wording stays in the family's table.
std::string ListPlaceholders(std::string_view stem, int32_t count, std::string_view separator,
                             std::string_view lastSeparator);

// `text` with every "{name}" replaced by `part` (a word or a list of
// placeholders, filled afterwards with the figures).
std::string WithPart(std::string_view text, std::string_view name, std::string_view part);

// AskWorded, with the answer also a working figure "answer" (a whole
// number, unless a working figure of that name already prints it).
void AskWithAnswer(QuestionState& q, const Wording& wording, std::vector<StatedFigure> stated,
                   std::vector<StatedFigure> working, int32_t answer);

}  // namespace aptiquiz
