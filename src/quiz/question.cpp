/*
 * Runs a stage of ten questions: prepares each one, starts its presentation, checks the typed
 * answer and pays out score and coins. OnStartPlay drives the loop and hands over to a scheduled
 * sequence; CheckSubmit then either gives a verdict or opens the video offer. The verdict waits in
 * checkAnswer and is painted on a stage icon when OnStartPlay next prepares a question. Start must
 * come first, since it loads the coin balance and stores the count that preparation reads.
 */
#include "quiz/question.h"

#include "app/screens.h"
#include "generators/question_preparation.h"
#include "generators/shared_draws.h"
#include "menus/score_share.h"
#include "platform/number_text.h"
#include "quiz/coin_award.h"
#include "quiz/intregate.h"
#include "rewards/ad_controller.h"
#include "store/stored_keys.h"

namespace aptiquiz {

int32_t Question::score = 0;
Question* Question::Instance = nullptr;
uint64_t Question::lastScreenSerial_ = 0;

// The widgets are bound as references, so the layout must outlive the screen. They are looked up
// through the context parameter because context_ is declared after them and is not yet set at that
// point.
Question::Question(ScreenContext& context)
    : screenSerial(++lastScreenSerial_),
      AnswerPannel(context.layout.element("AnswerPannel")),
      GameOverPannel(context.layout.element("GameOverPannel")),
      RoughPannel(context.layout.element("RoughPannel")),
      ReadWrite(context.layout.element("ReadWrite")),
      MultiplePannel(context.layout.element("MultiplePannel")),
      SolvedPannel(context.layout.element("SolvedPannel")),
      adsShowView(context.layout.element("adsShowView")),
      solveTimer(context.layout.element("solveTimer")),
      adsShowImageTimer(context.layout.image("adsShowImageTimer")),
      TrueOrFalse(context.layout.label("TrueOrFalse")),
      ScoreSingle(context.layout.label("ScoreSingle")),
      CoinEarnedSingle(context.layout.label("CoinEarnedSingle")),
      TimespentSingle(context.layout.label("TimespentSingle")),
      ScoreText(context.layout.label("ScoreText")),
      CoinText(context.layout.label("CoinText")),
      TimerShowText(context.layout.label("TimerShowText")),
      textIf(context.layout.label("textIf")),
      textThen(context.layout.label("textThen")),
      textquestion(context.layout.label("textquestion")),
      textInput(context.layout.label("textInput")),
      solveText(context.layout.label("solveText")),
      solveText1(context.layout.label("solveText1")),
      A(context.layout.label("A")),
      B(context.layout.label("B")),
      C(context.layout.label("C")),
      D(context.layout.label("D")),
      stageIcons(context.layout.images("stageIcons")),
      context_(context),
      services_(context.services),
      scheduler_(context.scheduler),
      sound_(context.services) {
    // If another screen already holds Instance, it keeps it; the destructor likewise clears the
    // pointer only for its holder.
    if (Instance == nullptr) Instance = this;
    RegisterActions(context.actions);
}

Question::~Question() {
    // The offer's ticking ends with the screen, even when it is left mid-offer.
    sound_.StopTimerSound();
    if (Instance == this) Instance = nullptr;
}

// The handlers capture this, so they may run only while the screen lives. The names must match the
// layout's spelling exactly.
void Question::RegisterActions(ActionRegistry& actions) {
    actions.Add("OnStartPlay", [this] { OnStartPlay(); });
    actions.Add("CheckSubmit", [this] { CheckSubmit(); });
    actions.Add("showMultipleChoise", [this] { showMultipleChoise(); });
    actions.Add("HideHnts", [this] { HideHnts(); });
    actions.AddWithText("ClickMultipleChoiseButton",
                        [this](const std::string& s) { ClickMultipleChoiseButton(s); });
    actions.Add("OnShowAds", [this] { OnShowAds(); });
    actions.Add("CancleAdsShow", [this] { CancleAdsShow(); });
    actions.Add("SolvedAnswer", [this] { SolvedAnswer(); });
    actions.Add("SolvedAnswerBack", [this] { SolvedAnswerBack(); });
    actions.Add("showRough", [this] { showRough(); });
    actions.Add("HideRough", [this] { HideRough(); });
}

void Question::Start() {
    // Each stage counts its own score from 0.
    score = 0;
    keys::kScore.Write(services_.store, 0);
    usedAdContinue = false;
    // DrawSeeds is given the stored count, so it must be written before the first question is
    // prepared.
    keys::kCount.Write(services_.store, state.count);
    // AddCoins adds to this copy and writes the sum back, so without this read the first award
    // would overwrite the stored balance.
    point = keys::kPoints.Read(services_.store);
    ShowStoredCoins();
    scheduler_.EveryFrame([this] { CheckBackKey(); });
    OnStartPlay();
}

void Question::CheckBackKey() {
    if (!services_.input.BackReleasedThisFrame()) return;
    services_.navigator.SwitchScreen(std::string(kMainScreen));
    services_.toast.Show("Back to main menu", 1.0);
}

void Question::OnStartPlay() {
    // A question whose presentation asks for a replacement within its first
    // step (a word problem, or a pattern with nothing to reveal) is replaced
    // here, round this loop, however often it repeats.
    for (;;) {
        if (EndStageIfComplete()) return;
        PrepareQuestionSlots();
        if (!StartPresentation()) break;
    }
    // Outside the loop, so a question replaced in its first step does not use up one of the
    // stage's ten places.
    AnswerCorrectionImage();
}

bool Question::EndStageIfComplete() {
    // IconNumber starts at 0 and rises once for each question kept, so it reaches 10 with the
    // tenth question and the next call ends the stage.
    if (IconNumber != kQuestionsPerStage) return false;
    services_.navigator.SwitchScreen(std::string(kGameOverScreen));
    keys::kScore.Write(services_.store, score);
    return true;
}

void Question::PrepareQuestionSlots() {
    // The previous question's reveal and countdown end here: neither may
    // write into, or time out, the question being prepared.
    StopQuestionSequences();
    settled_ = false;
    ShowStoredCoins();
    state.count = CheckedAdd(state.count, 1).value_or(state.count);
    // SolvedAnswerBack reads this label to tell whether the answer was right. An old "Correct"
    // left here would let a wrong answer with an accepted video close its solution without a wrong
    // verdict.
    TrueOrFalse.SetText("");
    GameOverPannel.SetActive(false);
    AnswerPannel.SetActive(true);
    countHints = 0;
    // The slots are emptied before the draws fill them; the labels are copied from state only
    // after the generator has run.
    ResetQuestionSlots(state);
    // A reveal stopped half-way has not cleared its mode's flags.
    state.patternABC = false;
    state.patternABC_value = false;
    state.father_son = false;
    DrawLen(state, services_.random);
    DrawSeeds(state, services_.random, keys::kCount.Read(services_.store));
    RunDrawnGenerator(state, services_.random, services_.log, keys::kMin.Read(services_.store),
                      keys::kMax.Read(services_.store));
    ShowTextSlots();
}

void Question::ShowTextSlots() {
    textIf.SetText(state.textIf);
    textThen.SetText(state.textThen);
    textquestion.SetText(state.textquestion);
    textInput.SetText(state.textInput);
    solveText.SetText(state.solveText);
    solveText1.SetText(state.solveText1);
}

bool Question::StartPresentation() {
    startingPresentation_ = true;
    // Cleared before Start, because the sequence's first step runs inside that call and may set
    // it.
    replacementAsked_ = false;
    presentation_ = scheduler_.Start(AutoQuestionGeneration());
    startingPresentation_ = false;
    return replacementAsked_;
}

void Question::AnswerCorrectionImage() {
    const int32_t entries = static_cast<int32_t>(stageIcons.size());
    // Icons fill from the end of the list: with ten icons, question 1 paints index 9 and question
    // 2 index 8. At the stage's first call IconNumber is 0, which gives index 10, and the range
    // test below skips it.
    const int32_t index = entries - IconNumber;
    if (IconNumber <= entries && index < entries) {
        if (checkAnswer == 2) stageIcons[static_cast<size_t>(index)]->SetColor(kPureRed);
        if (checkAnswer == 1) stageIcons[static_cast<size_t>(index)]->SetColor(kPureGreen);
    }
    // Cleared so that a question left without a verdict does not inherit this one's colour.
    checkAnswer = 0;
    IconNumber = CheckedAdd(IconNumber, 1).value_or(IconNumber);
}

void Question::CheckSubmit() {
    sound_.Vibrate();
    TakeShareScreenshot(services_.share, services_.log);
    // The comparison is of text, not numbers, so the typed string must match the answer's printed
    // form character for character.
    if (Intregate::SB == IntText(state.answer)) {
        AddToScore(10);
        PrepareForNext();
        solveTimer.SetActive(true);
        GameOverPannel.SetActive(true);
        AnswerPannel.SetActive(false);
        TimerDuration = 0;
        // Comes after PrepareForNext, which still needs the clock's label, minutes and seconds to
        // report the time and work out the coins.
        Settle();
    } else if (!usedAdContinue && IsAdAvailable()) {
        // Not settled yet: the countdown keeps running behind the offer.
        services_.log.Write("Slove answer");
        AnswerPannel.SetActive(false);
        // The handle is kept so that accepting or declining the offer can stop its shrinking bar.
        currentShowingAdsPopup = scheduler_.Start(showAdPopup());
    } else {
        ShowWrongVerdict("Wrong");
        GameOverPannel.SetActive(true);
        AnswerPannel.SetActive(false);
        solveTimer.SetActive(false);
        TimerDuration = 0;
        Settle();
    }
}

// Pays the coins and fills the result panel, but leaves the score to the caller: the "10" shown
// here has to agree with the caller's AddToScore(10).
void Question::PrepareForNext() {
    services_.log.Write("Seconds is " + IntText(seconds));
    state.number.clear();
    TrueOrFalse.SetText("Correct");
    TimespentSingle.SetText(TimerShowText.Text());
    const CoinAward award = CoinAwardFor(minutes, seconds);
    AddCoins(award.coins);
    // Must follow AddCoins, since it shows the stored balance.
    ShowStoredCoins();
    CoinEarnedSingle.SetText(award.text);
    ScoreSingle.SetText("10");
    checkAnswer = 1;
    AnswerPannel.SetActive(false);
}

// Only records and shows the verdict; the caller switches the panels and settles the question.
void Question::ShowWrongVerdict(const std::string& verdict) {
    state.number.clear();
    TrueOrFalse.SetText(verdict);
    TimespentSingle.SetText(TimerShowText.Text());
    CoinEarnedSingle.SetText("00");
    ScoreSingle.SetText("00");
    checkAnswer = 2;
}

// Stops the countdown but not the presentation, which StopQuestionSequences ends when the next
// question is prepared.
void Question::Settle() {
    settled_ = true;
    scheduler_.Stop(countdown_);
    countdown_ = 0;
}

void Question::StopQuestionSequences() {
    scheduler_.Stop(presentation_);
    scheduler_.Stop(countdown_);
    presentation_ = 0;
    countdown_ = 0;
}

void Question::AddToScore(int32_t amount) {
    // A sum that would overflow leaves the score as it was. The stored score is not touched here;
    // EndStageIfComplete writes it.
    score = CheckedAdd(score, amount).value_or(score);
    ScoreText.SetText(IntText(score));
}

// The balance stops at the 32-bit limits rather than wrapping.
void Question::AddCoins(int32_t amount) {
    const std::optional<int32_t> sum = CheckedAdd(point, amount);
    // The sign of the amount tells which limit was passed: a balance of 2147483644 plus 5 has no
    // 32-bit sum and becomes INT32_MAX.
    point = sum ? *sum : (amount > 0 ? INT32_MAX : INT32_MIN);
    keys::kPoints.Write(services_.store, point);
}

void Question::ShowStoredCoins() {
    CoinText.SetText(IntText(keys::kPoints.Read(services_.store)));
}

bool Question::IsAdAvailable() const {
    // The null test comes first, so with no ad controller the answer is false and a wrong
    // submission gets its verdict at once.
    return AdController::Instance != nullptr && AdController::Instance->IsRewardedVideoReady();
}

}  // namespace aptiquiz
