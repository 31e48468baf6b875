#pragma once
// How a prepared question is finally shown and what its answer is. The quiz
// screen's timed reveal appends TermPiece(i) one step at a time; the command
// line uses Settle for the finished look. Both follow the same rules.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generators/question_state.h"

namespace aptiquiz {

enum class DisplayMode { kSequence, kLetter, kLetterValue, kWord };

DisplayMode DisplayModeOf(const QuestionState& q);
// "sequence", "letter", "letter-value", "word".
std::string_view DisplayModeName(DisplayMode mode);
// Seconds allowed: 60, or 120 for word problems.
int32_t TimeLimitFor(DisplayMode mode);
// "Whats the next?", "Whats the next Value ?", or empty for word problems.
std::string_view ClosingLine(DisplayMode mode);

// A term's value as the single character with that code (65 gives "A").
std::string LetterText(int32_t code);
// The text appended for term i of `terms` in a revealed mode.
std::string TermPiece(DisplayMode mode, const std::vector<int32_t>& terms, size_t i);
// The sequence and letter displays drop the body's trailing ","; the
// letter-and-value display keeps its separator.
bool DropsTrailingSeparator(DisplayMode mode);

struct Presentation {
    DisplayMode mode;
    std::string textIf;
    std::string body;  // textquestion as finally shown
    std::string textThen;
    int32_t answer;  // 0 means the question is replaced
    int32_t timeLimit;
};

// The finished look of the question the generator left behind. A revealed
// pattern's answer is its last term (0 when it has none).
Presentation Settle(const QuestionState& q);

// Writes the settled texts and answer into the state and clears the flags.
void ApplyPresentation(QuestionState& q, const Presentation& shown);

}  // namespace aptiquiz
