// Scenario lines: any bytes are parsed as a file; what parses is played,
// unless it would wait long on the virtual clock.
#include <sstream>

#include "app/headless/headless_app.h"
#include "command_error.h"
#include "fuzz_support.h"
#include "scenario.h"
#include "scenario_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace aptiquiz::cli;
    Scenario scenario;
    try {
        scenario = ParseScenario("fuzz.scn", aptiquiz::fuzz::AsText(data, size));
    } catch (const CommandError&) {
        return 0;
    }
    double waited = 0.0;
    for (const ScenarioStep& step : scenario.steps) {
        if (step.verb == "wait") waited += *ScenarioRunner::WaitSeconds(step.args[0]);
    }
    if (waited > 30.0 || scenario.steps.size() > 400) return 0;
    aptiquiz::headless::HeadlessApp app;
    std::ostringstream out;
    ScenarioRunner runner(app, out);
    runner.Run(scenario);
    return 0;
}
