// The browser entry point: the one file that wires the game to the page.
// The page's shell calls the functions exported below (through the game
// object of web/game_api.js); the game calls the shell through the web
// platform services.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/screen_builders.h"
#include "menus/history_figures.h"
#include "platform/dom_layout.h"
#include "platform/js_value.h"
#include "platform/layout_contract.h"
#include "platform/number_text.h"
#include "platform/random.h"
#include "platform/web_attempts.h"
#include "platform/web_history.h"
#include "platform/web_services.h"

using val = aptiquiz::web::JsValue;

namespace aptiquiz::web {

namespace {

struct WebGame {
    WebStore store;
    WebClock clock;
    WebAds ads;
    WebAudio audio;
    WebToasts toasts;
    WebShare share;
    ConsoleLog log;
    WebInput input;
    WebAnnouncer announcer;
    WebHistory history;
    std::unique_ptr<MersenneRandom> random;
    DomLayout* layout = nullptr;  // the live screen's
    std::unique_ptr<App> app;
    // Finished mock papers, shown on Progress by either module.
    WebAttempts attempts;
};

WebGame* game = nullptr;
// How many stored history records could not be read.
size_t unreadableRecords = 0;
// The screen that read the history before it was all in: built again once
// it is, while it is still the one on show.
std::string waitingForHistory;

#ifdef APTIQUIZ_MOCK_PAPERS
// The mock papers' blueprints (compact texts split by U+001E) and the paper
// asked for in the address, handed over by the shell; kept until the game
// starts when they come first.
std::vector<std::string> pendingBlueprints;
std::string pendingMock;
std::optional<uint32_t> pendingMockSeed;

void SetBlueprints(const std::string& packed) {
    std::vector<std::string> texts;
    size_t start = 0;
    while (start < packed.size()) {
        const size_t end = std::min(packed.find('\x1e', start), packed.size());
        if (end > start) texts.push_back(packed.substr(start, end - start));
        start = end + 1;
    }
    if (game != nullptr) {
        game->app->session().blueprints = std::move(texts);
    } else {
        pendingBlueprints = std::move(texts);
    }
}

void SetMock(const std::string& id, double seed) {
    pendingMock = id;
    pendingMockSeed.reset();
    if (seed >= 0 && seed <= 4294967295.0) pendingMockSeed = static_cast<uint32_t>(seed);
}

void HandOverMockPapers(Session& session) {
    session.blueprints = std::move(pendingBlueprints);
    session.nextMock = std::move(pendingMock);
    session.nextMockSeed = pendingMockSeed;
}
#endif

// A screen that read more history than was in waits for the rest, with a
// short message from the shell.
void NoteShortHistoryRead() {
    if (!game->history.TakeShortRead() || game->layout == nullptr) return;
    waitingForHistory = game->app->currentName();
    Shell().call<void>("historyWait", game->layout->root());
}

// Stored records, a chunk at a time, newest chunk first, after the start.
void LoadHistory(const std::string& packed) {
    if (game == nullptr) return;
    unreadableRecords += game->history.Load(packed);
}

// The stored mock attempts, at once after the start, before the records.
void LoadAttempts(const std::string& packed) {
    if (game == nullptr) return;
    const size_t unreadable = game->attempts.Load(packed);
    if (unreadable > 0) {
        game->log.Write("Mock attempts that could not be read: " +
                        PaddedInt(static_cast<int64_t>(unreadable), 1));
    }
}

void HistoryLoaded() {
    if (game == nullptr || !game->history.Loading()) return;
    game->history.FinishLoading();
    if (unreadableRecords > 0) {
        game->log.Write("History records that could not be read: " +
                        PaddedInt(static_cast<int64_t>(unreadableRecords), 1));
    }
    const std::string waiting = std::exchange(waitingForHistory, std::string());
    if (!waiting.empty() && waiting == game->app->currentName()) {
        game->app->Open(waiting);
        NoteShortHistoryRead();
    }
}

// Works out one of the history's figures ahead of the screens that show
// them (menus/history_figures.h); false once they are all current. The
// shell calls it in idle time, never while the history is still coming.
bool WarmFigures() {
    if (game == nullptr || game->history.Loading()) return false;
    return FiguresOf(game->app->session()).WarmNext(game->history);
}

// Starts the game on `screen` with draws from `seed`; `log` asks for the
// routine log lines on the console. With `historyComing` the stored mock
// attempts and history follow (LoadAttempts and LoadHistory, then
// HistoryLoaded).
void Start(const std::string& screen, double seed, bool log, bool historyComing) {
    if (game != nullptr) return;
    game = new WebGame();
    game->log.SetListening(log);
    if (historyComing) game->history.BeginLoading();
    game->random = std::make_unique<MersenneRandom>(static_cast<uint32_t>(seed));
    App::Platform platform{
        game->store,
        *game->random,
        game->clock,
        game->ads,
        game->audio,
        game->toasts,
        game->share,
        game->log,
        game->input,
        game->announcer,
        game->history,
        [](const std::string& name) -> std::unique_ptr<Layout> {
            auto layout = std::make_unique<DomLayout>(Shell().call<val>("createScreen", name));
            game->layout = layout.get();
            return layout;
        },
        [] { Shell().call<void>("quit"); },
        [](Screen&) {
            if (game->layout != nullptr) {
                Shell().call<void>("showScreen", game->layout->root());
            }
        }};
    game->app = std::make_unique<App>(std::move(platform));
    game->app->session().attempts = &game->attempts;
#ifdef APTIQUIZ_MOCK_PAPERS
    HandOverMockPapers(game->app->session());
#endif
    game->app->Open(screen.empty() ? "Main" : screen);
    NoteShortHistoryRead();
}

void Frame(double seconds) {
    if (game == nullptr) return;
    game->input.BeginFrame();
    game->app->Frame(seconds);
    NoteShortHistoryRead();
}

bool Invoke(const std::string& action, val argument) {
    if (game == nullptr) return false;
    std::optional<std::string> text;
    if (!argument.isNull() && !argument.isUndefined()) text = argument.as<std::string>();
    const bool handled = game->app->Invoke(action, text);
    NoteShortHistoryRead();
    return handled;
}

bool PressKey(const std::string& key) {
    if (game == nullptr) return false;
    const bool handled = game->app->PressKey(key);
    NoteShortHistoryRead();
    return handled;
}

// A key typed on a physical keyboard.
bool TypeKey(const std::string& key) {
    if (game == nullptr) return false;
    const bool handled = game->app->TypeKey(key);
    NoteShortHistoryRead();
    return handled;
}

void Back() {
    if (game != nullptr) game->input.PressBack();
}

void Pointer(int phase, double x, double y) {
    if (game == nullptr) return;
    const auto kind = phase == 0   ? PointerSample::Phase::kBegan
                      : phase == 1 ? PointerSample::Phase::kMoved
                                   : PointerSample::Phase::kEnded;
    game->input.AddPointer({kind, static_cast<float>(x), static_cast<float>(y)});
}

void ToggleChanged(const std::string& field, bool on) {
    if (game != nullptr && game->layout != nullptr) game->layout->ToggleChanged(field, on);
}

void AdFinished(int id, const std::string& result) {
    if (game != nullptr) game->ads.Finished(id, result);
}

std::string CurrentScreen() {
    return game == nullptr ? "" : game->app->currentName();
}

// The fields the named screen's controllers need from its template, as JSON.
std::string RequiredFieldsOf(const std::string& screen) {
    return FieldRequirementsJson(RequiredFields(screen));
}

// The actions the live screen answers to, as JSON.
std::string ActionNames() {
    if (game == nullptr || game->app->current() == nullptr) return "[]";
    return NamesJson(game->app->current()->actions().Names());
}

}  // namespace
}  // namespace aptiquiz::web

// What the page calls. Texts come and go as JavaScript values (js_value.h):
// an argument's value is taken over here, a returned one by the caller.
namespace {
using aptiquiz::web::JsValue;
namespace web = aptiquiz::web;

std::string TakeText(int id) {
    return JsValue::Adopt(id).as<std::string>();
}

int GiveText(const std::string& text) {
    return JsValue(text).Release();
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void game_start(int screen, double seed, bool log, bool historyComing) {
    web::Start(TakeText(screen), seed, log, historyComing);
}
EMSCRIPTEN_KEEPALIVE void game_load_history(int packed) {
    web::LoadHistory(TakeText(packed));
}
EMSCRIPTEN_KEEPALIVE void game_load_attempts(int packed) {
    web::LoadAttempts(TakeText(packed));
}
EMSCRIPTEN_KEEPALIVE void game_history_loaded() {
    web::HistoryLoaded();
}
EMSCRIPTEN_KEEPALIVE bool game_warm_figures() {
    return web::WarmFigures();
}
EMSCRIPTEN_KEEPALIVE void game_frame(double seconds) {
    web::Frame(seconds);
}
EMSCRIPTEN_KEEPALIVE bool game_invoke(int action, int argument) {
    const std::string name = TakeText(action);
    return web::Invoke(name, JsValue::Adopt(argument));
}
EMSCRIPTEN_KEEPALIVE bool game_press_key(int key) {
    return web::PressKey(TakeText(key));
}
EMSCRIPTEN_KEEPALIVE bool game_type_key(int key) {
    return web::TypeKey(TakeText(key));
}
EMSCRIPTEN_KEEPALIVE void game_back() {
    web::Back();
}
EMSCRIPTEN_KEEPALIVE void game_pointer(int phase, double x, double y) {
    web::Pointer(phase, x, y);
}
EMSCRIPTEN_KEEPALIVE void game_toggle_changed(int field, bool on) {
    web::ToggleChanged(TakeText(field), on);
}
EMSCRIPTEN_KEEPALIVE void game_ad_finished(int id, int result) {
    web::AdFinished(id, TakeText(result));
}
EMSCRIPTEN_KEEPALIVE int game_current_screen() {
    return GiveText(web::CurrentScreen());
}
EMSCRIPTEN_KEEPALIVE int game_required_fields(int screen) {
    return GiveText(web::RequiredFieldsOf(TakeText(screen)));
}
EMSCRIPTEN_KEEPALIVE int game_action_names() {
    return GiveText(web::ActionNames());
}
#ifdef APTIQUIZ_MOCK_PAPERS
EMSCRIPTEN_KEEPALIVE void game_set_blueprints(int packed) {
    web::SetBlueprints(TakeText(packed));
}
EMSCRIPTEN_KEEPALIVE void game_set_mock(int id, double seed) {
    web::SetMock(TakeText(id), seed);
}
#endif
}
