// The catalogue's bridge to the browser's generator module: the shell loads
// it after the first screen (shell/generators.js) and names it
// globalThis.aptiquizGenerators; game_generators_ready then hands the
// catalogue the runner below. While a generator runs there, each draw it
// makes comes back through game_generator_draw to the Random the preparation
// gave it, so the question's draws are recorded and replay as they do
// natively.

#include <emscripten/emscripten.h>

#include <string>

#include "generators/bridged_generators.h"
#include "generators/question_wire.h"
#include "generators/shared_draws.h"
#include "platform/js_value.h"

namespace aptiquiz::web {

namespace {

// The Random of the generator running in the other module; only while it runs.
Random* drawing = nullptr;

void RunInGeneratorModule(int32_t number, QuestionState& q, Random& random, DebugLog& log) {
    drawing = &random;
    const std::string reply =
        JsValue::global("aptiquizGenerators")
            .call<std::string>("prepare", number, EncodeGeneratorRun(q), log.Listening());
    drawing = nullptr;
    std::optional<GeneratorRun> run = DecodeGeneratorRun(reply);
    if (!run) {
        // What came back is no question: it is given up, and said.
        log.Write("The generator module gave no question for " + std::to_string(number));
        BeginWordProblem(q);
        GiveUp(q);
        return;
    }
    q = std::move(run->state);
    for (const std::string& line : run->logLines) log.Write(line);
}

}  // namespace

}  // namespace aptiquiz::web

extern "C" {
EMSCRIPTEN_KEEPALIVE int game_generator_draw(int lo, int hi) {
    using aptiquiz::web::drawing;
    return drawing != nullptr ? drawing->Range(lo, hi) : lo;
}
EMSCRIPTEN_KEEPALIVE void game_generators_ready() {
    aptiquiz::SetGeneratorRunner(aptiquiz::web::RunInGeneratorModule);
}
}
