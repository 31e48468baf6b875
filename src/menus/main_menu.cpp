#include "menus/main_menu.h"
#include "stage/stage_plan.h"

#include <string>

#include "menus/stage_range.h"
#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "store/stored_keys.h"

namespace aptiquiz {

MainMenu::MainMenu(ScreenContext& context)
    : coinsLabel(context.layout.label("starText")),
      bonusButton(context.layout.element("EarnButton")),
      services_(context.services),
      session_(context.session),
      ads_(context.ads),
      scheduler_(context.scheduler),
      sound_(context.services) {
    context.actions.Add("SceneChange", [this] { Play(); });
    context.actions.Add("InventoryChange", [this] { OpenCategories(); });
    context.actions.Add("RewardAdsClick", [this] { TakeVideoBonus(); });
    context.actions.Add("OpenProgress", [this] { OpenProgress(); });
    context.actions.Add("OpenReview", [this] { OpenReview(); });
    context.actions.Add("OpenMockTests", [this] {
        sound_.ButtonClick();
        services_.navigator.SwitchScreen(std::string(kMockListScreen));
    });
}

void MainMenu::Start() {
    ShowCoins();
    UpdateBonusButton();
    scheduler_.EveryFrame([this] {
        ShowCoins();  // another tab's coins too
        UpdateBonusButton();
    });
}

void MainMenu::ShowCoins() {
    coinsLabel.SetText(IntText(keys::kPoints.Read(services_.store)));
}

bool MainMenu::BonusOffered() const {
    return ads_.IsRewardedVideoReady() && keys::kClickReward.Read(services_.store) == 0;
}

void MainMenu::UpdateBonusButton() {
    bonusButton.SetActive(BonusOffered());
}

void MainMenu::Play() {
    sound_.ButtonClick();
    StoreRangeForNextStage(services_.store);
    // Play is a stage of the stored category, whatever stage came before
    // (a mixed stage or the review's practice).
    PlanNextStage(session_, CategoryStagePlan());
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

void MainMenu::OpenCategories() {
    sound_.ButtonClick();
    services_.navigator.SwitchScreen(std::string(kInventoryScreen));
}

void MainMenu::OpenProgress() {
    sound_.ButtonClick();
    services_.navigator.SwitchScreen(std::string(kProgressScreen));
}

void MainMenu::OpenReview() {
    sound_.ButtonClick();
    services_.navigator.SwitchScreen(std::string(kReviewScreen));
}

void MainMenu::TakeVideoBonus() {
    // Taken once: a second tap before the next frame hides the button
    // grants nothing more.
    if (keys::kClickReward.Read(services_.store) != 0) return;
    sound_.ButtonClick();
    ads_.ShowRewardedVideo(kBonusVideoDelay);
    // Granted at once, whatever becomes of the video.
    const int32_t bonus = services_.random.Range(kBonusLow, kBonusHigh);
    coinsLabel.SetText(IntText(keys::kPoints.Add(services_.store, bonus)));
    keys::kClickReward.Write(services_.store, 1);
    UpdateBonusButton();
}

}  // namespace aptiquiz
