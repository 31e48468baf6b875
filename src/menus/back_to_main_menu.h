#pragma once
// The way back from a screen the main menu opens (the categories, Progress,
// Review): its back button, with the button click, and the back key, with a
// toast saying where it led.
//
// Actions: BacktoMainMenu.

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class BackToMainMenu {
public:
    static constexpr const char* kBackKeyToast = "Back to main menu";
    static constexpr double kBackKeyToastSeconds = 1.0;

    explicit BackToMainMenu(ScreenContext& context);
    void Start();

private:
    void Press();
    void CheckBackKey();

    Services& services_;
    Scheduler& scheduler_;
    SoundEffects sound_;
};

}  // namespace aptiquiz
