#pragma once
// What outlives a screen besides the store: owned by the app for its whole
// life and reached through every screen's context, so no controller keeps
// state in statics.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/attempts.h"

namespace aptiquiz {

// Defined with the stages; the session only carries the next one's plan.
struct StagePlan;
// Defined with the papers: a finished mock paper, for its report.
struct PaperOutcome;
// Defined with the menus: what the screens work out from the whole history,
// kept until it changes.
class HistoryFigures;

struct Session {
    // The running stage's score: reset when a category is chosen and when a
    // stage starts, read by the category screen to open one more category.
    int32_t stageScore = 0;
    // The running stage at a glance, for the result screen: right answers,
    // the questions it asked and the coins it has paid (answers and
    // replaced questions).
    int32_t stageRight = 0;
    int32_t stageQuestions = 0;
    int32_t stageCoins = 0;
    // The main menu's video bonus on offer: drawn when first offered and
    // kept until paid, so the menu shows the same amount each time it opens;
    // 0: none drawn.
    int32_t videoBonus = 0;
    // The plan of the next stage the quiz screen starts; none: a stage of
    // the stored category range.
    std::shared_ptr<const StagePlan> nextStage;

    // Mock papers. The blueprints in their compact text form, in menu order,
    // as the front end hands them over (the browser parses the JSON files
    // itself once the first screen is up).
    std::vector<std::string> blueprints;
    // The paper the exam screen opens next: a blueprint id and its seed.
    std::string nextMock;
    std::optional<uint32_t> nextMockSeed;
    // The paper last finished, for the report screen.
    std::shared_ptr<const PaperOutcome> lastPaper;
    // Where finished papers are kept; the front end sets its own.
    AttemptStore* attempts = &memoryAttempts;
    MemoryAttempts memoryAttempts;

    // Made on first use (FiguresOf).
    std::shared_ptr<HistoryFigures> figures;
};

}  // namespace aptiquiz
