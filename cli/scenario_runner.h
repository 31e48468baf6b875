#pragma once
// Plays a scenario on the headless app, one step at a time, on the virtual
// clock. Input steps (back, touch) take effect in one frame of their own, so
// two of them in a row are two frames apart.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/headless/headless_app.h"
#include "recent_output.h"
#include "scenario.h"
#include "scenario_verbs.h"

namespace aptiquiz::cli {

class ScenarioRunner {
public:
    // The longest `wait`: 10 days of virtual time.
    static constexpr double kLongestWait = 10 * 24 * 3600.0;
    // The seconds of a `wait` word, or nothing outside 0 to kLongestWait.
    static std::optional<double> WaitSeconds(const std::string& word);

    ScenarioRunner(headless::HeadlessApp& app, std::ostream& out) : app_(app), out_(out) {}

    // Nothing when every expectation held, else "FILE:LINE: expected ... got ...".
    std::optional<std::string> Run(const Scenario& scenario);
    // The same for a file's text, checked beforehand (CheckScenario): each
    // line is parsed when it is reached and dropped once played.
    std::optional<std::string> Play(const std::string& file, std::string_view text);
    // Called after each step played: one step is one event of the game, whose
    // writes a store saves together.
    void SetAfterStep(std::function<void()> afterStep) { afterStep_ = std::move(afterStep); }

private:
    friend const ScenarioVerb* FindVerb(std::string_view name);
    friend const ExpectVerb* FindExpectation(std::string_view name);

    // Nothing, or "FILE:LINE: " and what went wrong.
    std::optional<std::string> PlayStep(const std::string& file, const ScenarioStep& step);

    StepOutcome Seed(const ScenarioStep& step);
    StepOutcome Draws(const ScenarioStep& step);
    StepOutcome Store(const ScenarioStep& step);
    StepOutcome StoreText(const ScenarioStep& step);
    StepOutcome Clock(const ScenarioStep& step);
    StepOutcome Ads(const ScenarioStep& step);
    StepOutcome OpenScreen(const ScenarioStep& step);
    StepOutcome Key(const ScenarioStep& step);
    StepOutcome Do(const ScenarioStep& step);
    StepOutcome Choose(const ScenarioStep& step);
    StepOutcome Toggle(const ScenarioStep& step);
    StepOutcome AdFinish(const ScenarioStep& step);
    StepOutcome Back(const ScenarioStep& step);
    StepOutcome Touch(const ScenarioStep& step);
    StepOutcome WaitStep(const ScenarioStep& step);
    StepOutcome Expect(const ScenarioStep& step);
    StepOutcome Dump(const ScenarioStep& step);
    // A mock paper (scenario_mock_verbs.cpp).
    StepOutcome Mock(const ScenarioStep& step);
    StepOutcome Reload(const ScenarioStep& step);
    StepOutcome Question(const ScenarioStep& step);
    StepOutcome Answer(const ScenarioStep& step);
    StepOutcome PaperAction(const ScenarioStep& step);
    StepOutcome ExpectPalette(const ScenarioStep& step);
    StepOutcome ExpectMarks(const ScenarioStep& step);

    StepOutcome ExpectText(const ScenarioStep& step);
    StepOutcome ExpectShownOrHidden(const ScenarioStep& step);
    StepOutcome ExpectStored(const ScenarioStep& step);
    StepOutcome ExpectScreen(const ScenarioStep& step);
    StepOutcome ExpectQuit(const ScenarioStep& step);
    StepOutcome ExpectRunning(const ScenarioStep& step);
    StepOutcome ExpectLog(const ScenarioStep& step);
    StepOutcome ExpectToast(const ScenarioStep& step);
    StepOutcome ExpectPlayed(const ScenarioStep& step);
    StepOutcome ExpectAd(const ScenarioStep& step);
    StepOutcome ExpectColor(const ScenarioStep& step);
    StepOutcome ExpectStrokes(const ScenarioStep& step);
    StepOutcome ExpectHistory(const ScenarioStep& step);
    StepOutcome ExpectCell(const ScenarioStep& step);
    StepOutcome ExpectRows(const ScenarioStep& step);
    StepOutcome ExpectBars(const ScenarioStep& step);
    StepOutcome ExpectInteractable(const ScenarioStep& step);

    StepOutcome ExpectNothingPlayed();
    // The layout field a step names (its second word), or nullptr.
    headless::RecordedElement* Field(const ScenarioStep& step);
    StepOutcome NoSuchField(const std::string& name);

    headless::HeadlessApp& app_;
    std::ostream& out_;
    OutputMarks marks_;
    std::function<void()> afterStep_;
};

}  // namespace aptiquiz::cli
