#pragma once
// The quiz screen's controller: one stage of ten questions. It prepares each
// question through the catalogue, reveals it, times it, checks the keypad's
// answer text, awards score and coins, paints the stage icons, offers the
// worked solution (free after a correct answer, for a rewarded video after a
// wrong one), sells multiple-choice hints and switches to the rough-work pad.
// In practice mode its clock counts the time used instead (see `practice`).
//
// Its actions, with the contract names the layout uses, are listed in one
// table in quiz_screen.cpp (the keypad's keys and "CLT" are Keypad's, the
// pad's "Erase" is RoughPad's).
//
// Every question owns its presentation and countdown sequences. Preparing a
// question stops the previous question's; settling a question (correct,
// wrong, leaving the solution, declining the offer) stops its countdown.

#include <cstdint>
#include <string>
#include <vector>

#include <array>

#include "generators/question_preparation.h"
#include "generators/question_state.h"
#include "platform/history.h"
#include "platform/screen_context.h"
#include "quiz/asked_questions.h"
#include "quiz/keypad.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

// How a question of the stage ended, as its stage icon shows it.
enum class Verdict { kNone, kRight, kWrong };

class QuizScreen final : public RewardedVideoClient {
public:
    static constexpr int32_t kQuestionsPerStage = 10;
    static constexpr int32_t kHintPrice = 50;
    static constexpr int32_t kReplacementCoins = 5;
    // What a right answer earns in practice mode, whatever the time used.
    static constexpr int32_t kPracticeCoins = 5;
    // The countdown label's state in its last 10 seconds.
    static constexpr const char* kTimeWarningState = "warning";

    // `keypad` is emptied for every new question.
    QuizScreen(ScreenContext& context, Keypad& keypad);
    ~QuizScreen() override;
    QuizScreen(const QuizScreen&) = delete;
    QuizScreen& operator=(const QuizScreen&) = delete;

    // The start sequence, then the first question.
    void Start();

    // Stage loop.
    void NextQuestion();
    void Submit();
    void ShowCorrectVerdict();
    void PaintStageIcon();
    // Each stage icon's verdict as a state ("right", "wrong", "current",
    // "upcoming", "unanswered") and an accessible name ("Question 3: right").
    void ShowStageVerdicts();

    // Presentation and countdown of the open question.
    Sequence Present();
    Sequence Countdown();
    // The practice-mode clock: the time used, counting up.
    Sequence TimeUsed();

    // Worked solution and the rewarded-video offer.
    Sequence VideoOffer();
    void AcceptVideoOffer();
    void DeclineVideoOffer();
    void ShowSolutionAfterVideo();
    // A rewarded video this screen asked for was watched to the end.
    void OnRewardedVideoFinished() override { ShowSolutionAfterVideo(); }
    void OpenSolution();
    void CloseSolution();

    // Multiple choice.
    void OpenChoices();
    void ChooseAnswer(const std::string& label);
    void CloseChoices();

    // Rough-work pad.
    void OpenRoughPad();
    void CloseRoughPad();

    // The question being asked: generator input and output, text slots.
    QuestionState state;

    // The question on screen, 1 to 10 (0 before the first); its stage icon
    // is painted when the next one is prepared.
    int32_t questionNumber = 0;
    Verdict pendingVerdict = Verdict::kNone;  // the open question's, until painted
    int32_t coins = 0;
    int32_t timeLimit = 0;  // seconds on the open question's countdown
    int32_t secondsLeft = 0;
    int32_t minutesLeft = 0;
    bool choicesBought = false;   // for the open question
    bool videoOfferUsed = false;  // once per quiz screen
    // Practice mode (stored "Practice" 1 when the stage starts): no
    // countdown, the clock shows the time used and never runs out; a right
    // answer earns kPracticeCoins; after any verdict the worked solution
    // opens free, so a wrong answer brings no video offer. The score is
    // the timed game's: 10 for a right answer, 0 otherwise. There it never
    // depends on the time left either (only the coins do); what the clock
    // takes away there, the time-out, cannot happen here, so a question
    // stays open until it is answered. Unlocks and the result screen go by
    // that score as in the timed game.
    bool practice = false;
    TaskHandle videoOffer = 0;

    Element& answerPanel;
    Element& verdictPanel;
    Element& roughPanel;
    Element& roughSurface;
    Element& choicesPanel;
    Element& solutionPanel;
    Element& videoOfferPanel;
    Element& solutionButton;
    Image& offerBar;
    Label& verdictLabel;
    Label& questionScoreLabel;
    Label& questionCoinsLabel;
    Label& timeSpentLabel;
    Label& scoreLabel;
    Label& coinsLabel;
    Label& timerLabel;
    Element& timerChip;
    Label& timeCaption;  // names the time on the verdict panel
    Label& textIf;
    Label& textThen;
    Label& textquestion;
    Label& textInput;
    Label& solveText;
    Label& solveText1;
    std::array<Label*, 4> choiceLabels;  // A to D
    std::vector<Image*> stageIcons;

private:
    void RegisterActions(ActionRegistry& actions);
    void CheckBackKey();
    bool IsAdAvailable() const;

    // Steps of NextQuestion.
    bool EndStageIfComplete();
    void PrepareQuestion();
    // Fills `q` from the draws; false when no generator ran.
    bool RunPreparation(QuestionState& q);
    bool StartPresentation();
    void ShowTextSlots();
    void ReplaceQuestion();

    // Presentation steps.
    Sequence RevealTerms();
    void PresentationEnd();
    // The warning state and the spoken times of a countdown tick.
    void WarnOfTimeLeft(int32_t left);

    // Checks the answer text and gives the verdict (or the video offer).
    void SettleSubmission();
    void TimeOut();
    // The question is settled: its countdown stops for good.
    void Settle();
    void StopQuestionSequences();
    // Keeps the open question's first verdict in the history (quiz_history.cpp).
    void RecordSettled(HistoryVerdict verdict);
    void ShowWrongVerdict(const std::string& verdict);
    void AddToScore(int32_t amount);
    void AddCoins(int32_t amount);
    // Coins this stage has paid, which the result screen shows.
    void AddStageCoins(int32_t amount);
    void ShowStoredCoins();
    void FillChoices();
    // The share card's text: the question, the answer and its verdict, the
    // stage so far, score and coins.
    std::string ShareCard() const;

    ScreenContext& context_;
    Keypad& keypad_;
    Services& services_;
    Session& session_;
    Scheduler& scheduler_;
    SoundEffects sound_;

    // Each painted question's verdict, by question number - 1.
    std::array<Verdict, kQuestionsPerStage> verdicts_{};
    Preparation prepared_;  // whether the open question can be asked
    AskedQuestions asked_;  // this stage's questions so far
    TaskHandle presentation_ = 0;
    TaskHandle countdown_ = 0;
    bool settled_ = false;               // the open question is settled
    bool startingPresentation_ = false;  // inside the presentation's first step
    bool replacementAsked_ = false;      // the first step asked for a replacement
    std::vector<int32_t> draws_;         // the open question's, for the history
    int64_t askedAt_ = 0;                // UTC file time the open question was prepared
    bool recorded_ = false;              // the open question is in the history
    bool solutionOpened_ = false;        // for the open question, before its verdict
    int32_t historyStage_ = 0;           // this stage's number in the history, once known
};

}  // namespace aptiquiz
