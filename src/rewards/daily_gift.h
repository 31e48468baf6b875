#pragma once
// The main menu's timed gift: collected once per waiting period (a day by
// default) for a random number of coins. While it waits its label counts
// down; once ready the label reads "READY!" and blinks every second. The
// next gift time is stored under "LastBonusTime", so restarts keep it and
// moving the device clock moves it.
//
// Actions: OnGiftClick (collect), RateGame (open the app's store page).
// Layout settings: timeForNextGift (minutes), minGiftApple (inclusive),
// maxGiftApple (exclusive), storePage.

#include <cstdint>
#include <string>

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class DailyGift {
public:
    static constexpr int32_t kDefaultTimeForNextGift = 1440;
    static constexpr int32_t kDefaultMinGiftApple = 40;
    static constexpr int32_t kDefaultMaxGiftApple = 70;
    static constexpr double kCelebrationSeconds = 3.5;
    static constexpr double kBlinkHalfSeconds = 0.4;

    explicit DailyGift(ScreenContext& context);
    void Start();

    void CollectGift();
    void RateTheGame();
    void EndGiftCelebration();
    // The label and button from the stored time; runs every second.
    void UpdateGiftStatus();

    // Time left until the next gift (local file-time ticks; <= 0 when ready).
    int64_t TimeUntilGift() const;
    bool IsGiftAvailable() const;

    int32_t minutesBetweenGifts;
    int32_t minGiftCoins;
    int32_t maxGiftCoins;

    Button& giftButton;
    Label& giftLabel;
    OpacityGroup& giftLabelGroup;
    Element& giftCelebration;
    Element& Menu;
    ParticleTemplate& giftParticles;

private:
    void ReadGiftAmounts(const Layout& layout);
    void AddCoins(int32_t amount);

    Services& services_;
    Scheduler& scheduler_;
    SoundEffects sound_;
    std::string storePage_;
    TaskHandle blink_ = 0;
};

}  // namespace aptiquiz
