#pragma once
// One live screen: a fresh copy of its layout, the controllers bound to it,
// its actions and its own Scheduler. Destroying the Screen ends everything
// it ran: the scheduler goes first, then the controllers, then the layout.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen_context.h"

namespace aptiquiz {

class Screen {
public:
    Screen(std::string name, std::unique_ptr<Layout> layout, Services& services, Session& session,
           AdRequests& ads);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Builds a controller T(ScreenContext&, args...). Controllers with a
    // Start() method get it called once every controller exists (like an
    // engine's Start after all Awake calls).
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto controller = std::make_shared<T>(context_, std::forward<Args>(args)...);
        T& ref = *controller;
        if constexpr (requires { ref.Start(); }) starters_.push_back([&ref] { ref.Start(); });
        controllers_.push_back({TypeKey<T>(), std::move(controller)});
        return ref;
    }

    // The screen's controller of type T, or nullptr: for tests and tools
    // that look inside a live screen.
    template <typename T>
    T* Find() {
        for (const Controller& controller : controllers_) {
            if (controller.type == TypeKey<T>()) return static_cast<T*>(controller.object.get());
        }
        return nullptr;
    }

    // Runs the Start() methods; called by the app once the screen is built.
    void Start();

    const std::string& name() const { return name_; }
    Layout& layout() { return *layout_; }
    ActionRegistry& actions() { return actions_; }
    Scheduler& scheduler() { return *scheduler_; }
    ScreenContext& context() { return context_; }

private:
    // One address per controller type, without RTTI.
    template <typename T>
    static const void* TypeKey() {
        static constexpr char key = 0;
        return &key;
    }
    struct Controller {
        const void* type;
        std::shared_ptr<void> object;
    };

    std::string name_;
    std::unique_ptr<Layout> layout_;
    ActionRegistry actions_;
    std::vector<Controller> controllers_;
    std::vector<std::function<void()>> starters_;
    std::unique_ptr<Scheduler> scheduler_;
    ScreenContext context_;
};

}  // namespace aptiquiz
