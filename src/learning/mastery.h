#pragma once
// The mastery map: every catalogue generator, grouped by category, with the
// player's figures and a band by the predicted chance of a right answer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "learning/learner_model.h"
#include "platform/clock.h"

namespace aptiquiz {

enum class MasteryBand { kNotSeen, kLearning, kNearly, kMastered };

inline constexpr double kMasteredSuccess = 0.90;  // and above
inline constexpr double kNearlySuccess = 0.75;    // up to mastered

// Not seen without an answer; otherwise by the predicted success.
MasteryBand BandOf(const LearnerModel& model, int32_t generator);
// "not seen", "learning", "nearly", "mastered".
std::string_view BandName(MasteryBand band);

// The name the player sees for a category ("Ages" for "Age"); a category
// without one shows its own name.
std::string CategoryDisplayName(std::string_view category);
// "Ages 3": the category's name and the generator's place in it (from 1).
std::string GeneratorDisplayName(int32_t generator);

struct MasteryCell {
    int32_t generator = 0;
    std::string name;  // GeneratorDisplayName
    int32_t attempts = 0;
    int32_t right = 0;
    double skill = 0.0;
    double difficulty = 0.0;
    double predicted = 0.0;
    int64_t lastSeen = 0;  // UTC file time; 0: never
    MasteryBand band = MasteryBand::kNotSeen;
};

struct MasteryGroup {
    std::string category;     // the catalogue's category
    std::string displayName;  // CategoryDisplayName
    std::vector<MasteryCell> cells;
};

// "today", "1 day ago", "3 days ago" by the local clock's days; "—" for
// never (lastSeen 0).
std::string LastSeenText(int64_t lastSeen, const LocalClock& clock);
// "83%": a chance as a whole percent.
std::string ChanceText(double chance);

// Every catalogue generator, in catalogue order, grouped by its category.
std::vector<MasteryGroup> MasteryMap(const LearnerModel& model);

// Generators mastered, out of those the catalogue can ask.
struct MasteryCount {
    int32_t mastered = 0;
    int32_t total = 0;
};
MasteryCount CountMastered(const std::vector<MasteryGroup>& map);

}  // namespace aptiquiz
