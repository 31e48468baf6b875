#include "app/headless/headless_app.h"

namespace aptiquiz::headless {

HeadlessApp::HeadlessApp(uint32_t seed, SettingsStore* store, HistoryStore* history)
    : platform(seed) {
    App::Platform services{store != nullptr ? *store : platform.store,
                           platform.random,
                           platform.clock,
                           platform.ads,
                           platform.audio,
                           platform.toasts,
                           platform.share,
                           platform.log,
                           platform.input,
                           platform.announcer,
                           history != nullptr ? *history : platform.history,
                           [this](const std::string& screen) -> std::unique_ptr<Layout> {
                               auto fresh = std::make_unique<HeadlessLayout>();
                               if (layoutSetup_) layoutSetup_(screen, *fresh);
                               currentLayout_ = fresh.get();
                               return fresh;
                           },
                           nullptr};
    app_ = std::make_unique<App>(std::move(services));
}

void HeadlessApp::Frame(double dt) {
    platform.clock.AdvanceSeconds(dt);
    app_->Frame(dt);
    platform.input.EndFrame();
}

void HeadlessApp::Wait(double seconds) {
    // Whole frames; a remainder below one frame is carried to the next wait.
    pendingTime_ += seconds;
    // The same tolerance as the scheduler's: `Wait(60.1)` is 3606 frames.
    while (pendingTime_ + 1e-6 >= kFrame) {
        pendingTime_ -= kFrame;
        Frame(kFrame);
    }
}

HeadlessLayout& HeadlessApp::layout() {
    return currentLayout_ != nullptr ? *currentLayout_ : noLayout_;
}

}  // namespace aptiquiz::headless
