#pragma once
// What a controller is given when its screen is built.

#include "platform/actions.h"
#include "platform/ad_requests.h"
#include "platform/layout.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/session.h"

namespace aptiquiz {

struct ScreenContext {
    Layout& layout;  // this screen's fresh copy of its layout
    Services& services;
    Scheduler& scheduler;     // ends with the screen
    ActionRegistry& actions;  // register the screen's actions here
    Session& session;         // lives as long as the app
    AdRequests& ads;          // the app's ad controller
};

}  // namespace aptiquiz
