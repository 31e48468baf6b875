#pragma once
// The quiz screen's controller: one stage of ten questions. It prepares each
// question through the catalogue, reveals it, times it, checks the keypad's
// answer text, awards score and coins, paints the stage icons, offers the
// worked solution (free after a correct answer, for a rewarded video after a
// wrong one), sells multiple-choice hints and switches to the rough-work pad.
//
// Actions the screen's controls invoke (with the keypad's keys, Intregate,
// and the pad's "Erase", DrawWrite):
//   OnStartPlay             move on from the result panel
//   CheckSubmit             submit the keypad's answer text
//   showMultipleChoise      buy (50 coins) or reopen the four choices
//   HideHnts                close the choices
//   ClickMultipleChoiseButton TEXT   a choice; TEXT is the pressed button's label text
//   OnShowAds               accept the rewarded-video offer
//   CancleAdsShow           decline it
//   SolvedAnswer            open the worked solution (solveTimer)
//   SolvedAnswerBack        close it
//   showRough / HideRough   switch to the rough-work pad and back
//   CLT                     show or hide the calculator lines (Intregate)
//
// Every question owns its presentation and countdown sequences. Preparing a
// question stops the previous question's; settling a question (correct,
// wrong, leaving the solution, declining the offer) stops its countdown.

#include <cstdint>
#include <string>
#include <vector>

#include "generators/question_state.h"
#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class Question {
public:
    static constexpr int32_t kQuestionsPerStage = 10;
    static constexpr int32_t kHintPrice = 50;
    static constexpr int32_t kReplacementCoins = 5;

    // The running stage score; it outlives the screen.
    static int32_t score;
    // The live quiz screen, through which the ad controller reaches it.
    static Question* Instance;

    // Tells quiz screens apart over the app's life (an address can be reused
    // by the next screen): a video asked for by one answers only that one.
    const uint64_t screenSerial;

    explicit Question(ScreenContext& context);
    ~Question();
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

    // The start sequence, then the first question.
    void Start();

    // Stage loop.
    void OnStartPlay();
    void CheckSubmit();
    void PrepareForNext();
    void AnswerCorrectionImage();

    // Presentation and countdown of the open question.
    Sequence AutoQuestionGeneration();
    Sequence TimeShow();

    // Worked solution and the rewarded-video offer.
    Sequence showAdPopup();
    void OnShowAds();
    void CancleAdsShow();
    void AdShowSucessfully();
    void OnRewardedVideoClosed(bool isFinishedVideo);
    void SolvedAnswer();
    void SolvedAnswerBack();

    // Multiple choice.
    void showMultipleChoise();
    void ClickMultipleChoiseButton(const std::string& s);
    void HideHnts();

    // Rough-work pad.
    void showRough();
    void HideRough();

    // The question being asked: generator input and output, text slots.
    QuestionState state;

    int32_t IconNumber = 0;
    int32_t checkAnswer = 0;  // 0 none, 1 correct, 2 wrong or timed out
    int32_t point = 0;
    int32_t TimerDuration = 0;
    int32_t seconds = 0;
    int32_t minutes = 0;
    int32_t countHints = 0;
    bool usedAdContinue = false;
    TaskHandle currentShowingAdsPopup = 0;

    Element& AnswerPannel;
    Element& GameOverPannel;
    Element& RoughPannel;
    Element& ReadWrite;
    Element& MultiplePannel;
    Element& SolvedPannel;
    Element& adsShowView;
    Element& solveTimer;
    Image& adsShowImageTimer;
    Label& TrueOrFalse;
    Label& ScoreSingle;
    Label& CoinEarnedSingle;
    Label& TimespentSingle;
    Label& ScoreText;
    Label& CoinText;
    Label& TimerShowText;
    Label& textIf;
    Label& textThen;
    Label& textquestion;
    Label& textInput;
    Label& solveText;
    Label& solveText1;
    Label& A;
    Label& B;
    Label& C;
    Label& D;
    std::vector<Image*> stageIcons;

private:
    static uint64_t lastScreenSerial_;

    void RegisterActions(ActionRegistry& actions);
    void CheckBackKey();
    bool IsAdAvailable() const;

    // Steps of OnStartPlay.
    bool EndStageIfComplete();
    void PrepareQuestionSlots();
    bool StartPresentation();
    void ShowTextSlots();
    void ReplaceQuestion();

    // Presentation steps.
    Sequence RevealTerms();
    void PresentationEnd();
    void SetBody(const std::string& body);

    void TimeOut();
    // The question is settled: its countdown stops for good.
    void Settle();
    void StopQuestionSequences();
    void ShowWrongVerdict(const std::string& verdict);
    void AddToScore(int32_t amount);
    void AddCoins(int32_t amount);
    void ShowStoredCoins();
    void FillChoices();

    ScreenContext& context_;
    Services& services_;
    Scheduler& scheduler_;
    SoundEffects sound_;

    TaskHandle presentation_ = 0;
    TaskHandle countdown_ = 0;
    bool settled_ = false;               // the open question is settled
    bool startingPresentation_ = false;  // inside the presentation's first step
    bool replacementAsked_ = false;      // the first step asked for a replacement
};

}  // namespace aptiquiz
