/*
 * Returns to the main screen from a button action, registered at construction, or from the back
 * key, checked each frame once Start has run.
 */
#include "menus/back_to_main_menu.h"

#include <string>

#include "platform/screen_names.h"

namespace aptiquiz {

BackToMainMenu::BackToMainMenu(ScreenContext& context)
    : services_(context.services), scheduler_(context.scheduler), sound_(context.services) {
    // The stored callback captures this, so the object must outlive it and not move.
    context.actions.Add("BacktoMainMenu", [this] { Press(); });
}

void BackToMainMenu::Start() {
    scheduler_.EveryFrame([this] { CheckBackKey(); });
}

void BackToMainMenu::Press() {
    sound_.ButtonClick();
    services_.navigator.SwitchScreen(std::string(kMainScreen));
}

void BackToMainMenu::CheckBackKey() {
    if (!services_.input.BackReleasedThisFrame()) return;
    services_.navigator.SwitchScreen(std::string(kMainScreen));
    services_.toast.Show(kBackKeyToast, kBackKeyToastSeconds);
}

}  // namespace aptiquiz
