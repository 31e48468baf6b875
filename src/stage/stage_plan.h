#pragma once
// What a stage is: how many questions, how each is drawn, its clock, its
// scoring and how the player moves between its questions. The timed stage of
// ten questions is the default; mixed, focus and practice stages, papers of
// fixed generators and sectioned mocks are other plans of the same model.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generators/stage_draws.h"
#include "platform/session.h"

namespace aptiquiz {

// A stage of the timed game asks this many questions.
inline constexpr int32_t kQuestionsPerStage = 10;

// How the stage draws each question's generator.
enum class StageDrawing {
    kStoredRange,  // the stored "min" and "max", read raw
    kMixed,        // a random open category's range, afresh for every question
    kFocus,        // one generator picked by weight from the focus list
    kFixed,        // the plan's own list, one generator per question, in order
};

enum class StageClock {
    kPerQuestion,  // each question's own countdown: 60 s, 120 s for word problems
    kPerSection,   // one clock for each section (one section: the whole stage)
    kNone,         // practice: the clock counts the time used and never runs out
};

enum class StageScoring {
    kTimedCoins,  // 10 points for a right answer, coins by the time left
    kMarks,       // marks per right, wrong and skipped answer (in hundredths)
};

enum class StageNavigation {
    kInOrder,        // each question once, in order
    kFreeInSection,  // any question of the open section, as often as wanted
};

// Marks in hundredths, so that +1 / -0.25 adds up exactly.
struct MarkScheme {
    int32_t right = 100;
    int32_t wrong = 0;
    int32_t skipped = 0;
};

struct StageSection {
    StageSection() = default;
    StageSection(std::string name_, int32_t questions_, int32_t seconds_)
        : name(std::move(name_)), questions(questions_), seconds(seconds_) {}

    std::string name;
    int32_t questions = 0;
    int32_t seconds = 0;  // the section's clock, with StageClock::kPerSection
    // The section's own marks; none: the plan's.
    std::optional<MarkScheme> marks;
    // Whether the player may submit it before its clock runs out.
    bool submitEarly = true;
};

struct StagePlan {
    int32_t questions = kQuestionsPerStage;
    StageDrawing drawing = StageDrawing::kStoredRange;
    std::vector<WeightedGenerator> focus;  // kFocus
    std::vector<int32_t> fixed;            // kFixed: generator numbers, one per question
    // Why each question of a picked list was chosen, shown with it (empty:
    // nothing shown).
    std::vector<std::string> reasons;
    StageClock clock = StageClock::kPerQuestion;
    // Consecutive sections covering the questions; empty: one section.
    std::vector<StageSection> sections;
    StageScoring scoring = StageScoring::kTimedCoins;
    MarkScheme marks;
    StageNavigation navigation = StageNavigation::kInOrder;
    // A paper's seed: its questions are prepared from draws seeded by it
    // alone, so the same paper comes out on every build. None: the
    // platform's random source.
    std::optional<uint32_t> seed;
    // Takes the stored "Practice" switch when the stage starts: on, the
    // clock becomes kNone and a right answer earns the practice coins.
    bool practiceFromStore = true;
};

// The plans the menus start.
StagePlan CategoryStagePlan();
StagePlan MixedStagePlan();
StagePlan FocusStagePlan(std::vector<WeightedGenerator> focus);

// The next stage the quiz screen starts will follow `plan`.
void PlanNextStage(Session& session, StagePlan plan);
// How the next stage draws its questions (a stored range when none is planned).
StageDrawing NextStageDrawing(const Session& session);
// The plan of the next stage: the one planned, or a stored range stage.
StagePlan NextStagePlan(const Session& session);

// The section a question (0-based) belongs to, 0 when the plan has none.
int32_t SectionOf(const StagePlan& plan, int32_t question);
// The first question (0-based) of a section and one past its last.
int32_t SectionBegin(const StagePlan& plan, int32_t section);
int32_t SectionEnd(const StagePlan& plan, int32_t section);
int32_t SectionCount(const StagePlan& plan);
// The marks a question (0-based) scores with: its section's, or the plan's.
const MarkScheme& MarksOf(const StagePlan& plan, int32_t question);

}  // namespace aptiquiz
