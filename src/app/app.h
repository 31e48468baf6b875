#pragma once
// The composition root: one live screen at a time, switched by name.
//
// A switch asked for during an event or a frame takes effect when that event
// or frame is over (so the code that asked finishes first, as in an engine);
// the old screen is then destroyed with everything it ran, and the new one is
// built on a fresh copy of its layout. What outlives a screen is in the store,
// in the app's session, or on the app-wide scheduler (the ad controller).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/screen.h"
#include "app/screen_builders.h"
#include "platform/services.h"
#include "platform/session.h"
#include "rewards/ad_controller.h"

namespace aptiquiz {

class App final : public Navigator {
public:
    // A fresh layout for the named screen, from the front end.
    using LayoutFactory = std::function<std::unique_ptr<Layout>(const std::string& screen)>;

    struct Platform {
        SettingsStore& store;
        Random& random;
        LocalClock& clock;
        AdService& ads;
        AudioOutput& audio;
        ToastService& toast;
        ShareService& share;
        DebugLog& log;
        InputState& input;
        Announcer& announcer;
        HistoryStore& history;
        LayoutFactory layouts;
        std::function<void()> quit;
        // Called after a new screen is live (the browser swaps the page's screen).
        std::function<void(Screen&)> screenShown = nullptr;
    };

    explicit App(Platform platform);
    ~App() override;

    // Opens the first screen ("Main" unless the front end says otherwise).
    void Open(const std::string& screen = "Main");

    // One frame of dt seconds: the screen's, then the app's scheduler.
    void Frame(double dt);
    // A control's action or a keypad key on the live screen; false (and a
    // log line) when the screen has no such action.
    bool Invoke(const std::string& action,
                const std::optional<std::string>& argument = std::nullopt);
    bool PressKey(const std::string& value);
    // A key typed on a physical keyboard (the keypad may open its calculator).
    bool TypeKey(const std::string& value);

    // Navigator: a switch takes effect after the current event or frame.
    void SwitchScreen(const std::string& name) override;
    void Quit() override;

    Screen* current() { return screen_.get(); }
    const std::string& currentName() const { return currentName_; }
    bool quitRequested() const { return quitRequested_; }
    Services& services() { return services_; }
    Scheduler& appScheduler() { return appScheduler_; }
    Session& session() { return session_; }
    AdController& ads() { return adController_; }

private:
    void ApplyPendingSwitch();
    void Show(const std::string& name);
    // Runs a key handler of the live screen as one event.
    bool DispatchKey(const std::string& value, bool typed);

    Platform platform_;
    Services services_;
    Scheduler appScheduler_;
    Session session_;
    // The one ad controller, on the app scheduler so a requested video
    // outlives a screen switch; it ends before that scheduler does.
    AdController adController_;
    std::unique_ptr<Screen> screen_;
    std::string currentName_;
    std::optional<std::string> pendingSwitch_;
    bool quitRequested_ = false;
    int dispatchDepth_ = 0;
};

}  // namespace aptiquiz
