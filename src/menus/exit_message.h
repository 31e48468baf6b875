#pragma once
// The main menu's back key: a first press warns, a second press within
// 2 seconds quits the app. Also keeps the menu's second coin label fresh.

#include <cstdint>

#include "platform/screen_context.h"

namespace aptiquiz {

class ExitMessage {
public:
    static constexpr double kArmedSeconds = 2.0;

    explicit ExitMessage(ScreenContext& context);
    void Start();

    // 1 idle; 2 after a back press in the last 2 seconds.
    int32_t EscTime = 1;
    Label& CoinText;

private:
    void EveryFrame();
    Sequence Disarm();

    Services& services_;
    Scheduler& scheduler_;
};

}  // namespace aptiquiz
