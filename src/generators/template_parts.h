#pragma once
// Pieces the templated families share: placeholders for a list of figures
// whose length the draws decide, words put into a template by name, and the
// step that words a question from its table entry and its figures.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "generators/question_state.h"

namespace aptiquiz {

StatedFigure Whole(std::string_view name, int32_t value);
StatedFigure Money(std::string_view name, int32_t value);
StatedFigure Percent(std::string_view name, int32_t value);
// `value` in units of 10^-places, printed with no zeros after the last
// digit that counts: 245 at 1 place is "24.5", 240 is "24", 720 at 2 is "7.2".
StatedFigure Decimal(std::string_view name, int32_t value, int32_t places,
                     FigureKind kind = FigureKind::kInteger);

// "{stem1}, {stem2} and {stem3}" for count 3 with the separators ", " and
// " and ": the list's wording stays in the family's table.
std::string ListPlaceholders(std::string_view stem, int32_t count, std::string_view separator,
                             std::string_view lastSeparator);

// `text` with every "{name}" replaced by `part` (a word or a list of
// placeholders, filled afterwards with the figures).
std::string WithPart(std::string_view text, std::string_view name, std::string_view part);

// A question's three texts as templates: the question, the worked steps and
// the conclusion, whose last line states the answer.
struct QuestionTemplates {
    std::string_view question;
    std::string_view working;
    std::string_view conclusion;
};

// Words the question: the question from the stated figures alone, the
// solution from those, the working figures and "answer" (a whole number
// unless a working figure of that name says otherwise); records the stated figures
// and sets the answer.
void WordQuestion(QuestionState& q, const QuestionTemplates& texts,
                  std::span<const StatedFigure> stated, std::span<const StatedFigure> working,
                  int32_t answer);

}  // namespace aptiquiz
