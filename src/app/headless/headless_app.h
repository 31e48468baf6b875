#pragma once
// The whole app on the headless platform: what tests and the scenario runner
// drive. Frames are 1/60 s unless told otherwise.

#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/headless/headless.h"

namespace aptiquiz::headless {

class HeadlessApp {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // `store` and `history` replace the in-memory ones (the command line's
    // SQLite database).
    explicit HeadlessApp(uint32_t seed = 1, SettingsStore* store = nullptr,
                         HistoryStore* history = nullptr);

    // Lets a test shape each new screen's layout (list sizes, settings).
    void SetLayoutSetup(std::function<void(const std::string& screen, HeadlessLayout&)> setup) {
        layoutSetup_ = std::move(setup);
    }

    void Open(const std::string& screen) { app_->Open(screen); }
    // One frame: the input set for it is consumed.
    void Frame(double dt = kFrame);
    // Frames of kFrame until `seconds` of virtual time have passed; the
    // manual clock moves along.
    void Wait(double seconds);

    // The live screen's layout (an empty one before the first screen).
    HeadlessLayout& layout();
    App& app() { return *app_; }
    Session& session() { return app_->session(); }
    // The live screen's controller of type T, or nullptr.
    template <typename T>
    T* Find() {
        return app_->current() != nullptr ? app_->current()->Find<T>() : nullptr;
    }

    HeadlessPlatform platform;

private:
    HeadlessLayout noLayout_;
    std::function<void(const std::string&, HeadlessLayout&)> layoutSetup_;
    HeadlessLayout* currentLayout_ = nullptr;
    std::unique_ptr<App> app_;
    double pendingTime_ = 0.0;
};

}  // namespace aptiquiz::headless
