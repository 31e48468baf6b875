#include "rewards/daily_gift.h"

#include "platform/layout_settings.h"
#include "platform/number_text.h"
#include "rewards/gift_countdown.h"
#include "rewards/label_blink.h"
#include "store/stored_keys.h"

namespace aptiquiz {

DailyGift::DailyGift(ScreenContext& context)
    : minutesBetweenGifts(
          IntSetting(context.layout, "timeForNextGift", kDefaultTimeForNextGift, 0)),
      minGiftCoins(kDefaultMinGiftApple),
      maxGiftCoins(kDefaultMaxGiftApple),
      giftButton(context.layout.button("startButton")),
      giftLabel(context.layout.label("giftLable")),
      giftLabelGroup(context.layout.group("giftLableGroup")),
      giftCelebration(context.layout.element("giftBlackScreen")),
      Menu(context.layout.element("Menu")),
      giftParticles(context.layout.particles("giftParticle")),
      services_(context.services),
      scheduler_(context.scheduler),
      sound_(context.services),
      storePage_(TextSetting(context.layout, kStorePageSetting, kDefaultStoreLink)) {
    ReadGiftAmounts(context.layout);
    context.actions.Add("OnGiftClick", [this] { CollectGift(); });
    context.actions.Add("RateGame", [this] { RateTheGame(); });
}

// A gift is never negative, and its bounds come as a pair: a pair that is
// reversed falls back to the defaults as a whole.
void DailyGift::ReadGiftAmounts(const Layout& layout) {
    const int32_t low = IntSetting(layout, "minGiftApple", kDefaultMinGiftApple, 0);
    const int32_t high = IntSetting(layout, "maxGiftApple", kDefaultMaxGiftApple, 0);
    if (low > high) return;
    minGiftCoins = low;
    maxGiftCoins = high;
}

void DailyGift::Start() {
    UpdateGiftStatus();
    scheduler_.Every(1.0, [this] { UpdateGiftStatus(); });
}

int64_t DailyGift::TimeUntilGift() const {
    return ReadLastBonusTime(services_.store, services_.clock) - services_.clock.NowLocal();
}

bool DailyGift::IsGiftAvailable() const {
    return !NextGiftIsPastTheClock(services_.store) && GiftAvailable(TimeUntilGift());
}

void DailyGift::UpdateGiftStatus() {
    const int64_t remaining = TimeUntilGift();
    if (IsGiftAvailable()) {
        giftButton.SetInteractable(true);
        scheduler_.Stop(blink_);
        blink_ = scheduler_.Start(Blink(giftLabelGroup, kBlinkHalfSeconds, scheduler_));
        giftLabel.SetText("READY!");
    } else {
        giftButton.SetInteractable(false);
        giftLabel.SetText(GiftCountdownText(remaining));
    }
}

void DailyGift::CollectGift() {
    // The button is not clickable while the gift waits; a tap that still
    // arrives (twice in one frame, say) collects nothing.
    if (!IsGiftAvailable()) return;
    sound_.ButtonClick();
    const int32_t gift = services_.random.Range(minGiftCoins, maxGiftCoins);
    services_.toast.Show("You got " + IntText(gift) + " Star", 3.0);
    AddCoins(gift);
    const int64_t next =
        services_.clock.NowLocal() + int64_t{minutesBetweenGifts} * kTicksPerMinute;
    WriteLastBonusTime(services_.store, services_.clock, next);
    UpdateGiftStatus();
    giftCelebration.SetActive(true);
    Menu.SetActive(false);
    giftParticles.Spawn();
    sound_.PlaySingle(SoundEffect::kGift, 1.0f);
    scheduler_.After(kCelebrationSeconds, [this] { EndGiftCelebration(); });
}

void DailyGift::AddCoins(int32_t amount) {
    keys::kPoints.Add(services_.store, amount);
}

void DailyGift::EndGiftCelebration() {
    giftCelebration.SetActive(false);
    Menu.SetActive(true);
}

void DailyGift::RateTheGame() {
    sound_.ButtonClick();
    services_.share.OpenStorePage(storePage_);
}

}  // namespace aptiquiz
