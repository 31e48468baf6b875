#pragma once
// Daily practice: a stage of ten questions picked for the player from the
// history, the same picks for the same history and day.
//
// First the notebook's due entries, one question per generator, at most
// four, the longest due first. Then the generators of the open categories
// whose predicted success is nearest 75 %: candidates are ranked by their
// distance from it on the model's own scale (logits: 75 % is an edge of
// ln 3), in steps of a quarter logit (about 5 points near 75 %). Measured so,
// a generator far too easy is as far off as it is: on the percent scale a
// mastered 99 % would sit nearer 75 % than a 45 % one and crowd out the
// next category. Within a step the one not seen
// for longest first (never seen before any seen), so the picks move round
// generators of like difficulty from day to day. Candidates get two
// questions each in rank order (a reviewed generator one more), no
// generator more than two; the first of each is asked before the second.
//
// Each question says why it was picked: "Review: missed 3 days ago",
// "Next step in Ages".

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "learning/learner_model.h"
#include "platform/clock.h"
#include "platform/history.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

inline constexpr int32_t kDailyQuestions = 10;
inline constexpr int32_t kDailyReviews = 4;
inline constexpr int32_t kDailyPerGenerator = 2;
inline constexpr double kTargetSuccess = 0.75;
inline constexpr double kTargetEdge = 1.0986122886681098;  // ln 3: 75 %
inline constexpr double kTargetStep = 0.25;                // logits

struct PracticePick {
    int32_t generator = 0;
    std::string reason;
    friend bool operator==(const PracticePick&, const PracticePick&) = default;
};

// The picks, in the order they are asked. `open` lists the categories open
// for good; the first category counts as open whatever it says, as it is
// on the category screen. Generators the catalogue cannot run are never
// picked.
std::vector<PracticePick> DailyPractice(const RecordsView& newestFirst, const LearnerModel& model,
                                        std::span<const Category* const> open,
                                        const LocalClock& clock);

// A stage of the picks: a fixed list, one generator per question, each with
// its reason; the timed game's clock and coins, or none in practice mode.
StagePlan DailyPracticePlan(const std::vector<PracticePick>& picks);

}  // namespace aptiquiz
