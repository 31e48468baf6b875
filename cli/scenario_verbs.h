#pragma once
// The scenario language in one place: each command with the words it takes,
// the check its line gets before anything runs, and the runner's step that
// plays it; each `expect` with its shape and the runner's check.

#include <optional>
#include <string>
#include <string_view>

#include "scenario.h"

namespace aptiquiz::cli {

class ScenarioRunner;

// Nothing when a step played (or held), else what went wrong.
using StepOutcome = std::optional<std::string>;

inline constexpr int kRestOfLine = -1;

struct ScenarioVerb {
    std::string_view name;
    int minWords;  // after the verb
    int maxWords;  // kRestOfLine: any number
    // Words before the line's free text, `rest`: 1 for most, 2 for
    // `do ACTION text...`; an expectation's shape decides for `expect`.
    int wordsBeforeText;
    // Nothing, or why a line with this verb is malformed.
    std::optional<std::string> (*check)(const ScenarioStep& step);
    StepOutcome (ScenarioRunner::*play)(const ScenarioStep& step);
};

// What an expectation takes after its name.
enum class ExpectShape {
    kNothing,      // expect quit
    kWord,         // expect screen GameOver
    kNameAndText,  // expect text NAME [text...]
    kText,         // expect log text...
    kCell,         // expect cell NAME ROW COLUMN [text...]
};

struct ExpectVerb {
    std::string_view name;
    ExpectShape shape;
    bool needsField;  // NAME is a field of the current screen's layout
    // Nothing, or why the words of a line of this shape are malformed
    // (a count that is no number); nullptr when any words will do.
    std::optional<std::string> (*checkWords)(const ScenarioStep& step);
    StepOutcome (ScenarioRunner::*check)(const ScenarioStep& step);
};

// The virtual seconds a checked step moves the clock on before it ends
// (a wait's), for the bound on a file's total.
double VirtualSeconds(const ScenarioStep& step);

// The line checks of the mock paper's verbs (scenario_mock_verbs.cpp).
std::optional<std::string> CheckMock(const ScenarioStep& step);
std::optional<std::string> CheckQuestionNumber(const ScenarioStep& step);
std::optional<std::string> CheckAnswer(const ScenarioStep& step);
std::optional<std::string> CheckPaletteExpectation(const ScenarioStep& step);

// nullptr for a name that is not in the language.
const ScenarioVerb* FindVerb(std::string_view name);
const ExpectVerb* FindExpectation(std::string_view name);

}  // namespace aptiquiz::cli
