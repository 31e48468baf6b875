#pragma once
// Reading the figures a templated question states, and the property run
// that checks a family's generators against an independent solver over many
// seeded questions.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "generators/question_preparation.h"
#include "generators/question_state.h"
#include "platform/headless/headless.h"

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

// Whether the text's last line has the answer as a whole number of its own
// (not part of a longer number or a decimal).
inline bool LastLineStates(std::string_view text, int32_t answer) {
    const size_t newline = text.rfind('\n');
    const std::string_view line = newline == std::string_view::npos ? text : text.substr(newline);
    const std::string wanted = std::to_string(answer);
    const auto isPart = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    for (size_t at = line.find(wanted); at != std::string_view::npos;
         at = line.find(wanted, at + 1)) {
        const size_t end = at + wanted.size();
        if ((at == 0 || !isPart(line[at - 1])) && (end == line.size() || !isPart(line[end]))) {
            return true;
        }
    }
    return false;
}

struct PropertyCounts {
    int questions = 0;
    int gaveUp = 0;
    int solved = 0;  // asked, and the solver agreed
};

// Prepares `questions` questions as the quiz screen does, from one seed. A
// question that is asked must: state only positive figures, leave no
// placeholder unfilled, end its solution on a line stating the answer, and
// have the answer `solve` finds from its stated figures. `solve` reports any
// implausible figure itself. Stops at the first question that fails.
inline PropertyCounts CheckAgainstSolver(
    GeneratorFn generator, uint32_t seed, int questions,
    const std::function<int64_t(const QuestionState&)>& solve) {
    PropertyCounts counts;
    MersenneRandom random(seed);
    SilentLog log;
    QuestionState q;
    for (int i = 0; i < questions; ++i) {
        ++counts.questions;
        const Preparation prepared = PrepareGeneratorQuestion(q, random, log, generator);
        if (prepared.gaveUp) {
            ++counts.gaveUp;
            continue;
        }
        SCOPED_TRACE("question " + std::to_string(i) + ": " + q.textquestion);
        EXPECT_GT(q.answer, 0);
        for (const StatedFigure& figure : q.facts) {
            EXPECT_GT(figure.value, 0) << figure.name;
        }
        for (const std::string* text : {&q.textquestion, &q.solveText, &q.solveText1}) {
            EXPECT_EQ(text->find_first_of("{}"), std::string::npos) << *text;
        }
        EXPECT_TRUE(LastLineStates(q.solveText1, q.answer)) << q.solveText1;
        EXPECT_EQ(solve(q), q.answer);
        if (::testing::Test::HasFailure()) return counts;
        ++counts.solved;
    }
    return counts;
}

}  // namespace aptiquiz::gentest
