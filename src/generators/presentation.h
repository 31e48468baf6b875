#pragma once
// How a prepared question is shown and what its answer is: one set of steps
// that the quiz screen's timed reveal runs with a wait after each revealed
// term, and that Settle runs at once for the finished look.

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

// The answer the presentation settles: a word problem keeps the generator's
// answer, a revealed pattern takes its last term (0 when it has none). A
// settled answer of 0 means the question is replaced.
int32_t SettledAnswer(const QuestionState& q);

// The presentation's steps, in order, on the question state:
// 1. BeginPresentation: a word problem loses the closing line (and its
//    display flag), a revealed pattern the "If," opening.
// 2. While i < TermsToReveal(q, mode): RevealTerm(q, mode, i), i + 1. The
//    count is read afresh at each step: a question settled during its reveal
//    has its terms cleared, which ends the reveal.
// 3. FinishPresentation: a revealed body drops its trailing separator (in the
//    modes that drop it) and gets its closing line; the answer is settled and
//    the display flags are cleared.
void BeginPresentation(QuestionState& q, DisplayMode mode);
size_t TermsToReveal(const QuestionState& q, DisplayMode mode);
void RevealTerm(QuestionState& q, DisplayMode mode, size_t i);
void FinishPresentation(QuestionState& q, DisplayMode mode);

struct Presentation {
    DisplayMode mode;
    std::string textIf;
    std::string body;  // textquestion as finally shown
    std::string textThen;
    int32_t answer;  // 0 means the question is replaced
    int32_t timeLimit;
};

// The finished look of the question the generator left behind: the steps
// above run to their end on a copy of the shown parts.
Presentation Settle(const QuestionState& q);

}  // namespace aptiquiz
