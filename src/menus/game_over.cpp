#include "menus/game_over.h"

#include "app/screens.h"
#include "menus/layout_settings.h"
#include "menus/score_share.h"
#include "menus/stage_range.h"
#include "platform/number_text.h"
#include "rewards/ad_controller.h"
#include "store/stored_keys.h"

namespace aptiquiz {

GameOver::GameOver(ScreenContext& context)
    : starText(context.layout.label("starText")),
      scoreText(context.layout.label("scoreText")),
      scoreTextCongratulation(context.layout.label("scoreTextCongratulation")),
      Congratulation(context.layout.element("Congratulation")),
      Gameover(context.layout.element("Gameover")),
      sunbrust(context.layout.transform("sunbrust")),
      coinTxt(context.layout.label("coinTxt")),
      YourScoreTxt(context.layout.label("YourScoreTxt")),
      services_(context.services),
      scheduler_(context.scheduler),
      sound_(context.services),
      storeLink_(TextSetting(context.layout, kStoreLinkSetting, kDefaultStoreLink)) {
    context.actions.Add("SceneChange", [this] { SceneChange(); });
    context.actions.Add("InventoryChange", [this] { InventoryChange(); });
    context.actions.Add("ShareNative", [this] { ShareNative(); });
}

// The ticking ends with the screen, even when it is left mid-count.
GameOver::~GameOver() {
    sound_.StopTimerSound();
}

void GameOver::Start() {
    scheduler_.Start(CountUp());
    Congratulation.SetActive(false);
    Gameover.SetActive(false);
    starText.SetText(IntText(keys::kPoints.Read(services_.store)));
    const std::string score = IntText(keys::kScore.Read(services_.store));
    scoreText.SetText(score);
    scoreTextCongratulation.SetText(score);
    scheduler_.EveryFrame([this] { CheckBackKey(); });
}

Sequence GameOver::CountUp() {
    sunbrust.SetActive(false);
    YourScoreTxt.SetText("Your Score");
    for (int32_t i = 1; i <= keys::kScore.Read(services_.store); ++i) {
        sound_.StartTimerSound();
        coinTxt.SetText(IntText(i));
        co_await Wait(kCountStep);
    }
    co_await Wait(kPauseAfterCount);
    sound_.StopTimerSound();
    coinTxt.SetText("");
    YourScoreTxt.SetText("");
    OnStart();
}

void GameOver::OnStart() {
    if (keys::kScore.Read(services_.store) < kCelebrationScore) {
        if (AdController::Instance != nullptr)
            AdController::Instance->ShowInterstitial(kInterstitialDelay);
        Congratulation.SetActive(false);
        Gameover.SetActive(true);
        keys::kScore.Write(services_.store, 0);
    } else {
        keys::kClickReward.Write(services_.store, 0);
        Congratulation.SetActive(true);
        Gameover.SetActive(false);
        scheduler_.Start(TurnSunburst());
    }
}

Sequence GameOver::TurnSunburst() {
    sunbrust.SetActive(true);
    double elapsed = 0.0;
    for (;;) {
        co_await Wait(0);
        const double dt = scheduler_.LastFrameDuration();
        elapsed += dt;
        sunbrust.SetRotation(sunbrust.Rotation() +
                             kSunburstDegreesPerSecond * static_cast<float>(dt));
        // Frame durations are sums of 1/60 s: 240 of them make the 4 seconds.
        if (elapsed + 1e-9 >= kSunburstSeconds) break;
    }
    services_.navigator.SwitchScreen(std::string(kInventoryScreen));
}

void GameOver::SceneChange() {
    StoreRangeForNextStage(services_.store);
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

void GameOver::InventoryChange() {
    services_.navigator.SwitchScreen(std::string(kInventoryScreen));
}

void GameOver::ShareNative() {
    services_.share.Share(ScoreShareRequest(services_.share, storeLink_));
}

void GameOver::CheckBackKey() {
    if (!services_.input.BackReleasedThisFrame()) return;
    services_.navigator.SwitchScreen(std::string(kMainScreen));
    services_.toast.Show("Back to main menu", 1.0);
}

}  // namespace aptiquiz
