#pragma once
// A stage as a model with no UI: the questions it has prepared, what the
// player answered, each verdict, the running score, marks and coins, the
// history records, and the clocks. Screens send it commands and draw what it
// tells them; time moves only through the screen's scheduler.
//
// The plan decides the rest (stage_plan.h). The timed stage of ten questions
// is the default: each question is revealed, then counted down (60 s, or 120
// for word problems), a right answer scores 10 and earns coins by the time
// left, and a question the generator gave up is replaced, paying the player
// for it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "generators/question_state.h"
#include "platform/history.h"
#include "platform/scheduler.h"
#include "platform/sequence.h"
#include "platform/services.h"
#include "platform/session.h"
#include "stage/asked_questions.h"
#include "stage/coin_award.h"
#include "stage/shared_chart.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

// How a question of the stage ended.
enum class AnswerVerdict { kNone, kRight, kWrong, kTimeout, kHint, kSkipped };

// The verdict texts the stage shows.
inline constexpr const char* kCorrectText = "Correct";
inline constexpr const char* kWrongText = "Wrong";
inline constexpr const char* kTimeOutText = "Time Out";

struct StageQuestion {
    QuestionState state;  // the generator's output, as presented so far
    Preparation prepared;
    bool fromGenerator = false;
    std::vector<int32_t> draws;  // for the history: replayed through its generator
    int32_t section = 0;
    int64_t askedAt = 0;     // UTC file time it was prepared
    std::string given;       // the answer text its verdict checked
    bool answered = false;   // the player submitted an answer (MarkAnswered)
    int64_t answeredAt = 0;  // UTC file time of that answer
    AnswerVerdict verdict = AnswerVerdict::kNone;
    std::string verdictText;  // what its verdict panel says
    double seconds = 0.0;     // from its start to its verdict
    bool hintUsed = false;
    bool solutionUsed = false;  // opened before its verdict
    int32_t points = 0;         // added to the stage score
    int32_t marks = 0;          // in hundredths, with StageScoring::kMarks
    bool recorded = false;      // in the history
    bool visited = false;
    bool markedForReview = false;
    // Whole seconds the section clock ran while this was the current question.
    int32_t secondsSpent = 0;
};

// The question's lines as shown, the empty ones left out.
std::string QuestionText(const QuestionState& q);

// A paper question as its palette cell shows it.
enum class PaletteState { kNotVisited, kNotAnswered, kAnswered, kMarked, kAnsweredMarked };
PaletteState PaletteStateOf(const StageQuestion& question);
// "not-visited", "not-answered", "answered", "marked", "answered-marked".
const char* PaletteStateName(PaletteState state);

// The text slots of a question that a step of its reveal changed.
enum QuestionSlot : unsigned {
    kOpeningSlot = 1,  // textIf
    kBodySlot = 2,     // textquestion
    kClosingSlot = 4,  // textThen
};

// What the stage tells its screen.
class StageListener {
public:
    virtual ~StageListener() = default;
    // The open question's text slots changed (its reveal moved on).
    virtual void OnQuestionText(unsigned /*slots*/) {}
    // The clock shows a new time (ClockText()).
    virtual void OnClockTick(int32_t /*secondsShown*/) {}
    // The open question's countdown ran out.
    virtual void OnTimeUp() {}
    // A question given up was replaced after its first step (coins paid).
    virtual void OnReplaced() {}
    // A section's clock ran out, or it was submitted.
    virtual void OnSectionOver(int32_t /*section*/) {}
    // The question's record is about to go into the history: a paper's
    // screen adds its attempt and section.
    virtual void OnRecord(const StageQuestion& /*question*/, QuestionRecord& /*record*/) {}
};

class Stage {
public:
    static constexpr int32_t kHintPrice = 50;
    static constexpr int32_t kReplacementCoins = 5;
    // What a right answer earns in practice mode, whatever the time used.
    static constexpr int32_t kPracticeCoins = 5;
    static constexpr int32_t kRightAnswerPoints = 10;
    // Seconds the open question's countdown allows once its solution is open.
    static constexpr int32_t kSolutionSeconds = 300;
    // Chart questions in a row asked on one chart before a new one is drawn.
    static constexpr int32_t kQuestionsPerChart = SharedChart::kQuestionsPerChart;
    // A paper pays its coins once, when its last section is over.
    static constexpr int32_t kPaperCoinsPerRight = 5;

    Stage(StagePlan plan, Services& services, Scheduler& scheduler, Session& session,
          StageListener& listener);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage starts: totals from 0, the stored score 0, the practice
    // switch and the coin balance read.
    void Begin();

    const StagePlan& plan() const { return plan_; }
    bool practice() const { return practice_; }
    bool timed() const { return plan_.clock != StageClock::kNone; }

    // In-order play. The open question is the last prepared; it is
    // numbered OpenNumber() (1-based, 0 before the first).
    bool Complete() const;
    // Stops the open question's sequences and prepares the next one (again
    // from the next draws while it repeats a question of this stage).
    void PrepareNext();
    // Starts the open question's reveal. True when the question was given up
    // within the reveal's first step: the caller prepares a replacement.
    bool StartPresentation();
    StageQuestion& Open() { return questions_.back(); }
    const StageQuestion& Open() const { return questions_.back(); }
    bool HasOpen() const { return !questions_.empty(); }
    int32_t OpenNumber() const { return static_cast<int32_t>(questions_.size()); }
    const std::vector<StageQuestion>& Questions() const { return questions_; }

    // The answer text the player has typed for the open question.
    void SetAnswerText(std::string text) { answerText_ = std::move(text); }
    const std::string& AnswerText() const { return answerText_; }
    // Right when the text reads as the answer's integer ("084" is 84).
    bool AnswerIsRight() const;
    // The player submitted the answer text: it, and the time up to it, are
    // what the question's record keeps, whatever settles it later (an
    // offer, or the countdown running out behind one).
    void MarkAnswered();
    bool ChoiceIsRight(const std::string& choice) const;

    // The open question's verdict panel shows `text` (before its verdict is
    // settled, when the countdown runs out).
    void ShowVerdictText(std::string text) { Open().verdictText = std::move(text); }
    // A right answer, typed or chosen: score, coins and the verdict text.
    // Returns the coins it earned, as the verdict panel shows them.
    CoinAward SettleRight(AnswerVerdict verdict);
    // A wrong answer: the verdict text, and the record (a time-out when the
    // countdown ran out). Nothing more to score.
    void SettleWrong(const std::string& text);
    // The open question keeps its first verdict in the history.
    void Record(AnswerVerdict verdict);
    // The open question is settled: its countdown stops for good.
    void StopClock();
    bool Settled() const { return settled_; }
    void StopQuestionSequences();

    // The clock of the open question: the time limit is read afresh at
    // every tick (opening the solution raises it, a verdict drops it to 0).
    void SetTimeLimit(int32_t seconds) { timeLimit_ = seconds; }
    int32_t TimeLimit() const { return timeLimit_; }
    int32_t MinutesLeft() const { return minutesLeft_; }
    int32_t SecondsLeft() const { return secondsLeft_; }
    // "m:ss" as the clock last showed it.
    const std::string& ClockText() const { return clockText_; }
    bool ClockWarning() const { return clockWarning_; }

    // Hints: bought once per question.
    bool HintBought() const { return Open().hintUsed; }
    bool BuyHint();
    void MarkSolutionOpened() { Open().solutionUsed = true; }

    // Totals.
    int32_t Score() const { return score_; }
    int32_t Coins() const { return coins_; }
    int32_t StageCoins() const { return stageCoins_; }
    int32_t RightAnswers() const { return right_; }
    int32_t Marks() const { return marks_; }
    void AddCoins(int32_t amount);

    // Papers: every question prepared up front, free order within the open
    // section, one clock per section.
    //
    // Prepares every question of the plan (from the plan's seed, if any).
    void PrepareAll();
    // The same in steps, for a front end that keeps every task short: each
    // question has its place at once and the first is prepared; PrepareMore
    // prepares the next ones in order, so the questions are those PrepareAll
    // gives. A question not prepared yet is prepared (with those before it)
    // where it is first needed: gone to, answered or settled.
    void PrepareFirst();
    // Prepares up to `count` more questions; false once all are prepared.
    bool PrepareMore(int32_t count);
    // Opens the first section with its clock.
    void StartPaper();
    int32_t SectionOfOpen() const;
    bool SectionLocked(int32_t section) const;
    // The first section not yet locked (SectionCount when all are).
    int32_t OpenSection() const;
    bool PaperOver() const { return OpenSection() >= SectionCount(plan_); }
    // Whether the player may submit the section now.
    bool CanSubmitSection(int32_t section) const;
    // Submits a section: every unsettled question of it is settled by the
    // answer given (none: skipped), recorded, and the section is locked. The
    // next section opens with its clock; after the last one the paper pays
    // its coins. The section clock running out calls this too.
    void SubmitSection(int32_t section);
    // Starts the section's clock with its whole time, or with what was left.
    void StartSectionClock(int32_t section, std::optional<int32_t> secondsLeft = std::nullopt);
    int32_t SectionSecondsLeft() const { return sectionSecondsLeft_; }
    void GoTo(int32_t index);
    int32_t Current() const { return current_; }
    // Prepared first where it was not yet (PrepareFirst).
    StageQuestion& At(int32_t index) {
        PrepareThrough(index);
        return questions_[static_cast<size_t>(index)];
    }
    // As it is: the player's marks only, until it is prepared.
    const StageQuestion& At(int32_t index) const { return questions_[static_cast<size_t>(index)]; }
    int32_t QuestionCount() const { return static_cast<int32_t>(questions_.size()); }
    void AnswerAt(int32_t index, std::string text);
    void ToggleMark(int32_t index);
    // Counts of the section's questions by palette state.
    std::vector<int32_t> PaletteCounts(int32_t section) const;
    // The coins the paper paid at its end.
    int32_t PaperCoins() const { return paperCoins_; }
    // This stage's number in the history (0 before its first record).
    int32_t HistoryStage() const { return historyStage_; }

    // A paper in progress as text, and back: the answers, marks, visits and
    // times, the locked sections and the open section's clock. Restore runs
    // on the same paper freshly prepared (PrepareAll); it settles the locked
    // sections again without recording them twice and starts the open
    // section's clock where it stopped. False, changing nothing, when the
    // text does not fit this paper.
    std::string Snapshot() const;
    bool Restore(std::string_view snapshot);

private:
    void PrepareInto(StageQuestion& question, int32_t index);
    // A paper's question `index`, drawn again until it does not give up.
    void PreparePaperQuestion(int32_t index);
    void PrepareThrough(int32_t index);
    bool RunPreparation(QuestionState& q, StageQuestion& question, int32_t index);
    void KeepChartOf(const StageQuestion& question);
    Sequence Present();
    void PresentationEnd();
    void ReplaceQuestion();
    Sequence Countdown();
    Sequence TimeUsed();
    Sequence SectionClock(int32_t section);
    Random& DrawRandom();
    void SettleSection(int32_t section, bool record);
    void PayPaperCoins();
    void ShowClock(int32_t seconds);
    void AddToScore(int32_t amount);
    void AddStageCoins(int32_t amount);
    void ScoreMarks(StageQuestion& question, int32_t index);
    void AppendRecord(StageQuestion& question, AnswerVerdict verdict);

    StagePlan plan_;
    Services& services_;
    Scheduler& scheduler_;
    Session& session_;
    StageListener& listener_;

    std::vector<StageQuestion> questions_;
    // A paper prepared in steps: the first of its questions not prepared yet
    // (the number of questions once all are).
    size_t nextToPrepare_ = 0;
    AskedQuestions asked_;
    // The chart draws the next chart question starts from, and how many
    // questions have been asked on that chart (empty, 0: draw a new one).
    SharedChart sharedChart_;
    std::string answerText_;
    bool practice_ = false;
    int32_t score_ = 0;
    int32_t coins_ = 0;
    int32_t stageCoins_ = 0;
    int32_t right_ = 0;
    int32_t marks_ = 0;
    int32_t current_ = 0;
    std::vector<bool> lockedSections_;
    std::optional<MersenneRandom> paperRandom_;
    int32_t sectionSecondsLeft_ = 0;
    int32_t paperCoins_ = 0;
    int32_t historyStage_ = 0;  // this stage's number in the history, once known

    TaskHandle presentation_ = 0;
    TaskHandle countdown_ = 0;
    TaskHandle sectionClock_ = 0;
    bool settled_ = false;               // the open question is settled
    bool startingPresentation_ = false;  // inside the presentation's first step
    bool replacementAsked_ = false;      // the first step asked for a replacement
    bool replacing_ = false;             // the open question is being replaced
    int32_t timeLimit_ = 0;
    int32_t minutesLeft_ = 0;
    int32_t secondsLeft_ = 0;
    std::string clockText_;
    bool clockWarning_ = false;
};

}  // namespace aptiquiz
