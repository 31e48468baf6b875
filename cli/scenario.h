#pragma once
// A scenario file: one command a line, `#` starts a comment. Parsing checks
// every line up front, so a malformed file runs nothing.
#include <string>
#include <vector>

namespace aptiquiz::cli {

struct ScenarioStep {
    int line = 0;
    std::string verb;               // "key", "do", "expect"...
    std::vector<std::string> args;  // the words after the verb
    // The free text of the line, as written: the argument of `do ACTION ...`,
    // the text of `store-text KEY ...`, and of `expect WHAT NAME ...`
    // (`expect log ...`, `expect toast ...`: all after WHAT).
    std::string rest;
};

struct Scenario {
    std::string file;
    std::vector<ScenarioStep> steps;
};

// Throws CommandError("FILE:LINE: ...") for a line that is not a command.
Scenario ParseScenario(const std::string& file, const std::string& text);

// "a\nb" written in a scenario means a line break.
std::string UnescapeText(const std::string& text);

}  // namespace aptiquiz::cli
