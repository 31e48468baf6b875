// The scenario verbs that play a mock paper on the exam screen: open a
// paper, go to a question, answer, mark, clear, submit a section, reload the
// page, and check a palette cell and the marks.

#include "app/screen.h"
#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "quiz/exam_screen.h"
#include "quiz/keypad.h"
#include "scenario_runner.h"
#include "stage/blueprint.h"
#include "stage/exam_report.h"
#include "terminal_text.h"

namespace aptiquiz::cli {

namespace {

// The exam screen's paper, or nullptr when no paper is open.
const Stage* OpenPaper(headless::HeadlessApp& app) {
    // No current screen, a screen without an exam screen in it, and an exam screen with no stage
    // each end in nullptr, so a caller has one test to make.
    Screen* screen = app.app().current();
    ExamScreen* exam = screen == nullptr ? nullptr : screen->Find<ExamScreen>();
    return exam == nullptr ? nullptr : exam->stage();
}

}  // namespace

// Mock unwraps the same parse without testing it and relies on this check having passed. Arity is
// tested before a check runs, so both words are there.
std::optional<std::string> CheckMock(const ScenarioStep& step) {
    // Read as 64 bits so that the whole unsigned 32-bit range can be told from what lies beyond
    // it: 4294967295 passes, while 4294967296 and -1 are refused instead of wrapping.
    const std::optional<int64_t> seed = ParseInt64(step.args[1]);
    if (!IsPlainName(step.args[0])) return std::string("mock takes a blueprint id and a seed");
    if (seed && *seed >= 0 && *seed <= UINT32_MAX) return std::nullopt;
    return "a paper's seed is an integer from 0 to 4294967295, not " + Quoted(step.args[1]);
}

// Only the lower bound can be tested here. The upper one depends on the paper that is open, and
// ExpectPalette tests it while playing.
std::optional<std::string> CheckQuestionNumber(const ScenarioStep& step) {
    const std::optional<int32_t> n = ParseInt(step.args[0]);
    if (n && *n >= 1) return std::nullopt;
    return "a question is numbered from 1, not " + Quoted(step.args[0]);
}

std::optional<std::string> CheckAnswer(const ScenarioStep& step) {
    if (step.args[0] == "right" || step.args[0] == "wrong") return std::nullopt;
    return std::string("answer takes right or wrong");
}

std::optional<std::string> CheckPaletteExpectation(const ScenarioStep& step) {
    if (step.args.size() != 3) return std::string("expect palette takes a question and a state");
    // In `expect palette 3 marked` the number is args[1], but CheckQuestionNumber reads args[0],
    // so it is handed a small step holding just that word.
    if (auto fault = CheckQuestionNumber({step.line, "", {step.args[1]}, ""})) return fault;
    for (const char* state :
         {"not-visited", "not-answered", "answered", "marked", "answered-marked"}) {
        if (step.args[2] == state) return std::nullopt;
    }
    return "a palette state is not-visited, not-answered, answered, marked or answered-marked, "
           "not " +
           Quoted(step.args[2]);
}

// The request goes into the session before Open, so that the exam screen finds it when it comes
// up. The narrowing cast loses nothing, since CheckMock keeps the seed within 32 bits.
StepOutcome ScenarioRunner::Mock(const ScenarioStep& step) {
    Session& session = app_.session();
    session.nextMock = step.args[0];
    session.nextMockSeed = static_cast<uint32_t>(*ParseInt64(step.args[1]));
    app_.Open(std::string(kExamScreen));
    // Fails only when the exam screen itself came up without a paper; when Open ends on some other
    // screen, the step passes.
    if (app_.app().currentName() == kExamScreen && OpenPaper(app_) == nullptr) {
        return "expected the paper " + Quoted(step.args[0]) + " to open, got none";
    }
    return std::nullopt;
}

StepOutcome ScenarioRunner::Reload(const ScenarioStep&) {
    // The page comes back with nothing asked for: the paper in the store resumes.
    app_.session().nextMock.clear();
    // The seed goes together with the name, and before Open, or the request of an earlier Mock
    // would still be standing.
    app_.session().nextMockSeed.reset();
    app_.Open(std::string(kExamScreen));
    return std::nullopt;
}

StepOutcome ScenarioRunner::Question(const ScenarioStep& step) {
    if (!app_.app().Invoke("GoToQuestion", step.args[0])) return "expected the exam screen";
    return std::nullopt;
}

StepOutcome ScenarioRunner::Answer(const ScenarioStep& step) {
    const Stage* stage = OpenPaper(app_);
    Keypad* keypad = app_.app().current()->Find<Keypad>();
    if (stage == nullptr || keypad == nullptr) return "expected an open paper, got none";
    // The right answer is read from the paper itself. For `wrong` a digit is appended, which gives
    // another number: 42 becomes 421 and -5 becomes -51.
    std::string text = IntText(stage->At(stage->Current()).state.answer);
    if (step.args[0] == "wrong") text += "1";
    keypad->Enter(text);
    app_.app().Invoke("SaveAndNext");
    return std::nullopt;
}

StepOutcome ScenarioRunner::PaperAction(const ScenarioStep& step) {
    const std::string& verb = step.verb;
    // Any verb other than `mark` and `clear` is taken as `submit-section`.
    const char* action = verb == "mark"    ? "MarkAndNext"
                         : verb == "clear" ? "ClearAnswer"
                                           : "SubmitSection";
    if (OpenPaper(app_) == nullptr || !app_.app().Invoke(action)) {
        return "expected an open paper, got none";
    }
    // Submitting takes two actions in this order: the first asks, the second confirms.
    if (verb == "submit-section") app_.app().Invoke("ConfirmSubmit");
    return std::nullopt;
}

StepOutcome ScenarioRunner::ExpectPalette(const ScenarioStep& step) {
    const Stage* stage = OpenPaper(app_);
    if (stage == nullptr) return "expected an open paper, got none";
    const int32_t n = *ParseInt(step.args[1]);
    // Together with the lower bound from CheckPaletteExpectation this keeps At in range: in a
    // paper of 10, question 10 reads index 9 and question 11 is refused.
    if (n > stage->QuestionCount()) {
        return "expected question " + step.args[1] + ", got a paper of " +
               IntText(stage->QuestionCount());
    }
    const std::string got = PaletteStateName(PaletteStateOf(stage->At(n - 1)));
    if (got == step.args[2]) return std::nullopt;
    return "expected question " + step.args[1] + " " + step.args[2] + " got " + got;
}

// An open paper's running marks come before the report of the last finished one, which is used
// only when no paper is open. The comparison is of text, so marks must be written just as
// MarksText formats them.
StepOutcome ScenarioRunner::ExpectMarks(const ScenarioStep& step) {
    const Stage* stage = OpenPaper(app_);
    const PaperOutcome* outcome = app_.session().lastPaper.get();
    if (stage == nullptr && outcome == nullptr) return "expected a paper, got none";
    const std::string got = MarksText(stage != nullptr ? stage->Marks() : outcome->report.marks);
    if (got == step.args[1]) return std::nullopt;
    return "expected marks " + step.args[1] + " got " + got;
}

}  // namespace aptiquiz::cli
