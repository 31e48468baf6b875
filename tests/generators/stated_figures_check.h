#pragma once
// Checks of the templated word problems from what a question states: its
// recorded figures, looked up by name, solved again by a family's own
// independent solver, and judged plausible; the solution's last line must
// state the answer.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "generators/question_preparation.h"
#include "generators/question_state.h"
#include "platform/headless/headless.h"

namespace aptiquiz::gentest {

// An exact fraction for the solvers, kept reduced; the figures involved stay
// far from 64 bits.
struct Fraction {
    int64_t num = 0;
    int64_t den = 1;
    static Fraction Of(int64_t n, int64_t d = 1) {
        const int64_t g = std::gcd(n, d);
        if (d < 0) return {-n / g, -d / g};
        return {n / g, d / g};
    }
    Fraction operator+(Fraction o) const { return Of(num * o.den + o.num * den, den * o.den); }
    Fraction operator-(Fraction o) const { return Of(num * o.den - o.num * den, den * o.den); }
    Fraction operator*(Fraction o) const { return Of(num * o.num, den * o.den); }
    Fraction operator/(Fraction o) const { return Of(num * o.den, den * o.num); }
    bool IsWhole() const { return den == 1; }
};

// The value of the stated figure `name` in its own units (a percentage of 12
// is 12), or nothing when the question does not state it.
inline std::optional<int64_t> Stated(const QuestionState& q, std::string_view name) {
    for (const StatedFigure& figure : q.facts) {
        if (figure.name == name) return figure.value;
    }
    return std::nullopt;
}

inline bool StatesFigure(const QuestionState& q, std::string_view name) {
    return Stated(q, name).has_value();
}

// Whether the last line of the worked solution names `answer` as a number of
// its own (not a part of a longer number or of a decimal).
inline bool LastLineStates(const QuestionState& q, int64_t answer) {
    const std::string solution = q.solveText + "\n" + q.solveText1;
    const std::string line = solution.substr(solution.rfind('\n') + 1);
    const std::string digits = std::to_string(answer);
    for (size_t at = line.find(digits); at != std::string::npos; at = line.find(digits, at + 1)) {
        const size_t end = at + digits.size();
        const bool digitBefore =
            at > 0 &&
            (std::isdigit(static_cast<unsigned char>(line[at - 1])) || line[at - 1] == '.');
        const bool digitAfter =
            end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) ||
                                  (line[end] == '.' && end + 1 < line.size() &&
                                   std::isdigit(static_cast<unsigned char>(line[end + 1]))));
        if (!digitBefore && !digitAfter) return true;
    }
    return false;
}

// The first stated figure that is not plausible: every figure positive, a
// percentage below 100, a yearly rate from 1% to 30%, a time of a year or more.
inline std::optional<std::string> ImplausibleFigure(const QuestionState& q) {
    for (const StatedFigure& f : q.facts) {
        const bool wholePercent = f.kind == FigureKind::kPercent && f.places == 0;
        const bool bad = f.value <= 0 || (wholePercent && f.value >= 100) ||
                         (f.name == "rate" && (!wholePercent || f.value > 30)) ||
                         (f.name == "years" && f.value < 1);
        if (bad) return f.name + " = " + std::to_string(f.value);
    }
    return std::nullopt;
}

struct SolverCounts {
    int questions = 0;
    int gaveUp = 0;
    int agreed = 0;  // asked, solved to the same answer, plausible, last line states it
};

// The answer a question's stated figures and wording give, or nothing when
// the solver cannot read the question.
using Solver = std::function<std::optional<int64_t>(const QuestionState&)>;

// Prepares `questions` questions from seeded draws, as the quiz does, and
// holds every one that is asked to the solver and the checks above.
inline SolverCounts SolveEveryQuestion(GeneratorFn generator, const Solver& solve, int questions,
                                       uint32_t seed) {
    SolverCounts counts;
    MersenneRandom random(seed);
    headless::CapturingLog log;
    QuestionState q;
    for (int i = 0; i < questions; ++i) {
        ++counts.questions;
        if (PrepareGeneratorQuestion(q, random, log, generator).gaveUp) {
            ++counts.gaveUp;
            EXPECT_TRUE(q.textquestion.empty()) << q.textquestion;
            continue;
        }
        const std::optional<int64_t> solved = solve(q);
        const std::optional<std::string> implausible = ImplausibleFigure(q);
        EXPECT_TRUE(solved.has_value()) << q.textquestion;
        EXPECT_EQ(solved.value_or(-1), q.answer) << q.textquestion;
        EXPECT_GT(q.answer, 0) << q.textquestion;
        EXPECT_FALSE(implausible) << *implausible << " in " << q.textquestion;
        EXPECT_TRUE(LastLineStates(q, q.answer)) << q.solveText1;
        if (::testing::Test::HasFailure()) return counts;
        ++counts.agreed;
    }
    return counts;
}

}  // namespace aptiquiz::gentest
