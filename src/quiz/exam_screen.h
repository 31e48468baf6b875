#pragma once
// The exam screen "Exam": one mock paper, section by section, each on its
// own clock, questions in any order within the open section, a palette of
// them, and no verdict until the paper is over. The paper itself is a Stage
// (stage/stage.h); this controller draws it and turns the player's actions
// into its commands. It keeps the paper in progress in the store after every
// change and every tick, so a reload resumes it; when the last section is
// over it keeps the attempt and opens the report.
//
// Actions:
//   SaveAndNext, MarkAndNext, ClearAnswer, PreviousQuestion, NextQuestion
//   GoToQuestion N      a palette cell: the question's number through the paper
//   SubmitSection       asks, with the counts; ConfirmSubmit / CancelSubmit
//   ConfirmLeave / StayInMock   the back key's question
//   showRough / HideRough       the rough-work pad

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/screen_context.h"
#include "quiz/keypad.h"
#include "quiz/question_chart.h"
#include "stage/paper.h"
#include "stage/paper_resume.h"
#include "stage/stage.h"

namespace aptiquiz {

class ExamScreen final : public StageListener {
public:
    ExamScreen(ScreenContext& context, Keypad& keypad);
    void Start();

    // The player's commands.
    void SaveAndNext();
    void MarkAndNext();
    void ClearAnswer();
    void Previous();
    void Next();
    void GoToQuestion(const std::string& number);
    void AskToSubmit();
    void ConfirmSubmit();
    void CancelSubmit();
    void AskToLeave();
    void ConfirmLeave();
    void StayInMock();

    // The paper, once it is open (for tests and tools).
    const Stage* stage() const { return stage_.get(); }

    // StageListener.
    void OnClockTick(int32_t secondsShown) override;
    void OnSectionOver(int32_t section) override;
    void OnRecord(const StageQuestion& question, QuestionRecord& record) override;

private:
    // Opens the paper asked for (or the one in progress); false while the
    // blueprints have not arrived yet.
    bool TryOpen();
    std::optional<Blueprint> FindBlueprint(const std::string& id) const;
    void Open(const Blueprint& blueprint, PaperInProgress paper, const std::string* snapshot);
    void Move(int32_t index);
    void StepWithinSection(int32_t step);
    void SaveTyped();
    void Draw();
    void DrawPalette();
    void Keep();
    void Finish();
    int64_t AttemptId();
    void EachFrame();

    ScreenContext& context_;
    Services& services_;
    Session& session_;
    Keypad& keypad_;
    Label& title_;
    Label& section_;
    Label& clock_;
    Element& clockChip_;
    Label& number_;
    Label& question_;
    Label& saved_;
    Table& palette_;
    Label& counts_;
    Button& submitButton_;
    Element& submitPanel_;
    Label& submitCounts_;
    Element& leavePanel_;
    Element& loading_;
    Element& paperPanel_;
    Element& roughPanel_;
    Element& roughSurface_;
    QuestionChart questionChart_;  // a data interpretation question's chart
    // The layout's "questionsPerFrame": with it a paper's questions are
    // prepared that many a frame after the first (the browser's tasks stay
    // short); without, all at once. The same questions either way.
    int32_t questionsPerFrame_;

    std::optional<Paper> paper_;
    std::unique_ptr<Stage> stage_;
    PaperInProgress kept_;
    std::string typed_;  // the keypad's line, not saved until the player says so
    bool finished_ = false;
};

}  // namespace aptiquiz
