/*
 * Turns the learner model's figures into what the player reads: bands, names, day counts and the
 * grouped map. MasteryMap walks the catalogue once, asks the model for each generator's numbers
 * and BandOf for its band, and CountMastered then sums up the finished map without going back to
 * the model. The text helpers stand on their own and are shared with other screens' logic, such as
 * the reasons given in daily practice. Nothing here changes the model.
 */
#include "learning/mastery.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "generators/catalogue.h"
#include "learning/local_day.h"
#include "platform/number_text.h"

namespace aptiquiz {

namespace {

// Pairs a catalogue category with its shown name. The category must match the catalogue's spelling
// exactly, or CategoryDisplayName falls back to the catalogue's own name.
struct DisplayName {
    std::string_view category;
    std::string_view shown;
};

// As the category screen names them.
constexpr DisplayName kDisplayNames[] = {
    {"Pattern", "Number patterns"},
    {"Age", "Ages"},
    {"Percentage", "Percentages"},
    {"Train", "Trains"},
    {"Boat and Stream", "Boats and streams"},
    {"Pipes and Cistern", "Pipes and cisterns"},
    {"Unitary Methods", "Unitary method"},
    {"Work and Time", "Work and time"},
    {"Ratio", "Ratio"},
    {"Interest", "Interest"},
    {"Profit and Loss", "Profit and loss"},
    {"Averages", "Averages"},
    {"Mixtures", "Mixtures"},
    {"Simplification", "Simplification"},
    {"Data Interpretation", "Data interpretation"},
};

}  // namespace

MasteryBand BandOf(const LearnerModel& model, int32_t generator) {
    // Attempts are tested first because the model predicts a chance for unmet generators too, and
    // a high one must not show as mastered. Both limits below are inclusive: exactly 0.90 is
    // mastered and exactly 0.75 is nearly.
    if (model.At(generator).attempts == 0) return MasteryBand::kNotSeen;
    const double predicted = model.PredictedSuccess(generator);
    if (predicted >= kMasteredSuccess) return MasteryBand::kMastered;
    if (predicted >= kNearlySuccess) return MasteryBand::kNearly;
    return MasteryBand::kLearning;
}

std::string_view BandName(MasteryBand band) {
    switch (band) {
        case MasteryBand::kNotSeen:
            return "not seen";
        case MasteryBand::kLearning:
            return "learning";
        case MasteryBand::kNearly:
            return "nearly";
        case MasteryBand::kMastered:
            return "mastered";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new band is left out of the switch.
    return "not seen";
}

std::string CategoryDisplayName(std::string_view category) {
    for (const DisplayName& name : kDisplayNames) {
        if (name.category == category) return std::string(name.shown);
    }
    return std::string(category);
}

// The place counts the category's entries up to and including this one, so the third "Age" entry
// becomes "Ages 3". An unknown number is shown bare. Adding an entry in the middle of a category
// renames those after it.
std::string GeneratorDisplayName(int32_t generator) {
    const CatalogueEntry* entry = FindGenerator(generator);
    if (entry == nullptr) return IntText(generator);
    int32_t place = 0;
    for (const CatalogueEntry& other : Catalogue()) {
        if (other.category == entry->category) ++place;
        if (other.number == generator) break;
    }
    return CategoryDisplayName(entry->category) + " " + IntText(place);
}

std::string LastSeenText(int64_t lastSeen, const LocalClock& clock) {
    if (lastSeen == 0) return "\u2014";
    // Counts calendar days, not spans of 24 hours: a question answered at 23:50 reads "1 day ago"
    // twenty minutes later. A time after today gives a negative count and reads as today.
    const int64_t days = Today(clock) - LocalDayOf(lastSeen, clock);
    if (days <= 0) return "today";
    // The cap comes before the cast, so the count always fits the 32 bits IntText is given here.
    const auto shown = static_cast<int32_t>(std::min<int64_t>(days, INT32_MAX));
    return IntText(shown) + (days == 1 ? " day ago" : " days ago");
}

std::string ChanceText(double chance) {
    return FixedText(100.0 * chance, 0) + "%";
}

std::vector<MasteryGroup> MasteryMap(const LearnerModel& model) {
    std::vector<MasteryGroup> groups;
    for (const CatalogueEntry& entry : Catalogue()) {
        // Only the last group is compared, so a category's entries must stand together in the
        // catalogue. If they were split, the category would get two groups and its numbering would
        // restart, no longer agreeing with GeneratorDisplayName.
        if (groups.empty() || groups.back().category != entry.category) {
            groups.push_back(
                {std::string(entry.category), CategoryDisplayName(entry.category), {}});
        }
        // Taken after the push above, since growing the vector may move the groups and leave an
        // earlier reference dangling.
        MasteryGroup& group = groups.back();
        const GeneratorSkill& figures = model.At(entry.number);
        MasteryCell cell;
        cell.generator = entry.number;
        // The cell is not yet in the group, so the size plus one is its place counted from 1.
        cell.name = group.displayName + " " + IntText(static_cast<int32_t>(group.cells.size() + 1));
        cell.attempts = figures.attempts;
        cell.right = figures.right;
        cell.skill = model.Skill(entry.number);
        cell.difficulty = model.Difficulty(entry.number);
        cell.predicted = model.PredictedSuccess(entry.number);
        cell.lastSeen = figures.lastSeen;
        cell.band = BandOf(model, entry.number);
        group.cells.push_back(std::move(cell));
    }
    return groups;
}

// The total takes in each cell of the map, those not seen included.
MasteryCount CountMastered(const std::vector<MasteryGroup>& map) {
    MasteryCount count;
    for (const MasteryGroup& group : map) {
        for (const MasteryCell& cell : group.cells) {
            ++count.total;
            if (cell.band == MasteryBand::kMastered) ++count.mastered;
        }
    }
    return count;
}

}  // namespace aptiquiz
