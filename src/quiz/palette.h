#pragma once
// The palette of a paper's open section: one cell per question, drawn as a
// row of its table (a front end lays the rows out as a grid of buttons):
//   argument (the question's number through the paper, for GoToQuestion),
//   text (that number), state (PaletteStateName, " current" added for the
//   open question), and the name a screen reader reads.
// And the counts by state, as the legend and the submit panel say them.

#include <string>
#include <vector>

#include "stage/stage.h"

namespace aptiquiz {

std::vector<std::vector<std::string>> PaletteRows(const Stage& stage, int32_t section);
// "Question 3: answered and marked for review".
std::string PaletteCellName(int32_t number, PaletteState state);
// "Answered 4 · Not answered 1 · Marked 2 · Answered and marked 0 · Not visited 5".
std::string PaletteCountsText(const std::vector<int32_t>& counts);

}  // namespace aptiquiz
