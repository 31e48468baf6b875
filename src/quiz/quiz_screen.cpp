#include "quiz/quiz_screen.h"

#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "generators/shared_draws.h"
#include "platform/number_text.h"
#include "platform/recording_random.h"
#include "platform/screen_names.h"
#include "platform/screenshot.h"
#include "quiz/coin_award.h"
#include "quiz/draw_source.h"
#include "quiz/share_card.h"
#include "store/stored_keys.h"

namespace aptiquiz {

QuizScreen::QuizScreen(ScreenContext& context, Keypad& keypad)
    : answerPanel(context.layout.element("AnswerPannel")),
      verdictPanel(context.layout.element("GameOverPannel")),
      roughPanel(context.layout.element("RoughPannel")),
      roughSurface(context.layout.element("ReadWrite")),
      choicesPanel(context.layout.element("MultiplePannel")),
      solutionPanel(context.layout.element("SolvedPannel")),
      videoOfferPanel(context.layout.element("adsShowView")),
      solutionButton(context.layout.element("solveTimer")),
      offerBar(context.layout.image("adsShowImageTimer")),
      verdictLabel(context.layout.label("TrueOrFalse")),
      questionScoreLabel(context.layout.label("ScoreSingle")),
      questionCoinsLabel(context.layout.label("CoinEarnedSingle")),
      timeSpentLabel(context.layout.label("TimespentSingle")),
      scoreLabel(context.layout.label("ScoreText")),
      coinsLabel(context.layout.label("CoinText")),
      timerLabel(context.layout.label("TimerShowText")),
      timerChip(context.layout.element("TimerChip")),
      timeCaption(context.layout.label("timeCaption")),
      textIf(context.layout.label("textIf")),
      textThen(context.layout.label("textThen")),
      textquestion(context.layout.label("textquestion")),
      textInput(context.layout.label("textInput")),
      solveText(context.layout.label("solveText")),
      solveText1(context.layout.label("solveText1")),
      choiceLabels{&context.layout.label("A"), &context.layout.label("B"),
                   &context.layout.label("C"), &context.layout.label("D")},
      stageIcons(context.layout.images("stageIcons")),
      context_(context),
      keypad_(keypad),
      services_(context.services),
      session_(context.session),
      scheduler_(context.scheduler),
      sound_(context.services) {
    context.ads.Attach(*this);
    RegisterActions(context.actions);
}

QuizScreen::~QuizScreen() {
    // The offer's ticking ends with the screen, even when it is left mid-offer.
    sound_.StopTimerSound();
    context_.ads.Detach(*this);
}

namespace {
// The quiz screen's actions: the name the layout uses, the method it runs.
struct QuizAction {
    const char* name;
    void (QuizScreen::*run)();
};
constexpr QuizAction kActions[] = {
    {"OnStartPlay", &QuizScreen::NextQuestion},
    {"CheckSubmit", &QuizScreen::Submit},
    {"showMultipleChoise", &QuizScreen::OpenChoices},
    {"HideHnts", &QuizScreen::CloseChoices},
    {"OnShowAds", &QuizScreen::AcceptVideoOffer},
    {"CancleAdsShow", &QuizScreen::DeclineVideoOffer},
    {"SolvedAnswer", &QuizScreen::OpenSolution},
    {"SolvedAnswerBack", &QuizScreen::CloseSolution},
    {"showRough", &QuizScreen::OpenRoughPad},
    {"HideRough", &QuizScreen::CloseRoughPad},
};
// A choice button passes its own label text.
constexpr const char* kChooseAnswerAction = "ClickMultipleChoiseButton";
}  // namespace

void QuizScreen::RegisterActions(ActionRegistry& actions) {
    for (const QuizAction& action : kActions) {
        actions.Add(action.name, [this, run = action.run] { (this->*run)(); });
    }
    actions.AddWithText(kChooseAnswerAction,
                        [this](const std::string& label) { ChooseAnswer(label); });
}

void QuizScreen::Start() {
    // Each stage counts its own score from 0.
    session_.stageScore = 0;
    session_.stageRight = 0;
    session_.stageCoins = 0;
    keys::kScore.Write(services_.store, 0);
    practice = keys::kPractice.Read(services_.store) == 1;
    // The clock's captions say which way it counts.
    const std::string clockCaption = practice ? "Time used" : "Time left";
    timeCaption.SetText(clockCaption);
    timerChip.SetAccessibleName(clockCaption);
    videoOfferUsed = false;
    keys::kCount.Write(services_.store, state.count);
    coins = keys::kPoints.Read(services_.store);
    ShowStoredCoins();
    scheduler_.EveryFrame([this] {
        CheckBackKey();
        ShowStoredCoins();  // another tab's coins too
    });
    NextQuestion();
}

void QuizScreen::CheckBackKey() {
    if (!services_.input.BackReleasedThisFrame()) return;
    services_.navigator.SwitchScreen(std::string(kMainScreen));
    services_.toast.Show("Back to main menu", 1.0);
}

void QuizScreen::NextQuestion() {
    // A question whose presentation asks for a replacement within its first
    // step (a word problem, or a pattern with nothing to reveal) is replaced
    // here, round this loop, however often it repeats.
    for (;;) {
        if (EndStageIfComplete()) return;
        PrepareQuestion();
        if (!StartPresentation()) break;
    }
    PaintStageIcon();
}

bool QuizScreen::EndStageIfComplete() {
    if (questionNumber != kQuestionsPerStage) return false;
    services_.navigator.SwitchScreen(std::string(kGameOverScreen));
    keys::kScore.Write(services_.store, session_.stageScore);
    return true;
}

void QuizScreen::PrepareQuestion() {
    // The previous question's reveal and countdown end here: neither may
    // write into, or time out, the question being prepared.
    StopQuestionSequences();
    settled_ = false;
    ShowStoredCoins();
    state.count = CheckedAdd(state.count, 1).value_or(state.count);
    verdictLabel.SetText("");
    verdictPanel.SetActive(false);
    answerPanel.SetActive(true);
    choicesBought = false;
    // Neither a typed digit nor a time-out may carry the last question's
    // text into this one.
    keypad_.Clear();
    recorded_ = false;
    solutionOpened_ = false;
    askedAt_ = services_.clock.NowUtc();
    // A question the stage has already asked is prepared again from the
    // next draws (no replacement coins: it was never shown).
    bool fromGenerator = false;
    PrepareUnasked(state, asked_, [&](QuestionState& q) { fromGenerator = RunPreparation(q); });
    // Only questions that are asked count; the seeds alone (no generator
    // for the stored range) are too few to keep apart.
    if (fromGenerator && state.answer != 0) asked_.Add(state);
    ShowTextSlots();
}

// The one place the quiz prepares a question: slots, size, seeds, generator.
bool QuizScreen::RunPreparation(QuestionState& q) {
    ResetQuestionSlots(q);
    // A reveal stopped half-way has not cleared its mode's flags.
    q.patternABC = false;
    q.patternABC_value = false;
    q.father_son = false;
    // The category or generator of a mixed or focus stage is picked first,
    // outside the recorded draws: they replay the question through its
    // generator, which needs none of that pick.
    const DrawSource source = NextDrawSource(session_, services_.store, services_.random);
    RecordingRandom random(services_.random);
    DrawLen(q, random);
    DrawSeeds(q, random, keys::kCount.Read(services_.store));
    const size_t generatorDraw = random.values().size();
    if (source.generator != 0) {
        if (services_.log.Listening())
            services_.log.Write("ChoiseType is " + IntText(source.generator));
        const CatalogueEntry* given = FindGenerator(source.generator);
        prepared_ = RunGenerator(q, random, services_.log,
                                 given != nullptr ? given->generate : nullptr, source.generator);
        draws_ = random.values();
    } else {
        prepared_ = RunDrawnGenerator(q, random, services_.log, source.min, source.max);
        // Replaying through a given generator skips the draw of its number.
        draws_ = random.values();
        draws_.erase(draws_.begin() + static_cast<std::ptrdiff_t>(generatorDraw));
    }
    const int32_t drawn = prepared_.generator;
    // A pattern's answer is its last term, known as soon as the generator
    // has run: a submission during the reveal is checked against it.
    q.answer = aptiquiz::Settle(q).answer;
    const CatalogueEntry* entry = FindGenerator(drawn);
    return entry != nullptr && entry->generate != nullptr;
}

void QuizScreen::ShowTextSlots() {
    textIf.SetText(state.textIf);
    textThen.SetText(state.textThen);
    textquestion.SetText(state.textquestion);
    textInput.SetText(state.textInput);
    solveText.SetText(state.solveText);
    solveText1.SetText(state.solveText1);
}

bool QuizScreen::StartPresentation() {
    startingPresentation_ = true;
    replacementAsked_ = false;
    presentation_ = scheduler_.Start(Present());
    startingPresentation_ = false;
    return replacementAsked_;
}

void QuizScreen::PaintStageIcon() {
    if (questionNumber >= 1 && questionNumber <= kQuestionsPerStage &&
        pendingVerdict != Verdict::kNone)
        verdicts_[static_cast<size_t>(questionNumber - 1)] = pendingVerdict;
    const int32_t entries = static_cast<int32_t>(stageIcons.size());
    const int32_t index = entries - questionNumber;
    if (questionNumber <= entries && index < entries) {
        Image& icon = *stageIcons[static_cast<size_t>(index)];
        if (pendingVerdict == Verdict::kWrong) icon.SetColor(kPureRed);
        if (pendingVerdict == Verdict::kRight) icon.SetColor(kPureGreen);
    }
    pendingVerdict = Verdict::kNone;
    questionNumber = CheckedAdd(questionNumber, 1).value_or(questionNumber);
    ShowStageVerdicts();
}

namespace {
struct IconVerdict {
    const char* state;  // for the front end's tick, cross or marker
    const char* words;  // for the accessible name
};
}  // namespace

// Colour alone does not tell every player the verdicts: each icon also
// carries its verdict as a state and as words.
void QuizScreen::ShowStageVerdicts() {
    const int32_t entries = static_cast<int32_t>(stageIcons.size());
    for (int32_t question = 1; question <= kQuestionsPerStage && question <= entries; ++question) {
        IconVerdict verdict{"upcoming", "not yet"};
        if (question == questionNumber) {
            verdict = {"current", "current"};
        } else if (question < questionNumber) {
            switch (verdicts_[static_cast<size_t>(question - 1)]) {
                case Verdict::kRight:
                    verdict = {"right", "right"};
                    break;
                case Verdict::kWrong:
                    verdict = {"wrong", "wrong"};
                    break;
                case Verdict::kNone:
                    verdict = {"unanswered", "not answered"};
                    break;
            }
        }
        Image& icon = *stageIcons[static_cast<size_t>(entries - question)];
        icon.SetState(verdict.state);
        icon.SetAccessibleName("Question " + IntText(question) + ": " + verdict.words);
    }
}

void QuizScreen::Submit() {
    sound_.Vibrate();
    const std::string screenshot = ScreenshotPath(services_.share);
    if (services_.log.Listening()) services_.log.Write("ScreenshotPath is " + screenshot);
    SettleSubmission();
    // Taken once the verdict is given, so the card shows it.
    services_.share.CaptureScreenshot(screenshot, ShareCard());
}

void QuizScreen::SettleSubmission() {
    if (session_.answerText == IntText(state.answer)) {
        AddToScore(10);
        RecordSettled(HistoryVerdict::kRight);
        ShowCorrectVerdict();
        solutionButton.SetActive(true);
        verdictPanel.SetActive(true);
        answerPanel.SetActive(false);
        timeLimit = 0;
        Settle();
    } else if (!practice && !videoOfferUsed && IsAdAvailable()) {
        // Not settled yet: the countdown keeps running behind the offer.
        if (services_.log.Listening()) services_.log.Write("Slove answer");
        answerPanel.SetActive(false);
        videoOffer = scheduler_.Start(VideoOffer());
    } else {
        RecordSettled(HistoryVerdict::kWrong);
        ShowWrongVerdict("Wrong");
        verdictPanel.SetActive(true);
        answerPanel.SetActive(false);
        // Practice mode shows the worked solution after any verdict, free.
        solutionButton.SetActive(practice);
        timeLimit = 0;
        Settle();
    }
}

void QuizScreen::ShowCorrectVerdict() {
    if (services_.log.Listening()) services_.log.Write("Seconds is " + IntText(secondsLeft));
    state.number.clear();
    verdictLabel.SetText("Correct");
    timeSpentLabel.SetText(timerLabel.Text());
    const CoinAward award =
        practice ? CoinAward{kPracticeCoins, "05"} : CoinAwardFor(minutesLeft, secondsLeft);
    AddCoins(award.coins);
    session_.stageRight = CheckedAdd(session_.stageRight, 1).value_or(session_.stageRight);
    AddStageCoins(award.coins);
    ShowStoredCoins();
    questionCoinsLabel.SetText(award.text);
    questionScoreLabel.SetText("10");
    pendingVerdict = Verdict::kRight;
    answerPanel.SetActive(false);
}

void QuizScreen::ShowWrongVerdict(const std::string& verdict) {
    state.number.clear();
    verdictLabel.SetText(verdict);
    timeSpentLabel.SetText(timerLabel.Text());
    questionCoinsLabel.SetText("00");
    questionScoreLabel.SetText("00");
    pendingVerdict = Verdict::kWrong;
}

void QuizScreen::Settle() {
    settled_ = true;
    scheduler_.Stop(countdown_);
    countdown_ = 0;
    timerLabel.SetState("");  // a stopped clock is no longer urgent
}

void QuizScreen::StopQuestionSequences() {
    scheduler_.Stop(presentation_);
    scheduler_.Stop(countdown_);
    presentation_ = 0;
    countdown_ = 0;
    timerLabel.SetState("");
}

void QuizScreen::AddToScore(int32_t amount) {
    session_.stageScore = CheckedAdd(session_.stageScore, amount).value_or(session_.stageScore);
    scoreLabel.SetText(IntText(session_.stageScore));
}

// Added to the balance as stored now (another tab may have changed it); it
// stops at the 32-bit limit rather than wrapping.
void QuizScreen::AddCoins(int32_t amount) {
    coins = keys::kPoints.Add(services_.store, amount);
}

void QuizScreen::AddStageCoins(int32_t amount) {
    session_.stageCoins = SaturatingAdd(session_.stageCoins, amount);
}

void QuizScreen::ShowStoredCoins() {
    coinsLabel.SetText(IntText(keys::kPoints.Read(services_.store)));
}

bool QuizScreen::IsAdAvailable() const {
    return context_.ads.IsRewardedVideoReady();
}

std::string QuizScreen::ShareCard() const {
    StageMarks marks{};
    for (int32_t i = 0; i < kQuestionsPerStage; ++i) {
        const size_t at = static_cast<size_t>(i);
        // The open question shows its verdict before its icon is painted.
        if (i + 1 < questionNumber) marks[at] = verdicts_[at];
        if (i + 1 == questionNumber) marks[at] = pendingVerdict;
    }
    return ShareCardText({textIf.Text(), textquestion.Text(), textThen.Text()}, session_.answerText,
                         verdictLabel.Text(), marks, scoreLabel.Text(), coinsLabel.Text());
}

}  // namespace aptiquiz
