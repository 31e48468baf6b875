#pragma once
// The question state that every generator reads and writes: the seeds, the
// term list, the answer, the display flags and the question's text slots.
// The quiz screen owns one and copies its text slots to the screen.

#include <cstdint>
#include <string>
#include <vector>

#include "generators/chart_data.h"
#include "platform/random.h"
#include "platform/services.h"

namespace aptiquiz {

enum class FigureKind { kInteger, kMoney, kPercent };

// One figure a question states, by the name its templates use. `value` is in
// units of 10^-places (places 0: whole units).
struct StatedFigure {
    std::string name;
    int64_t value = 0;
    FigureKind kind = FigureKind::kInteger;
    int32_t places = 0;
};

struct QuestionState {
    int32_t len = 0;
    int32_t answer = 0;
    int32_t firstSeed = 0;
    int32_t secondSeed = 0;
    int32_t thirdSeed = 0;
    int32_t fourthSeed = 0;
    int32_t fifthSeed = 0;
    int32_t sixthSeed = 0;
    int32_t a = 0;
    int32_t b = 0;
    int32_t count = 0;
    std::vector<int32_t> number;
    int32_t previous = 0;
    int32_t before = 0;
    bool patternABC = false;
    bool patternABC_value = false;
    bool father_son = false;

    std::string textIf;
    std::string textThen;
    std::string textquestion;
    std::string textInput;
    std::string solveText;
    std::string solveText1;

    // The figures a templated question states (empty for the families
    // written piece by piece): what checks and exports read.
    std::vector<StatedFigure> facts;

    // The chart the question is asked on (no rows for most questions).
    ChartData chart;
};

// A generator: fills the state from its draws, writes its log lines.
using GeneratorFn = void (*)(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
