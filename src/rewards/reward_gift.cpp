#include "rewards/reward_gift.h"

#include "generators/shared_draws.h"
#include "menus/layout_settings.h"
#include "platform/number_text.h"
#include "rewards/gift_countdown.h"
#include "rewards/label_blink.h"
#include "store/stored_keys.h"

namespace aptiquiz {

RewardGift::RewardGift(ScreenContext& context)
    : timeForNextGift(IntSetting(context.layout, "timeForNextGift", kDefaultTimeForNextGift, 0)),
      minGiftApple(kDefaultMinGiftApple),
      maxGiftApple(kDefaultMaxGiftApple),
      startButton(context.layout.button("startButton")),
      giftLable(context.layout.label("giftLable")),
      giftLableGroup(context.layout.group("giftLableGroup")),
      giftBlackScreen(context.layout.element("giftBlackScreen")),
      Menu(context.layout.element("Menu")),
      giftParticle(context.layout.particles("giftParticle")),
      services_(context.services),
      scheduler_(context.scheduler),
      sound_(context.services),
      storePage_(TextSetting(context.layout, kStorePageSetting, kDefaultStoreLink)) {
    ReadGiftAmounts(context.layout);
    context.actions.Add("OnGiftClick", [this] { OnGiftClick(); });
    context.actions.Add("RateGame", [this] { RateGame(); });
}

// A gift is never negative, and its bounds come as a pair: a pair that is
// reversed falls back to the defaults as a whole.
void RewardGift::ReadGiftAmounts(const Layout& layout) {
    const int32_t low = IntSetting(layout, "minGiftApple", kDefaultMinGiftApple, 0);
    const int32_t high = IntSetting(layout, "maxGiftApple", kDefaultMaxGiftApple, 0);
    if (low > high) return;
    minGiftApple = low;
    maxGiftApple = high;
}

void RewardGift::Start() {
    updateGiftStatus();
    scheduler_.Every(1.0, [this] { updateGiftStatus(); });
}

int64_t RewardGift::RemendingTimeSpanForGift() const {
    return ReadLastBonusTime(services_.store, services_.clock) - services_.clock.NowLocal();
}

bool RewardGift::IsGiftAvailable() const {
    return GiftAvailable(RemendingTimeSpanForGift());
}

void RewardGift::updateGiftStatus() {
    const int64_t remaining = RemendingTimeSpanForGift();
    if (GiftAvailable(remaining)) {
        startButton.SetInteractable(true);
        scheduler_.Stop(blink_);
        blink_ = scheduler_.Start(Blink(giftLableGroup, kBlinkHalfSeconds, scheduler_));
        giftLable.SetText("READY!");
    } else {
        startButton.SetInteractable(false);
        giftLable.SetText(GiftCountdownText(remaining));
    }
}

void RewardGift::OnGiftClick() {
    // The button is not clickable while the gift waits; a tap that still
    // arrives (twice in one frame, say) collects nothing.
    if (!IsGiftAvailable()) return;
    sound_.ButtonClick();
    const int32_t gift = services_.random.Range(minGiftApple, maxGiftApple);
    services_.toast.Show("You got " + IntText(gift) + " Star", 3.0);
    AddCoins(gift);
    const int64_t next = services_.clock.NowLocal() + int64_t{timeForNextGift} * kTicksPerMinute;
    WriteLastBonusTime(services_.store, services_.clock, next);
    updateGiftStatus();
    giftBlackScreen.SetActive(true);
    Menu.SetActive(false);
    giftParticle.Spawn();
    sound_.PlaySingle(SoundEffect::kGift, 1.0f);
    scheduler_.After(kCelebrationSeconds, [this] { HideGiftParticle(); });
}

void RewardGift::AddCoins(int32_t amount) {
    const int32_t points = keys::kPoints.Read(services_.store);
    keys::kPoints.Write(services_.store, CheckedAdd(points, amount).value_or(INT32_MAX));
}

void RewardGift::HideGiftParticle() {
    giftBlackScreen.SetActive(false);
    Menu.SetActive(true);
}

void RewardGift::RateGame() {
    sound_.ButtonClick();
    services_.share.OpenStorePage(storePage_);
}

}  // namespace aptiquiz
