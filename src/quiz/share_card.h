#pragma once
// The text of the card a player shares: what the quiz screen shows at a
// submission, decided here so every front end only draws it.

#include <array>
#include <string>
#include <vector>

#include "quiz/quiz_screen.h"

namespace aptiquiz {

// One mark per question of the stage, in order.
using StageMarks = std::vector<Verdict>;

// "aptiquiz", the question's lines, "Answer " + the answer text and the
// verdict, one mark per question of the stage (✓ right, ✗ wrong, ○ not yet
// answered), and the score and coins; blank lines between the parts, empty
// parts left out.
std::string ShareCardText(const std::array<std::string, 3>& questionLines,
                          const std::string& answer, const std::string& verdict,
                          const StageMarks& marks, const std::string& score,
                          const std::string& coins);

}  // namespace aptiquiz
