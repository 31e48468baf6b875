// The browser entry point: the one file that wires the game to the page.
// The page's shell calls the functions bound below; the game calls the shell
// through the web platform services.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/screen_builders.h"
#include "platform/dom_layout.h"
#include "platform/layout_contract.h"
#include "platform/number_text.h"
#include "platform/random.h"
#include "platform/web_history.h"
#include "platform/web_services.h"

using emscripten::val;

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
};

WebGame* game = nullptr;
// What the shell read of the stored history before the start, and how many
// of its records could not be read.
WebHistory* storedHistory = nullptr;
size_t unreadableRecords = 0;

// Takes stored records, oldest first, before the game starts.
void LoadHistory(const std::string& packed) {
    if (game != nullptr) return;
    if (storedHistory == nullptr) storedHistory = new WebHistory();
    unreadableRecords += storedHistory->Load(packed);
}

// Starts the game on `screen` with draws from `seed`.
void Start(const std::string& screen, double seed) {
    if (game != nullptr) return;
    game = new WebGame();
    if (storedHistory != nullptr) {
        game->history = std::move(*storedHistory);
        delete storedHistory;
        storedHistory = nullptr;
    }
    if (unreadableRecords > 0) {
        game->log.Write("History records that could not be read: " +
                        PaddedInt(static_cast<int64_t>(unreadableRecords), 1));
    }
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
    game->app->Open(screen.empty() ? "Main" : screen);
}

void Frame(double seconds) {
    if (game == nullptr) return;
    game->input.BeginFrame();
    game->app->Frame(seconds);
}

bool Invoke(const std::string& action, val argument) {
    if (game == nullptr) return false;
    std::optional<std::string> text;
    if (!argument.isNull() && !argument.isUndefined()) text = argument.as<std::string>();
    return game->app->Invoke(action, text);
}

bool PressKey(const std::string& key) {
    return game != nullptr && game->app->PressKey(key);
}

// A key typed on a physical keyboard.
bool TypeKey(const std::string& key) {
    return game != nullptr && game->app->TypeKey(key);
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

EMSCRIPTEN_BINDINGS(aptiquiz) {
    emscripten::function("loadHistory", &LoadHistory);
    emscripten::function("start", &Start);
    emscripten::function("frame", &Frame);
    emscripten::function("invoke", &Invoke);
    emscripten::function("pressKey", &PressKey);
    emscripten::function("typeKey", &TypeKey);
    emscripten::function("back", &Back);
    emscripten::function("pointer", &Pointer);
    emscripten::function("toggleChanged", &ToggleChanged);
    emscripten::function("adFinished", &AdFinished);
    emscripten::function("currentScreen", &CurrentScreen);
    emscripten::function("requiredFields", &RequiredFieldsOf);
    emscripten::function("actionNames", &ActionNames);
}

}  // namespace aptiquiz::web
