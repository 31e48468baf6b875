#pragma once
// What the averages and mixtures suites add to the shared solver checks:
// stated figures read at a given scale (and a failure when one is missing),
// and a solver wrapper that also fails a question with a placeholder left
// unfilled.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "generators/question_state.h"
#include "stated_figures_check.h"

namespace aptiquiz::gentest {

// The stated figure `name` in units of 10^-places; a failure (and 0) when
// the question states no such figure or states it more finely.
inline int64_t Fact(const QuestionState& q, std::string_view name, int32_t places = 0) {
    for (const StatedFigure& figure : q.facts) {
        if (figure.name != name) continue;
        if (figure.places > places) break;
        int64_t value = figure.value;
        for (int32_t p = figure.places; p < places; ++p) value *= 10;
        return value;
    }
    ADD_FAILURE() << "no stated figure " << name << " at " << places << " places";
    return 0;
}

inline FigureKind KindOf(const QuestionState& q, std::string_view name) {
    for (const StatedFigure& figure : q.facts) {
        if (figure.name == name) return figure.kind;
    }
    ADD_FAILURE() << "no stated figure " << name;
    return FigureKind::kInteger;
}

// The one value from `from` to `to` that makes `fits` true; 0 when none
// does or more than one.
inline int64_t OnlyFit(int64_t from, int64_t to, const std::function<bool(int64_t)>& fits) {
    int64_t found = 0;
    for (int64_t v = from; v <= to; ++v) {
        if (!fits(v)) continue;
        if (found != 0) return 0;
        found = v;
    }
    return found;
}

// The family's solver, with the texts also checked for a "{name}" that no
// figure filled.
inline Solver CheckingTexts(std::function<int64_t(const QuestionState&)> solve) {
    return [solve](const QuestionState& q) -> std::optional<int64_t> {
        for (const std::string* text : {&q.textquestion, &q.solveText, &q.solveText1}) {
            EXPECT_EQ(text->find_first_of("{}"), std::string::npos) << *text;
        }
        return solve(q);
    };
}

}  // namespace aptiquiz::gentest
