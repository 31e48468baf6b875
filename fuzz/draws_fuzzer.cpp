// A `draws` list and the question prepared from it: a generator range and
// any list of draws, written as a scenario's `draws` line, then the quiz
// screen prepares and presents its first question from them.
#include <fuzzer/FuzzedDataProvider.h>

#include <sstream>
#include <string>

#include "app/headless/headless_app.h"
#include "command_error.h"
#include "scenario.h"
#include "scenario_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace aptiquiz::cli;
    FuzzedDataProvider input(data, size);
    const int generator = input.ConsumeIntegralInRange(0, 96);
    std::string draws;
    while (input.remaining_bytes() > 0 && draws.size() < 400) {
        const bool wide = input.ConsumeBool();
        const int32_t value = wide ? input.ConsumeIntegral<int32_t>()
                                   : input.ConsumeIntegralInRange<int32_t>(-3, 130);
        draws += (draws.empty() ? "" : ",") + std::to_string(value);
    }
    const std::string text = "store min " + std::to_string(generator) + "\nstore max " +
                             std::to_string(generator + 1) + "\ndraws " +
                             (draws.empty() ? "0" : draws) + "\nopen Pattern\nwait 2\n";
    aptiquiz::headless::HeadlessApp app;
    std::ostringstream out;
    ScenarioRunner runner(app, out);
    runner.Run(ParseScenario("draws.scn", text));
    return 0;
}
