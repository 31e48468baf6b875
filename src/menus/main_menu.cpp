#include "menus/main_menu.h"

#include <string>

#include "app/screens.h"
#include "generators/shared_draws.h"
#include "menus/stage_range.h"
#include "platform/number_text.h"
#include "rewards/ad_controller.h"
#include "store/stored_keys.h"

namespace aptiquiz {

MainMenu::MainMenu(ScreenContext& context)
    : starText(context.layout.label("starText")),
      EarnButton(context.layout.element("EarnButton")),
      services_(context.services),
      scheduler_(context.scheduler),
      sound_(context.services) {
    context.actions.Add("SceneChange", [this] { SceneChange(); });
    context.actions.Add("InventoryChange", [this] { InventoryChange(); });
    context.actions.Add("RewardAdsClick", [this] { RewardAdsClick(); });
}

void MainMenu::Start() {
    starText.SetText(IntText(keys::kPoints.Read(services_.store)));
    UpdateEarnButton();
    scheduler_.EveryFrame([this] { UpdateEarnButton(); });
}

bool MainMenu::BonusOffered() const {
    const AdController* ads = AdController::Instance;
    return ads != nullptr && ads->IsRewardedVideoReady() &&
           keys::kClickReward.Read(services_.store) == 0;
}

void MainMenu::UpdateEarnButton() {
    EarnButton.SetActive(BonusOffered());
}

void MainMenu::SceneChange() {
    sound_.ButtonClick();
    StoreRangeForNextStage(services_.store);
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

void MainMenu::InventoryChange() {
    sound_.ButtonClick();
    services_.navigator.SwitchScreen(std::string(kInventoryScreen));
}

void MainMenu::RewardAdsClick() {
    // Taken once: a second tap before the next frame hides the button
    // grants nothing more.
    if (keys::kClickReward.Read(services_.store) != 0) return;
    sound_.ButtonClick();
    if (AdController::Instance != nullptr)
        AdController::Instance->ShowRewardedVideo(kBonusVideoDelay);
    // Granted at once, whatever becomes of the video.
    const int32_t bonus = services_.random.Range(kBonusLow, kBonusHigh);
    const int32_t points = keys::kPoints.Read(services_.store);
    const int32_t total = CheckedAdd(points, bonus).value_or(INT32_MAX);
    keys::kPoints.Write(services_.store, total);
    starText.SetText(IntText(total));
    keys::kClickReward.Write(services_.store, 1);
    UpdateEarnButton();
}

}  // namespace aptiquiz
