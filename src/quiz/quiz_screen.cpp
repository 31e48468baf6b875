#include "quiz/quiz_screen.h"

#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "platform/screenshot.h"
#include "quiz/quiz_fields.h"
#include "quiz/share_card.h"
#include "quiz/time_left_announcement.h"
#include "store/stored_keys.h"

namespace aptiquiz {

QuizScreen::QuizScreen(ScreenContext& context, Keypad& keypad)
    : context_(context),
      keypad_(keypad),
      services_(context.services),
      scheduler_(context.scheduler),
      sound_(context.services),
      stage_(NextStagePlan(context.session), context.services, context.scheduler, context.session,
             *this),
      answerPanel_(context.layout.element(quiz_fields::kAnswerPanel.name)),
      verdictPanel_(context.layout.element(quiz_fields::kVerdictPanel.name)),
      roughPanel_(context.layout.element(quiz_fields::kRoughPanel.name)),
      roughSurface_(context.layout.element(quiz_fields::kRoughSurface.name)),
      choicesPanel_(context.layout.element(quiz_fields::kChoicesPanel.name)),
      solutionPanel_(context.layout.element(quiz_fields::kSolutionPanel.name)),
      videoOfferPanel_(context.layout.element(quiz_fields::kVideoOfferPanel.name)),
      solutionButton_(context.layout.element(quiz_fields::kSolutionButton.name)),
      offerBar_(context.layout.image(quiz_fields::kOfferBar.name)),
      verdictLabel_(context.layout.label(quiz_fields::kVerdict.name)),
      questionScoreLabel_(context.layout.label(quiz_fields::kQuestionScore.name)),
      questionCoinsLabel_(context.layout.label(quiz_fields::kQuestionCoins.name)),
      timeSpentLabel_(context.layout.label(quiz_fields::kTimeSpent.name)),
      scoreLabel_(context.layout.label(quiz_fields::kScore.name)),
      coinsLabel_(context.layout.label(quiz_fields::kCoins.name)),
      timerLabel_(context.layout.label(quiz_fields::kTimer.name)),
      timerChip_(context.layout.element(quiz_fields::kTimerChip.name)),
      timeCaption_(context.layout.label(quiz_fields::kTimeCaption.name)),
      textIf_(context.layout.label(quiz_fields::kOpening.name)),
      textThen_(context.layout.label(quiz_fields::kClosing.name)),
      textquestion_(context.layout.label(quiz_fields::kBody.name)),
      questionChart_(context.layout),
      textInput_(context.layout.label(quiz_fields::kInput.name)),
      reasonLabel_(context.layout.label(quiz_fields::kReason.name)),
      solveText_(context.layout.label(quiz_fields::kSolution.name)),
      solveText1_(context.layout.label(quiz_fields::kSolutionMore.name)),
      choiceLabels_{&context.layout.label(quiz_fields::kChoiceA.name),
                    &context.layout.label(quiz_fields::kChoiceB.name),
                    &context.layout.label(quiz_fields::kChoiceC.name),
                    &context.layout.label(quiz_fields::kChoiceD.name)},
      stageIcons_(context.layout.images(quiz_fields::kStageIcons.name)),
      leavePanel_(context.layout.element(quiz_fields::kLeavePanel.name)),
      missDetail_(context.layout.label(quiz_fields::kMissDetail.name)),
      stageTitle_(context.layout.label(quiz_fields::kStageTitle.name)),
      hintButton_(context.layout.element(quiz_fields::kHintButton.name)),
      hintNote_(context.layout.label(quiz_fields::kHintNote.name)),
      questionCard_(context.layout.element(quiz_fields::kQuestionCard.name)),
      watchButton_(context.layout.button(quiz_fields::kWatchButton.name)),
      offerNote_(context.layout.label(quiz_fields::kOfferNote.name)) {
    keypad_.OnInput([this](const std::string& text) { stage_.SetAnswerText(text); });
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
    {"LeaveStage", &QuizScreen::LeaveStage},
    {"KeepPlaying", &QuizScreen::KeepPlaying},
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
    stage_.Begin();
    // The clock's captions say which way it counts.
    const std::string clockCaption = stage_.timed() ? "Time left" : "Time used";
    timeCaption_.SetText(clockCaption);
    timerChip_.SetAccessibleName(clockCaption);
    videoOfferUsed_ = false;
    ShowStageTitle();
    ShowStoredCoins();
    scheduler_.EveryFrame([this] {
        CheckBackKey();
        ShowStoredCoins();  // another tab's coins too
    });
    NextQuestion();
}

void QuizScreen::NextQuestion() {
    // A question whose presentation asks for a replacement within its first
    // step (a word problem, or a pattern with nothing to reveal) is replaced
    // here, round this loop, however often it repeats.
    for (;;) {
        if (EndStageIfComplete()) return;
        PrepareQuestion();
        if (!stage_.StartPresentation()) break;
        ShowStoredCoins();
    }
    PaintStageIcon();
}

bool QuizScreen::EndStageIfComplete() {
    if (!stage_.Complete()) return false;
    services_.navigator.SwitchScreen(std::string(kGameOverScreen));
    keys::kScore.Write(services_.store, stage_.Score());
    return true;
}

void QuizScreen::PrepareQuestion() {
    ShowStoredCoins();
    verdictLabel_.SetText("");
    missDetail_.SetText("");
    Show(verdictPanel_, sheets_.verdict, false);
    answerPanel_.SetActive(true);
    // Neither a typed digit nor a time-out may carry the last question's
    // text into this one.
    keypad_.Clear();
    stage_.PrepareNext();
    ShowHintPrice();
    timerLabel_.SetState("");
    questionCard_.SetAccessibleName("Question");
    // A row of terms is set centred from its first term on.
    questionCard_.SetState(DisplayModeOf(stage_.Open().state) == DisplayMode::kWord ? "" : "terms");
    ShowTextSlots();
    ShowReason();
}

void QuizScreen::ShowReason() {
    const std::vector<std::string>& reasons = stage_.plan().reasons;
    const auto index = static_cast<size_t>(stage_.OpenNumber() - 1);
    const std::string reason = index < reasons.size() ? reasons[index] : std::string();
    reasonLabel_.SetText(reason);
    reasonLabel_.SetActive(!reason.empty());
}

void QuizScreen::ShowTextSlots() {
    const QuestionState& state = stage_.Open().state;
    textIf_.SetText(state.textIf);
    textThen_.SetText(state.textThen);
    textquestion_.SetText(state.textquestion);
    questionChart_.Show(state.chart);
    textInput_.SetText(state.textInput);
    solveText_.SetText(state.solveText);
    solveText1_.SetText(state.solveText1);
}

void QuizScreen::OnQuestionText(unsigned slots) {
    const QuestionState& state = stage_.Open().state;
    if (slots & kOpeningSlot) textIf_.SetText(state.textIf);
    if (slots & kBodySlot) textquestion_.SetText(state.textquestion);
    if (slots & kClosingSlot) textThen_.SetText(state.textThen);
    // The reveal is over once the closing line is set with the body: the
    // question is said once, whole.
    if ((slots & kBodySlot) && (slots & kClosingSlot)) AnnounceQuestion();
}

void QuizScreen::OnClockTick(int32_t secondsShown) {
    timerLabel_.SetText(stage_.ClockText());
    if (!stage_.timed()) return;
    timerLabel_.SetState(stage_.ClockWarning() ? kTimeWarningState : "");
    // Said only while the question can still be answered on the keypad or
    // the choices, not behind a solution or an offer.
    if (sheets_.solution || sheets_.offer || sheets_.verdict) return;
    const std::string lowTime = TimeLeftAnnouncement(secondsShown);
    if (!lowTime.empty()) services_.announcer.Announce(lowTime);
}

void QuizScreen::OnReplaced() {
    ShowStoredCoins();
    NextQuestion();
}

Verdict QuizScreen::MarkOf(const StageQuestion& question) const {
    if (question.verdictText == kCorrectText) return Verdict::kRight;
    if (question.verdictText.empty()) return Verdict::kNone;
    return Verdict::kWrong;
}

void QuizScreen::PaintStageIcon() {
    // The question before the open one has its verdict now.
    const int32_t painted = stage_.OpenNumber() - 1;
    const int32_t entries = static_cast<int32_t>(stageIcons_.size());
    if (painted >= 1 && painted <= entries) {
        Image& icon = *stageIcons_[static_cast<size_t>(entries - painted)];
        const Verdict mark = MarkOf(stage_.Questions()[static_cast<size_t>(painted - 1)]);
        if (mark == Verdict::kWrong) icon.SetColor(kPureRed);
        if (mark == Verdict::kRight) icon.SetColor(kPureGreen);
    }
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
    const int32_t entries = static_cast<int32_t>(stageIcons_.size());
    const int32_t open = stage_.OpenNumber();
    const int32_t questions = stage_.plan().questions;
    for (int32_t question = 1; question <= questions && question <= entries; ++question) {
        IconVerdict verdict{"upcoming", "not yet"};
        if (question == open) {
            verdict = {"current", "current"};
        } else if (question < open) {
            switch (MarkOf(stage_.Questions()[static_cast<size_t>(question - 1)])) {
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
        Image& icon = *stageIcons_[static_cast<size_t>(entries - question)];
        icon.SetState(verdict.state);
        icon.SetAccessibleName("Question " + IntText(question) + ": " + verdict.words);
    }
}

void QuizScreen::Submit() {
    // A pending sum ("80 +", then "1") is finished as "=" would: the answer
    // checked is the result the input line then shows.
    keypad_.FinishPendingSum();
    if (stage_.AnswerText().empty()) {
        // Nothing typed is no answer: the question stays open.
        services_.toast.Show(kTypeAnswerFirst, kTypeAnswerFirstSeconds);
        services_.announcer.Announce(kTypeAnswerFirst);
        return;
    }
    stage_.MarkAnswered();
    CheckAnswer();
}

void QuizScreen::CheckAnswer() {
    sound_.Vibrate();
    const std::string screenshot = ScreenshotPath(services_.share);
    if (services_.log.Listening()) services_.log.Write("ScreenshotPath is " + screenshot);
    SettleSubmission();
    // Taken once the verdict is given, so the card shows it.
    services_.share.CaptureScreenshot(screenshot, ShareCard());
}

void QuizScreen::SettleSubmission() {
    if (stage_.AnswerIsRight()) {
        ShowCorrectVerdict(AnswerVerdict::kRight);
        ShowVerdictPanel(true);
    } else if (!stage_.practice() && !videoOfferUsed_ && IsAdAvailable()) {
        // Not settled yet: the countdown keeps running behind the offer.
        if (services_.log.Listening()) services_.log.Write("Slove answer");
        answerPanel_.SetActive(false);
        videoOffer_ = scheduler_.Start(VideoOffer());
    } else {
        stage_.Record(AnswerVerdict::kWrong);
        ShowWrongVerdict(kWrongText);
        // Practice mode shows the worked solution after any verdict, free.
        ShowVerdictPanel(stage_.practice());
    }
}

void QuizScreen::ShowVerdictPanel(bool solutionOffered) {
    solutionButton_.SetActive(solutionOffered);
    Show(verdictPanel_, sheets_.verdict, true);
    answerPanel_.SetActive(false);
    stage_.SetTimeLimit(0);
    Settle();
}

void QuizScreen::ShowCorrectVerdict(AnswerVerdict verdict) {
    const CoinAward award = stage_.SettleRight(verdict);
    ShowScore();
    verdictLabel_.SetText(kCorrectText);
    verdictLabel_.SetState("right");
    missDetail_.SetText("");
    timeSpentLabel_.SetText(stage_.ClockText());
    ShowStoredCoins();
    questionCoinsLabel_.SetText(award.text);
    questionScoreLabel_.SetText("10");
    answerPanel_.SetActive(false);
}

void QuizScreen::ShowWrongVerdict(const std::string& text) {
    stage_.SettleWrong(text);
    verdictLabel_.SetText(text);
    verdictLabel_.SetState("wrong");
    ShowMissDetail();
    timeSpentLabel_.SetText(stage_.ClockText());
    questionCoinsLabel_.SetText("00");
    questionScoreLabel_.SetText("00");
}

void QuizScreen::Settle() {
    stage_.StopClock();
    timerLabel_.SetState("");  // a stopped clock is no longer urgent
}

void QuizScreen::OnTimeUp() {
    // Running out of time ends the question whatever Back had asked.
    Show(leavePanel_, sheets_.leave, false);
    ShowWrongVerdict(kTimeOutText);
    CloseRoughPad();
    CloseChoices();
    answerPanel_.SetActive(false);
    // The keypad's text is checked as if submitted (a pending sum finished
    // first); a match still counts.
    keypad_.FinishPendingSum();
    CheckAnswer();
}

void QuizScreen::ShowScore() {
    scoreLabel_.SetText(IntText(stage_.Score()));
}

void QuizScreen::ShowStoredCoins() {
    coinsLabel_.SetText(IntText(keys::kPoints.Read(services_.store)));
    ShowHintPrice();
}

bool QuizScreen::IsAdAvailable() const {
    return context_.ads.IsRewardedVideoReady();
}

std::string QuizScreen::ShareCard() const {
    std::vector<Verdict> marks;
    for (const StageQuestion& question : stage_.Questions()) marks.push_back(MarkOf(question));
    marks.resize(static_cast<size_t>(stage_.plan().questions), Verdict::kNone);
    const QuestionState& state = stage_.Open().state;
    return ShareCardText({state.textIf, state.textquestion, state.textThen}, stage_.AnswerText(),
                         stage_.Open().verdictText, marks, IntText(stage_.Score()),
                         IntText(keys::kPoints.Read(services_.store)));
}

}  // namespace aptiquiz
