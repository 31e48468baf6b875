#pragma once
// What a controller is given when its screen is built.

#include "platform/actions.h"
#include "platform/layout.h"
#include "platform/scheduler.h"
#include "platform/services.h"

namespace aptiquiz {

struct ScreenContext {
    Layout& layout;  // this screen's fresh copy of its layout
    Services& services;
    Scheduler& scheduler;     // ends with the screen
    Scheduler& appScheduler;  // lives as long as the app (for the app-wide ad controller)
    ActionRegistry& actions;  // register the screen's actions here
};

}  // namespace aptiquiz
