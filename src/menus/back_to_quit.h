#pragma once
// The main menu's back key: a first press warns, a second press within
// 2 seconds quits the app. Also keeps the menu's second coin label fresh.

#include <cstdint>

#include "platform/screen_context.h"

namespace aptiquiz {

class BackToQuit {
public:
    static constexpr double kArmedSeconds = 2.0;

    explicit BackToQuit(ScreenContext& context);
    void Start();

    // 1 idle; 2 after a back press in the last 2 seconds.
    int32_t armed = 1;
    Label& coinsLabel;

private:
    void EveryFrame();
    Sequence Disarm();

    Services& services_;
    Scheduler& scheduler_;
};

}  // namespace aptiquiz
