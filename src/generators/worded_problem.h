#pragma once
// A templated word problem as its arithmetic leaves it, and the one writer
// that words it: the arithmetic of a generator returns the figures the
// question states, the further figures its worked solution shows and the
// answer; a family's table of wordings turns them into text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generators/question_state.h"

namespace aptiquiz {

// One entry of a family's table: the question, the worked steps and the
// closing line, which states the answer.
struct Wording {
    std::string_view question;
    std::string_view working;
    std::string_view conclusion;
};

struct WordedProblem {
    int32_t answer = 0;
    std::vector<StatedFigure> stated;   // what the question says
    std::vector<StatedFigure> working;  // what only the solution shows
};

StatedFigure Rupees(std::string name, int64_t rupees);
StatedFigure Paise(std::string name, int64_t paise);  // rupees to two places
StatedFigure PerCent(std::string name, int64_t value, int32_t places = 0);
StatedFigure Whole(std::string name, int64_t value);

// Writes the question body and the worked solution from `wording`, sets the
// answer and states the question's figures. The question is filled from the
// stated figures alone, the solution from the stated and working ones.
void AskWorded(QuestionState& q, const Wording& wording, const WordedProblem& problem);

// A draw of a multiple of `step` (> 0) from about `least` to `most`, at
// least one step: the count of steps is the one draw.
int64_t DrawMultiple(Random& random, int64_t step, int64_t least, int64_t most);

// The nearest whole number to num / den (0 < den < 2^50), halves rounded up, and
// whether the fraction lies so near a half (within 1/200) that a solver
// working to two places could round either way.
struct NearestWhole {
    int64_t value = 0;
    bool nearHalf = false;
};
NearestWhole RoundToWhole(int64_t num, int64_t den);

// num / den to two places (0 < den < 2^50, 0 <= num / den < 2^56), halves
// rounded up.
int64_t RoundToHundredths(int64_t num, int64_t den);

}  // namespace aptiquiz
