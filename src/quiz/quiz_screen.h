#pragma once
// The quiz screen's controller: it draws a Stage (stage/stage.h) and turns
// the player's actions into the stage's commands. It reveals each question
// as the stage steps it, shows the clock, the verdicts and the stage icons,
// offers the worked solution (free after a correct answer, for a rewarded
// video after a wrong one), sells multiple-choice hints and switches to the
// rough-work pad. It decides nothing from what its widgets show.
//
// Its actions, with the contract names the layout uses, are listed in one
// table in quiz_fields.cpp (the keypad's keys and "CLT" are Keypad's, the
// pad's "Erase" is RoughPad's).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_context.h"
#include "quiz/keypad.h"
#include "quiz/question_chart.h"
#include "rewards/sound_effects.h"
#include "stage/stage.h"

namespace aptiquiz {

// How a question of the stage ended, as its stage icon shows it.
enum class Verdict { kNone, kRight, kWrong };

// The sheets this screen has open, as it showed them: Back closes them one
// at a time (quiz_back.cpp) without reading a widget back.
struct QuizSheets {
    bool rough = false;
    bool choices = false;
    bool solution = false;
    bool offer = false;
    bool verdict = false;
    bool leave = false;
};

class QuizScreen final : public RewardedVideoClient, private StageListener {
public:
    // The countdown label's state in its last 10 seconds.
    static constexpr const char* kTimeWarningState = "warning";
    // Said when Submit finds nothing typed.
    static constexpr const char* kTypeAnswerFirst = "Type an answer first";
    static constexpr double kTypeAnswerFirstSeconds = 2.0;

    // `keypad` is emptied for every new question; what it shows is the
    // answer the stage checks.
    QuizScreen(ScreenContext& context, Keypad& keypad);
    ~QuizScreen() override;
    QuizScreen(const QuizScreen&) = delete;
    QuizScreen& operator=(const QuizScreen&) = delete;

    // The stage begins, then the first question.
    void Start();

    // The model this screen draws, for tests and tools that look inside.
    const Stage& stage() const { return stage_; }

    // Actions.
    void NextQuestion();
    void Submit();
    void AcceptVideoOffer();
    void DeclineVideoOffer();
    void OpenSolution();
    void CloseSolution();
    void OpenChoices();
    void ChooseAnswer(const std::string& label);
    void CloseChoices();
    void OpenRoughPad();
    void CloseRoughPad();
    // Back: closes the open sheet, the rough pad or the calculator keys, one
    // at a time; on the bare quiz it asks before the stage is left.
    void Back();
    void LeaveStage();
    void KeepPlaying();
    // Whether Back now moves on to the next question (a verdict is all
    // that is open).
    bool BackMovesOn() const;

    // Whether this screen has shown its one video offer.
    bool VideoOfferUsed() const { return videoOfferUsed_; }

    // A rewarded video this screen asked for was watched to the end.
    void OnRewardedVideoFinished() override { ShowSolutionAfterVideo(); }
    // It was skipped, or failed: the offer is settled as wrong, and says why.
    void OnRewardedVideoUnfinished() override;

    // Said when a video asked for does not finish.
    static constexpr const char* kVideoUnfinished =
        "The video did not finish: no solution this time";
    // Said on the offer while no video can be played.
    static constexpr const char* kNoVideoReady = "No video is ready right now";
    static constexpr const char* kLeavingToast = "Back to main menu";

private:
    void RegisterActions(ActionRegistry& actions);
    void CheckBackKey();
    void AskToLeave();
    void Show(Element& sheet, bool& open, bool shown);
    // The hint control: unavailable under its price, saying what is held.
    void ShowHintPrice();
    // After a miss, the answer and what was typed.
    void ShowMissDetail();
    void ShowStageTitle();
    void AnnounceQuestion();
    void ShowVideoReadiness();
    bool IsAdAvailable() const;

    // Steps of NextQuestion.
    bool EndStageIfComplete();
    void PrepareQuestion();
    void ShowTextSlots();
    void ShowReason();
    void PaintStageIcon();
    // Each stage icon's verdict as a state ("right", "wrong", "current",
    // "upcoming", "unanswered") and an accessible name ("Question 3: right").
    void ShowStageVerdicts();

    // What the stage tells.
    void OnQuestionText(unsigned slots) override;
    void OnClockTick(int32_t secondsShown) override;
    void OnTimeUp() override;
    void OnReplaced() override;

    // Checks the answer text, as a submission does once there is one (the
    // countdown running out, a wrong choice and leaving the solution check
    // it as it stands).
    void CheckAnswer();
    void SettleSubmission();
    void ShowCorrectVerdict(AnswerVerdict verdict);
    void ShowWrongVerdict(const std::string& text);
    void ShowVerdictPanel(bool solutionOffered);
    void Settle();
    void ShowStoredCoins();
    void ShowScore();
    void FillChoices();
    Sequence VideoOffer();
    void ShowSolutionAfterVideo();
    Verdict MarkOf(const StageQuestion& question) const;
    // The share card's text: the question, the answer and its verdict, the
    // stage so far, score and coins.
    std::string ShareCard() const;

    ScreenContext& context_;
    Keypad& keypad_;
    Services& services_;
    Scheduler& scheduler_;
    SoundEffects sound_;
    Stage stage_;

    Element& answerPanel_;
    Element& verdictPanel_;
    Element& roughPanel_;
    Element& roughSurface_;
    Element& choicesPanel_;
    Element& solutionPanel_;
    Element& videoOfferPanel_;
    Element& solutionButton_;
    Image& offerBar_;
    Label& verdictLabel_;
    Label& questionScoreLabel_;
    Label& questionCoinsLabel_;
    Label& timeSpentLabel_;
    Label& scoreLabel_;
    Label& coinsLabel_;
    Label& timerLabel_;
    Element& timerChip_;
    Label& timeCaption_;  // names the time on the verdict panel
    Label& textIf_;
    Label& textThen_;
    Label& textquestion_;
    QuestionChart questionChart_;
    Label& textInput_;
    Label& reasonLabel_;  // why a picked question was asked
    Label& solveText_;
    Label& solveText1_;
    std::array<Label*, 4> choiceLabels_;  // A to D
    std::vector<Image*> stageIcons_;
    Element& leavePanel_;
    Label& missDetail_;
    Label& stageTitle_;
    Element& hintButton_;
    Label& hintNote_;
    Element& questionCard_;
    Button& watchButton_;
    Label& offerNote_;

    QuizSheets sheets_;
    bool videoRequested_ = false;  // the offer was accepted; its video is on its way

    bool videoOfferUsed_ = false;  // once per quiz screen
    TaskHandle videoOffer_ = 0;
};

}  // namespace aptiquiz
