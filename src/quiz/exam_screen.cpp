#include "quiz/exam_screen.h"

#include "platform/layout_settings.h"
#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "quiz/exam_fields.h"
#include "quiz/palette.h"
#include "quiz/time_left_announcement.h"
#include "stage/draw_source.h"
#include "stage/exam_report.h"

namespace aptiquiz {

namespace {

struct ExamAction {
    const char* name;
    void (ExamScreen::*run)();
};
constexpr ExamAction kActions[] = {
    {"SaveAndNext", &ExamScreen::SaveAndNext},     {"MarkAndNext", &ExamScreen::MarkAndNext},
    {"ClearAnswer", &ExamScreen::ClearAnswer},     {"PreviousQuestion", &ExamScreen::Previous},
    {"NextQuestion", &ExamScreen::Next},           {"SubmitSection", &ExamScreen::AskToSubmit},
    {"ConfirmSubmit", &ExamScreen::ConfirmSubmit}, {"CancelSubmit", &ExamScreen::CancelSubmit},
    {"ConfirmLeave", &ExamScreen::ConfirmLeave},   {"StayInMock", &ExamScreen::StayInMock},
};

}  // namespace

ExamScreen::ExamScreen(ScreenContext& context, Keypad& keypad)
    : context_(context),
      services_(context.services),
      session_(context.session),
      keypad_(keypad),
      title_(context.layout.label(exam_fields::kTitle.name)),
      section_(context.layout.label(exam_fields::kSection.name)),
      clock_(context.layout.label(exam_fields::kClock.name)),
      clockChip_(context.layout.element(exam_fields::kClockChip.name)),
      number_(context.layout.label(exam_fields::kNumber.name)),
      question_(context.layout.label(exam_fields::kQuestion.name)),
      saved_(context.layout.label(exam_fields::kSaved.name)),
      palette_(context.layout.table(exam_fields::kPalette.name)),
      counts_(context.layout.label(exam_fields::kCounts.name)),
      submitButton_(context.layout.button(exam_fields::kSubmitButton.name)),
      submitPanel_(context.layout.element(exam_fields::kSubmitPanel.name)),
      submitCounts_(context.layout.label(exam_fields::kSubmitCounts.name)),
      leavePanel_(context.layout.element(exam_fields::kLeavePanel.name)),
      loading_(context.layout.element(exam_fields::kLoading.name)),
      paperPanel_(context.layout.element(exam_fields::kPaperPanel.name)),
      roughPanel_(context.layout.element(quiz_fields::kRoughPanel.name)),
      roughSurface_(context.layout.element(quiz_fields::kRoughSurface.name)),
      questionChart_(context.layout),
      questionsPerFrame_(IntSetting(context.layout, kQuestionsPerFrameSetting, 0, 0, 100)) {
    for (const ExamAction& action : kActions) {
        context.actions.Add(action.name, [this, run = action.run] { (this->*run)(); });
    }
    context.actions.AddWithText("GoToQuestion",
                                [this](const std::string& number) { GoToQuestion(number); });
    context.actions.Add("showRough", [this] {
        roughPanel_.SetActive(true);
        roughSurface_.SetActive(true);
    });
    context.actions.Add("HideRough", [this] {
        roughPanel_.SetActive(false);
        roughSurface_.SetActive(false);
    });
    keypad_.OnInput([this](const std::string& text) { typed_ = text; });
}

void ExamScreen::Start() {
    context_.scheduler.EveryFrame([this] { EachFrame(); });
    if (!TryOpen()) {
        loading_.SetActive(true);
        paperPanel_.SetActive(false);
    }
}

void ExamScreen::EachFrame() {
    if (!stage_ && !finished_ && TryOpen()) {
        loading_.SetActive(false);
        paperPanel_.SetActive(true);
    } else if (stage_ && questionsPerFrame_ > 0) {
        if (!stage_->PrepareMore(questionsPerFrame_)) questionsPerFrame_ = 0;
    }
    if (!services_.input.BackReleasedThisFrame()) return;
    // Back closes an open question first; otherwise it asks to leave.
    if (leavePanel_.IsActive()) {
        StayInMock();
    } else if (submitPanel_.IsActive()) {
        CancelSubmit();
    } else {
        AskToLeave();
    }
}

std::optional<Blueprint> ExamScreen::FindBlueprint(const std::string& id) const {
    for (const std::string& text : session_.blueprints) {
        std::optional<Blueprint> blueprint = ParseCompactBlueprint(text, nullptr);
        if (blueprint && blueprint->id == id) return blueprint;
    }
    return std::nullopt;
}

bool ExamScreen::TryOpen() {
    if (session_.blueprints.empty()) return false;
    const std::optional<PaperInProgress> kept = PaperInProgressOf(services_.store);
    const std::string asked = session_.nextMock;
    // The paper in progress resumes unless another one is asked for.
    const bool resume =
        kept &&
        (asked.empty() || (asked == kept->blueprint &&
                           (!session_.nextMockSeed || *session_.nextMockSeed == kept->seed)));
    const std::string id = resume ? kept->blueprint : asked;
    const std::optional<Blueprint> blueprint = FindBlueprint(id);
    if (!blueprint) {
        finished_ = true;
        if (resume) ForgetPaperInProgress(services_.store);
        services_.toast.Show("No such mock test", 2.0);
        services_.navigator.SwitchScreen(std::string(kMockListScreen));
        return true;
    }
    if (resume) {
        Open(*blueprint,
             {kept->blueprint, kept->seed, kept->categories, kept->startedAt, {}, kept->attempt},
             &kept->snapshot);
    } else {
        const uint32_t seed = session_.nextMockSeed
                                  ? *session_.nextMockSeed
                                  : static_cast<uint32_t>(services_.random.Range(0, INT32_MAX));
        Open(*blueprint,
             {blueprint->id,
              seed,
              CategoryMask(PaperCategories(services_.store)),
              services_.clock.NowUtc(),
              {},
              0},
             nullptr);
    }
    session_.nextMock.clear();
    session_.nextMockSeed.reset();
    return true;
}

void ExamScreen::Open(const Blueprint& blueprint, PaperInProgress paper,
                      const std::string* snapshot) {
    paper_ = BuildPaper(blueprint, paper.seed, CategoriesOfMask(paper.categories));
    kept_ = std::move(paper);
    if (paper_->questions == 0) {
        finished_ = true;
        services_.toast.Show("Open a category to take this mock", 2.0);
        services_.navigator.SwitchScreen(std::string(kMockListScreen));
        return;
    }
    stage_ = std::make_unique<Stage>(paper_->plan, services_, context_.scheduler, session_, *this);
    stage_->Begin();
    if (questionsPerFrame_ > 0) {
        stage_->PrepareFirst();
    } else {
        stage_->PrepareAll();
    }
    // A snapshot that no longer fits (another build's paper) starts afresh.
    if (snapshot == nullptr || !stage_->Restore(*snapshot)) stage_->StartPaper();
    title_.SetText(paper_->name);
    keypad_.Enter(stage_->At(stage_->Current()).given);
    Draw();
    Keep();
}

void ExamScreen::SaveTyped() {
    if (!stage_) return;
    keypad_.FinishPendingSum();
    stage_->AnswerAt(stage_->Current(), typed_);
}

void ExamScreen::Move(int32_t index) {
    if (!stage_) return;
    stage_->GoTo(index);
    keypad_.Enter(stage_->At(stage_->Current()).given);
    Draw();
    Keep();
}

// The next or previous question of the open section, round from its end.
void ExamScreen::StepWithinSection(int32_t step) {
    if (!stage_ || stage_->PaperOver()) return;
    const int32_t section = stage_->OpenSection();
    const int32_t begin = SectionBegin(stage_->plan(), section);
    const int32_t size = SectionEnd(stage_->plan(), section) - begin;
    const int32_t at = stage_->Current() - begin;
    Move(begin + ((at + step) % size + size) % size);
}

void ExamScreen::SaveAndNext() {
    if (!stage_ || stage_->PaperOver()) return;
    SaveTyped();
    StepWithinSection(1);
}

void ExamScreen::MarkAndNext() {
    if (!stage_ || stage_->PaperOver()) return;
    SaveTyped();
    if (!stage_->At(stage_->Current()).markedForReview) stage_->ToggleMark(stage_->Current());
    StepWithinSection(1);
}

void ExamScreen::ClearAnswer() {
    if (!stage_ || stage_->PaperOver()) return;
    stage_->AnswerAt(stage_->Current(), "");
    keypad_.Enter("");
    Draw();
    Keep();
}

void ExamScreen::Previous() {
    StepWithinSection(-1);
}

void ExamScreen::Next() {
    StepWithinSection(1);
}

void ExamScreen::GoToQuestion(const std::string& number) {
    const std::optional<int32_t> n = ParseInt(number);
    if (!n || !stage_) return;
    Move(*n - 1);
}

void ExamScreen::AskToSubmit() {
    if (!stage_ || !stage_->CanSubmitSection(stage_->OpenSection())) return;
    submitCounts_.SetText(PaletteCountsText(stage_->PaletteCounts(stage_->OpenSection())));
    submitPanel_.SetActive(true);
}

void ExamScreen::ConfirmSubmit() {
    if (!stage_ || !submitPanel_.IsActive()) return;
    submitPanel_.SetActive(false);
    stage_->SubmitSection(stage_->OpenSection());
}

void ExamScreen::CancelSubmit() {
    submitPanel_.SetActive(false);
}

void ExamScreen::AskToLeave() {
    leavePanel_.SetActive(true);
}

void ExamScreen::ConfirmLeave() {
    if (!leavePanel_.IsActive()) return;
    // The stage stays until the screen goes: its clock ends with the screen.
    finished_ = true;
    ForgetPaperInProgress(services_.store);
    services_.navigator.SwitchScreen(std::string(kMainScreen));
}

void ExamScreen::StayInMock() {
    leavePanel_.SetActive(false);
}

void ExamScreen::OnClockTick(int32_t secondsShown) {
    clock_.SetText(stage_ ? stage_->ClockText() : IntText(secondsShown));
    clockChip_.SetState(stage_ && stage_->ClockWarning() ? "warning" : "");
    // Said only while the section can still be answered, not behind the
    // question to submit or to leave, nor once the paper is over.
    const bool answerable = stage_ && !finished_ && !stage_->PaperOver() &&
                            !submitPanel_.IsActive() && !leavePanel_.IsActive();
    const std::string lowTime = TimeLeftAnnouncement(secondsShown);
    if (answerable && !lowTime.empty()) services_.announcer.Announce(lowTime);
    Keep();
}

void ExamScreen::OnSectionOver(int32_t section) {
    submitPanel_.SetActive(false);
    if (stage_->PaperOver()) {
        Finish();
        return;
    }
    services_.announcer.Announce(
        paper_->sections[static_cast<size_t>(section)].name + " is over. " +
        paper_->sections[static_cast<size_t>(section) + 1].name + " starts now.");
    keypad_.Enter(stage_->At(stage_->Current()).given);
    Draw();
    Keep();
}

// Given out when the paper first records an answer (its first section is
// over), by when the attempts kept have long been read; kept with the paper
// in progress from then on. A paper left before that takes none.
int64_t ExamScreen::AttemptId() {
    if (kept_.attempt == 0) kept_.attempt = ReserveAttemptId(services_.store, *session_.attempts);
    return kept_.attempt;
}

// Every answer of the paper links to its attempt and names its section.
void ExamScreen::OnRecord(const StageQuestion& question, QuestionRecord& record) {
    record.attempt = AttemptId();
    const auto section = static_cast<size_t>(question.section);
    if (section < paper_->sections.size()) record.section = paper_->sections[section].name;
}

void ExamScreen::Finish() {
    finished_ = true;
    auto outcome = std::make_shared<PaperOutcome>(OutcomeOf(*paper_, *stage_, kept_.startedAt));
    // Kept under the id its answers were recorded with (the next free one
    // should another attempt hold it).
    outcome->attempt.id = AttemptId();
    outcome->attempt.id = session_.attempts->Append(outcome->attempt);
    session_.lastPaper = std::move(outcome);
    ForgetPaperInProgress(services_.store);
    services_.navigator.SwitchScreen(std::string(kMockReportScreen));
}

void ExamScreen::Keep() {
    if (!stage_ || finished_) return;
    kept_.snapshot = stage_->Snapshot();
    KeepPaperInProgress(services_.store, kept_);
}

void ExamScreen::Draw() {
    const Stage& stage = *stage_;
    const int32_t section = stage.OpenSection();
    if (section >= SectionCount(stage.plan())) return;
    const PaperSection& line = paper_->sections[static_cast<size_t>(section)];
    section_.SetText(line.name + " · section " + IntText(section + 1) + " of " +
                     IntText(SectionCount(stage.plan())));
    const int32_t current = stage.Current();
    const int32_t begin = SectionBegin(stage.plan(), section);
    number_.SetText("Question " + IntText(current + 1) + " (" + IntText(current - begin + 1) +
                    " of " + IntText(line.questions) + " in this section)");
    question_.SetText(QuestionText(stage.At(current).state));
    questionChart_.Show(stage.At(current).state.chart);
    const std::string& given = stage.At(current).given;
    saved_.SetText(given.empty() ? "No answer saved" : "Saved answer: " + given);
    submitButton_.SetInteractable(stage.CanSubmitSection(section));
    clock_.SetText(MinutesText(stage.SectionSecondsLeft()));
    DrawPalette();
}

void ExamScreen::DrawPalette() {
    const int32_t section = stage_->OpenSection();
    palette_.SetRows({"Question", "Number", "State", "Name"}, PaletteRows(*stage_, section));
    counts_.SetText(PaletteCountsText(stage_->PaletteCounts(section)));
}

}  // namespace aptiquiz
