#include "menus/result_screen.h"

#include "generators/catalogue.h"
#include "menus/category_chooser.h"
#include "menus/score_share.h"
#include "menus/stage_range.h"
#include "platform/layout_settings.h"
#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "store/stored_keys.h"

namespace aptiquiz {

ResultScreen::ResultScreen(ScreenContext& context)
    : coinsLabel(context.layout.label("starText")),
      scoreLabel(context.layout.label("scoreText")),
      celebrationScoreLabel(context.layout.label("scoreTextCongratulation")),
      celebration(context.layout.element("Congratulation")),
      gameOverPanel(context.layout.element("Gameover")),
      sunburst(context.layout.transform("sunbrust")),
      countLabel(context.layout.label("coinTxt")),
      countCaption(context.layout.label("YourScoreTxt")),
      stageRightLabel(context.layout.label("stageRight")),
      stageStarsLabel(context.layout.label("stageStars")),
      rightText(context.layout.label("rightText")),
      rightTextCongratulation(context.layout.label("rightTextCongratulation")),
      unlockNote(context.layout.label("unlockNote")),
      services_(context.services),
      session_(context.session),
      ads_(context.ads),
      scheduler_(context.scheduler),
      sound_(context.services),
      storeLink_(TextSetting(context.layout, kStoreLinkSetting, kDefaultStoreLink)) {
    context.actions.Add("SceneChange", [this] { Play(); });
    context.actions.Add("InventoryChange", [this] { OpenCategories(); });
    context.actions.Add("ShareNative", [this] { Share(); });
}

// The ticking ends with the screen, even when it is left mid-count.
ResultScreen::~ResultScreen() {
    sound_.StopTimerSound();
}

void ResultScreen::Start() {
    // Read once: a stage started in another tab meanwhile stores its own 0.
    score_ = keys::kScore.Read(services_.store);
    scheduler_.Start(CountUp());
    celebration.SetActive(false);
    gameOverPanel.SetActive(false);
    coinsLabel.SetText(IntText(keys::kPoints.Read(services_.store)));
    const std::string score = IntText(score_);
    scoreLabel.SetText(score);
    celebrationScoreLabel.SetText(score);
    const std::string right = IntText(session_.stageRight);
    const std::string questions =
        IntText(session_.stageQuestions > 0 ? session_.stageQuestions : kStageQuestions);
    stageRightLabel.SetText(right + "/" + questions);
    const std::string rightInWords = right + " of " + questions + " right";
    rightText.SetText(rightInWords);
    rightTextCongratulation.SetText(rightInWords);
    stageStarsLabel.SetText("+" + IntText(session_.stageCoins));
    scheduler_.EveryFrame([this] {
        // Another tab's coins too.
        coinsLabel.SetText(IntText(keys::kPoints.Read(services_.store)));
        CheckBackKey();
    });
}

Sequence ResultScreen::CountUp() {
    sunburst.SetActive(false);
    countCaption.SetText("Your Score");
    for (int32_t i = 1; i <= score_; ++i) {
        sound_.StartTimerSound();
        countLabel.SetText(IntText(i));
        co_await Wait(kCountStep);
    }
    co_await Wait(kPauseAfterCount);
    sound_.StopTimerSound();
    countLabel.SetText("");
    countCaption.SetText("");
    ShowOutcome();
}

void ResultScreen::ShowOutcome() {
    if (score_ < kCelebrationScore) {
        ads_.ShowInterstitial(kInterstitialDelay);
        celebration.SetActive(false);
        gameOverPanel.SetActive(true);
        keys::kScore.Write(services_.store, 0);
    } else {
        keys::kClickReward.Write(services_.store, 0);
        // With every category open there is none left to offer.
        const bool oneLeft = CategoryChooser::OpenForGoodCount(services_.store) <
                             static_cast<int32_t>(Categories().size());
        unlockNote.SetText(oneLeft ? "You may open one more category." : "");
        celebration.SetActive(true);
        gameOverPanel.SetActive(false);
        scheduler_.Start(TurnSunburst());
    }
}

Sequence ResultScreen::TurnSunburst() {
    sunburst.SetActive(true);
    double elapsed = 0.0;
    for (;;) {
        co_await Wait(0);
        const double dt = scheduler_.LastFrameDuration();
        elapsed += dt;
        sunburst.SetRotation(sunburst.Rotation() +
                             kSunburstDegreesPerSecond * static_cast<float>(dt));
        // Frame durations are sums of 1/60 s: 240 of them make the 4 seconds.
        if (elapsed + 1e-9 >= kSunburstSeconds) break;
    }
    services_.navigator.SwitchScreen(std::string(kInventoryScreen));
}

void ResultScreen::Play() {
    StoreRangeForNextStage(services_.store);
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

void ResultScreen::OpenCategories() {
    services_.navigator.SwitchScreen(std::string(kInventoryScreen));
}

void ResultScreen::Share() {
    services_.share.Share(ScoreShareRequest(services_.share, storeLink_));
}

void ResultScreen::CheckBackKey() {
    if (!services_.input.BackReleasedThisFrame()) return;
    services_.navigator.SwitchScreen(std::string(kMainScreen));
    services_.toast.Show("Back to main menu", 1.0);
}

}  // namespace aptiquiz
