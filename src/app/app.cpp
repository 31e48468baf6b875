#include "app/app.h"

namespace aptiquiz {

App::App(Platform platform)
    : platform_(std::move(platform)),
      services_{platform_.store, platform_.random, platform_.clock,     platform_.ads,
                platform_.audio, platform_.toast,  platform_.share,     platform_.log,
                *this,           platform_.input,  platform_.announcer, platform_.history},
      adController_(services_.ads, appScheduler_) {}

App::~App() {
    screen_.reset();
}

void App::Open(const std::string& screen) {
    Show(screen);
    ApplyPendingSwitch();
}

void App::Show(const std::string& name) {
    const ScreenBuilder build = FindScreenBuilder(name);
    if (build == nullptr) {
        platform_.log.Write("Unknown screen " + name);
        return;
    }
    screen_.reset();  // the old screen ends before the new one starts
    currentName_ = name;
    std::unique_ptr<Layout> layout = platform_.layouts(name);
    const std::vector<std::string> missing = MissingFields(*layout, RequiredFields(name));
    for (const std::string& field : missing)
        platform_.log.Write("Layout of " + name + " lacks " + field);
    screen_ = std::make_unique<Screen>(name, std::move(layout), services_, session_, adController_);
    ++dispatchDepth_;
    if (!missing.empty() || !build(*screen_)) {
        platform_.log.Write("Screen " + name + " is not available");
    } else {
        screen_->Start();
    }
    --dispatchDepth_;
    if (platform_.screenShown) platform_.screenShown(*screen_);
}

void App::Frame(double dt) {
    ++dispatchDepth_;
    if (screen_) screen_->scheduler().Advance(dt);
    appScheduler_.Advance(dt);
    --dispatchDepth_;
    ApplyPendingSwitch();
}

bool App::Invoke(const std::string& action, const std::optional<std::string>& argument) {
    if (!screen_) return false;
    ++dispatchDepth_;
    const bool known = screen_->actions().Invoke(action, argument);
    --dispatchDepth_;
    if (!known) platform_.log.Write("Unknown action " + action + " on " + currentName_);
    ApplyPendingSwitch();
    return known;
}

bool App::PressKey(const std::string& value) {
    return DispatchKey(value, false);
}

bool App::TypeKey(const std::string& value) {
    return DispatchKey(value, true);
}

bool App::DispatchKey(const std::string& value, bool typed) {
    if (!screen_) return false;
    ++dispatchDepth_;
    const bool handled =
        typed ? screen_->actions().TypeKey(value) : screen_->actions().PressKey(value);
    --dispatchDepth_;
    if (!handled) platform_.log.Write("No keypad on " + currentName_);
    ApplyPendingSwitch();
    return handled;
}

void App::SwitchScreen(const std::string& name) {
    pendingSwitch_ = name;
}

void App::Quit() {
    quitRequested_ = true;
    if (platform_.quit) platform_.quit();
}

void App::ApplyPendingSwitch() {
    // A screen's start may ask for another switch; follow them in order.
    while (pendingSwitch_ && dispatchDepth_ == 0) {
        const std::string next = *pendingSwitch_;
        pendingSwitch_.reset();
        Show(next);
    }
}

}  // namespace aptiquiz
