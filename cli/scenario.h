#pragma once
// A scenario file: one command a line; `#` at the start of a line, or as a
// word of its own, starts a comment that runs to the end of the line. Every line is
// checked before anything runs, so a malformed file runs nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// The most virtual time the waits of one file may ask for: 30 days.
//
// A wait plays every frame of its time, so its cost in CPU follows its
// length (some 5 s for a 10-day wait). Skipping idle time in large steps
// would help only while nothing runs each frame, and every screen checks the
// back key each frame; a bound on the file's total is known before anything
// runs and holds whatever the screens schedule.
inline constexpr double kLongestScenarioTime = 30 * 24 * 3600.0;

// One line of a file: nothing for a blank or comment line. Throws
// CommandError("FILE:LINE: ...") for a line that is not a command.
std::optional<ScenarioStep> ParseScenarioLine(const std::string& file, int lineNumber,
                                              std::string_view raw);

// Calls `each` with every step of `text` in order, parsing one line at a
// time, until it returns false. Throws as ParseScenarioLine does, and for
// the line whose wait takes the file past kLongestScenarioTime.
void ForEachScenarioStep(const std::string& file, std::string_view text,
                         const std::function<bool(ScenarioStep&&)>& each);

// Every step of `text`; throws for the first malformed line.
Scenario ParseScenario(const std::string& file, std::string_view text);

// Throws for the first malformed line; keeps nothing.
void CheckScenario(const std::string& file, std::string_view text);

// "a\nb" written in a scenario means a line break.
std::string UnescapeText(const std::string& text);

}  // namespace aptiquiz::cli
