#include "menus/main_menu.h"
#include "stage/stage_plan.h"

#include <string>

#include "menus/stage_range.h"
#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "store/stored_keys.h"

namespace aptiquiz {

namespace {

std::string BonusText(int32_t bonus) {
    return "+" + IntText(bonus) + "\u2605";
}

// The bonus video's end: watched to the end, the coins are paid and the next
// offer draws afresh; skipped or failed, nothing is paid and the same bonus
// is offered again.
void SettleVideoBonus(Services& services, Session& session, int32_t bonus, AdResult result) {
    if (result == AdResult::kFinished) {
        keys::kPoints.Add(services.store, bonus);
        session.videoBonus = 0;
        services.toast.Show(BonusText(bonus), MainMenu::kBonusToastSeconds);
    } else {
        keys::kClickReward.Write(services.store, 0);
        services.toast.Show(MainMenu::kBonusUnfinished, MainMenu::kBonusToastSeconds);
    }
}

}  // namespace

MainMenu::MainMenu(ScreenContext& context)
    : coinsLabel(context.layout.label("starText")),
      bonusButton(context.layout.element("EarnButton")),
      bonusAmountLabel(context.layout.label("bonusAmount")),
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
    const bool offered = BonusOffered();
    bonusButton.SetActive(offered);
    if (offered) bonusAmountLabel.SetText(BonusText(OfferedBonus()));
}

int32_t MainMenu::OfferedBonus() {
    if (session_.videoBonus == 0) {
        session_.videoBonus = services_.random.Range(kBonusLow, kBonusHigh);
    }
    return session_.videoBonus;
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
    // finds the offer taken.
    if (keys::kClickReward.Read(services_.store) != 0) return;
    sound_.ButtonClick();
    const int32_t bonus = OfferedBonus();
    keys::kClickReward.Write(services_.store, 1);
    // The outcome may come on another screen: it reaches only the store,
    // the session and the toasts, which outlive this menu.
    Services& services = services_;
    Session& session = session_;
    ads_.ShowRewardedVideo(kBonusVideoDelay, [&services, &session, bonus](AdResult result) {
        SettleVideoBonus(services, session, bonus, result);
    });
    UpdateBonusButton();
}

}  // namespace aptiquiz
