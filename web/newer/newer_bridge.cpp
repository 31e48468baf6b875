// Not in the bundle yet (see web/CMakeLists.txt): the browser plays the nine
// categories until the first visit has room for this bridge.
// The catalogue's bridge to the browser's second module (web/newer): the
// shell loads it after the first screen and names it globalThis.aptiquizNewer;
// game_newer_ready then hands the catalogue the runner below. While a
// generator runs there, each draw it makes comes back through
// game_newer_draw to the Random the preparation gave it, so the question's
// draws are recorded and replay as any other question's.

#include <emscripten/emscripten.h>

#include <string>

#include "generators/bridged_generators.h"
#include "generators/question_wire.h"
#include "generators/shared_draws.h"
#include "platform/js_value.h"

namespace aptiquiz::web {

namespace {

// The Random of the generator running in the second module; only while it runs.
Random* drawing = nullptr;

void RunInSecondModule(int32_t number, QuestionState& q, Random& random, DebugLog&) {
    drawing = &random;
    // The newer generators read nothing of the state they are given.
    const std::string encoded =
        JsValue::global("aptiquizNewer").call<std::string>("prepare", number);
    drawing = nullptr;
    // Every newer generator begins a word problem before it writes.
    BeginWordProblem(q);
    // What no generator wrote is no question: it is given up.
    if (!DecodeGeneratorOutput(encoded, q)) GiveUp(q);
}

}  // namespace

}  // namespace aptiquiz::web

extern "C" {
EMSCRIPTEN_KEEPALIVE int game_newer_draw(int lo, int hi) {
    using aptiquiz::web::drawing;
    return drawing != nullptr ? drawing->Range(lo, hi) : lo;
}
EMSCRIPTEN_KEEPALIVE void game_newer_ready() {
    aptiquiz::SetGeneratorRunner(aptiquiz::web::RunInSecondModule);
}
}
