#pragma once
// The main menu's buttons and its coin bonus: Play, the categories, the
// Progress and Review screens, and a one-shot bonus of coins for watching a
// rewarded video.
//
// Actions:
//   SceneChange      Play: the stored range (or Pattern's), then the quiz
//   InventoryChange  the category screen
//   RewardAdsClick   the coin bonus
//   OpenProgress     the Progress screen
//   OpenReview       the Review screen
//
// The bonus button is shown exactly while a rewarded video is ready and the
// bonus has not been taken since the last stage at 80 or more. It says what
// it pays ("+104★", drawn once for the offer), and pays it only for a
// video watched to the end: the tap takes the offer ("ClickReward" = 1, in
// every tab), the video's end pays the coins and says so; a video skipped or
// failed pays nothing, says so, and the bonus is offered again.

#include <cstdint>

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class MainMenu {
public:
    static constexpr int32_t kBonusLow = 80;    // inclusive
    static constexpr int32_t kBonusHigh = 120;  // exclusive
    static constexpr float kBonusVideoDelay = 0.1f;
    static constexpr const char* kBonusUnfinished = "The video did not finish: no stars this time";
    static constexpr double kBonusToastSeconds = 3.0;

    explicit MainMenu(ScreenContext& context);
    void Start();

    void Play();
    void OpenCategories();
    void TakeVideoBonus();
    void OpenProgress();
    void OpenReview();

    Label& coinsLabel;
    Element& bonusButton;
    Label& bonusAmountLabel;  // "+104★"

private:
    void ShowCoins();
    void UpdateBonusButton();
    bool BonusOffered() const;
    int32_t OfferedBonus();

    Services& services_;
    Session& session_;
    AdRequests& ads_;
    Scheduler& scheduler_;
    SoundEffects sound_;
};

}  // namespace aptiquiz
