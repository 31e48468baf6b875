#include "generators/worded_problem.h"

#include <algorithm>
#include <utility>

#include "generators/text_template.h"

namespace aptiquiz {

StatedFigure Rupees(std::string name, int64_t rupees) {
    return {std::move(name), rupees, FigureKind::kMoney, 0};
}

StatedFigure Paise(std::string name, int64_t paise) {
    return {std::move(name), paise, FigureKind::kMoney, 2};
}

StatedFigure PerCent(std::string name, int64_t value, int32_t places) {
    return {std::move(name), value, FigureKind::kPercent, places};
}

StatedFigure Whole(std::string name, int64_t value) {
    return {std::move(name), value, FigureKind::kInteger, 0};
}

void AskWorded(QuestionState& q, const Wording& wording, const WordedProblem& problem) {
    std::vector<StatedFigure> all = problem.stated;
    all.insert(all.end(), problem.working.begin(), problem.working.end());
    q.textquestion = FillTemplate(wording.question, problem.stated);
    q.solveText = FillTemplate(wording.working, all);
    q.solveText1 = FillTemplate(wording.conclusion, all);
    q.answer = problem.answer;
    StateFigures(q, problem.stated);
}

int64_t DrawMultiple(Random& random, int64_t step, int64_t least, int64_t most) {
    const int64_t lo = std::max<int64_t>(1, (least + step - 1) / step);
    const int64_t hi = std::max(lo, most / step);
    const int32_t count = random.Range(static_cast<int32_t>(lo), static_cast<int32_t>(hi) + 1);
    return step * count;
}

NearestWhole RoundToWhole(int64_t num, int64_t den) {
    // Floor division, so that the remainder is in [0, den).
    int64_t whole = num / den;
    int64_t rest = num % den;
    if (rest < 0) {
        rest += den;
        --whole;
    }
    // rest / den against 1/2, and its distance from 1/2 against 1/200, both
    // in units of 1/(200 den) so that nothing is rounded on the way.
    const int64_t distance = rest * 200 - den * 100;
    NearestWhole nearest;
    nearest.value = distance >= 0 ? whole + 1 : whole;
    nearest.nearHalf = distance >= -den && distance <= den;
    return nearest;
}

int64_t RoundToHundredths(int64_t num, int64_t den) {
    // Whole part and remainder apart: num itself may be too large to scale.
    return num / den * 100 + (num % den * 100 + den / 2) / den;
}

}  // namespace aptiquiz
