// Stored values as any other program may have left them: every key the game
// reads gets arbitrary text, then every screen opens, runs and is used.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "app/headless/headless_app.h"
#include "app/screen_builders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> keys = {
        "points",      "Score",     "count",         "min",           "max",
        "ClickReward", "GameSound", "GameVibration", "LastBonusTime", "unlock0",
        "unlock1",     "unlock2",   "unlock3",       "unlock4",       "unlock5",
        "unlock6",     "unlock7",   "unlock8",       "unlock9",       "unlock10"};
    FuzzedDataProvider input(data, size);
    aptiquiz::headless::HeadlessApp app;
    for (const std::string& key : keys) {
        if (input.ConsumeBool()) app.platform.store.Set(key, input.ConsumeRandomLengthString(24));
    }
    app.platform.ads.SetReady("rewardedVideo", true);
    for (const std::string& screen : aptiquiz::ScreenNames()) {
        app.Open(screen);
        app.Wait(1.2);
        aptiquiz::Screen* live = app.app().current();
        if (live == nullptr) continue;
        for (const std::string& action : live->actions().Names()) {
            if (app.app().current() != live) break;
            app.app().Invoke(action, input.ConsumeRandomLengthString(12));
            app.Frame();
        }
    }
    return 0;
}
