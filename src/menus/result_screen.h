#pragma once
// The result screen's controller. It counts the stage score up, waits
// 2 seconds, then either celebrates (80 or more: the main-menu bonus is
// offered again, a sunburst turns for 4 seconds, then the category screen)
// or shows the game-over panel with an interstitial and stores "Score" = 0.
//
// Beside the count it shows the stage at a glance: right answers out of ten
// ("7/10") and the coins the stage paid ("+42"). Each outcome panel also
// says the right answers in words ("7 of 10 right"), for a screen reader to
// read with the points when the panel opens.
//
// Actions: SceneChange (play again), InventoryChange, ShareNative.
// Layout setting: storeLink, the app's page named in the shared text.

#include <cstdint>
#include <string>

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

class ResultScreen {
public:
    static constexpr int32_t kCelebrationScore = 80;
    static constexpr double kCountStep = 0.005;
    static constexpr double kPauseAfterCount = 2.0;
    static constexpr double kSunburstSeconds = 4.0;
    static constexpr float kSunburstDegreesPerSecond = 100.0f;
    static constexpr float kInterstitialDelay = 0.2f;
    // Questions of a stage when the session has no count (no stage played).
    static constexpr int32_t kStageQuestions = kQuestionsPerStage;

    explicit ResultScreen(ScreenContext& context);
    ~ResultScreen();
    ResultScreen(const ResultScreen&) = delete;
    ResultScreen& operator=(const ResultScreen&) = delete;

    void Start();

    void Play();
    void OpenCategories();
    void Share();
    // The outcome once the count is over.
    void ShowOutcome();

    Label& coinsLabel;
    Label& scoreLabel;
    Label& celebrationScoreLabel;
    Element& celebration;
    Element& gameOverPanel;
    Transform& sunburst;
    Label& countLabel;
    Label& countCaption;
    Label& stageRightLabel;
    Label& stageStarsLabel;
    // "7 of 10 right", on the game-over and on the congratulation panel.
    Label& rightText;
    Label& rightTextCongratulation;
    // "You may open one more category.", while one is left to open.
    Label& unlockNote;

private:
    Sequence CountUp();
    Sequence TurnSunburst();
    void CheckBackKey();

    Services& services_;
    Session& session_;
    AdRequests& ads_;
    Scheduler& scheduler_;
    SoundEffects sound_;
    std::string storeLink_;
    int32_t score_ = 0;  // the stage's, as stored when the screen opened
};

}  // namespace aptiquiz
