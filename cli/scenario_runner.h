#pragma once
// Plays a parsed scenario on the headless app, one step at a time, on the
// virtual clock. Input steps (back, touch) take effect in one frame of their
// own, so two of them in a row are two frames apart.
#include <optional>
#include <ostream>
#include <string>

#include "app/headless/headless_app.h"
#include "scenario.h"

namespace aptiquiz::cli {

class ScenarioRunner {
public:
    ScenarioRunner(headless::HeadlessApp& app, std::ostream& out) : app_(app), out_(out) {}

    // Nothing when every expectation held, else "FILE:LINE: expected ... got ...".
    std::optional<std::string> Run(const Scenario& scenario);

private:
    // Nothing, or what went wrong ("expected ... got ...").
    std::optional<std::string> Step(const ScenarioStep& step);
    std::optional<std::string> Expect(const ScenarioStep& step);
    std::optional<std::string> ExpectSince(const std::vector<std::string>& lines, size_t& mark,
                                           const std::string& what, const std::string& wanted);
    std::optional<std::string> ExpectPlayed(const std::string& effect);
    std::optional<std::string> ExpectNothingPlayed();
    std::optional<std::string> ExpectColor(const headless::RecordedElement& element,
                                           const std::string& wanted);
    std::optional<std::string> ExpectStrokes(const std::string& count, const ScenarioStep& step);
    std::optional<std::string> Choose(const std::string& field);
    std::optional<std::string> Toggle(const std::string& field, bool on);
    void Dump();

    headless::HeadlessApp& app_;
    std::ostream& out_;
    size_t logMark_ = 0;
    size_t toastMark_ = 0;
    size_t playedMark_ = 0;
    size_t adMark_ = 0;
};

}  // namespace aptiquiz::cli
