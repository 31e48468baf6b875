/*
 * Builds the day's practice in two passes and turns it into a stage. AddReviews takes due mistakes
 * from the notebook first, then RankedCandidates orders the remaining choice by the learner model
 * and DailyPractice fills the free places from it. Both passes share one list of picks, and
 * CountOf reads that list to hold the limit per generator, so reviews have to be added before the
 * filling starts. Nothing is drawn at random: the result follows from the records, the model, the
 * open categories and the clock's day.
 */
#include "learning/daily_practice.h"

#include <algorithm>
#include <cmath>

#include "learning/local_day.h"
#include "learning/mastery.h"
#include "learning/mistake_notebook.h"
#include "platform/number_text.h"

namespace aptiquiz {

namespace {

// A number can be unknown to the catalogue, or listed there without a generate function; either
// way no question can be made. Old records may still name such a generator, so reviews are checked
// here.
bool Runnable(int32_t generator) {
    const CatalogueEntry* entry = FindGenerator(generator);
    return entry != nullptr && entry->generate != nullptr;
}

// A day count of zero or below reads as today, which covers a mistake dated after today. The cap
// at 9999 is applied before the cast, so a huge gap cannot overflow 32 bits.
std::string MissedText(int64_t daysAgo) {
    if (daysAgo <= 0) return "Review: missed today";
    const std::string unit = daysAgo == 1 ? " day ago" : " days ago";
    return "Review: missed " + IntText(static_cast<int32_t>(std::min<int64_t>(daysAgo, 9999))) +
           unit;
}

int32_t CountOf(const std::vector<PracticePick>& picks, int32_t generator) {
    return static_cast<int32_t>(std::count_if(
        picks.begin(), picks.end(),
        [generator](const PracticePick& pick) { return pick.generator == generator; }));
}

void AddReviews(const RecordsView& newestFirst, const LocalClock& clock,
                std::vector<PracticePick>& picks) {
    const int64_t today = Today(clock);
    int32_t reviews = 0;
    for (const NotebookEntry& entry : MistakeNotebook(newestFirst, clock)) {
        // MistakeNotebook puts the due entries first, so the first one not due ends the walk. If
        // that order changed, this break would drop due reviews.
        if (reviews == kDailyReviews || !IsDue(entry, today)) break;
        const int32_t generator = entry.mistake->generator;
        // The notebook holds an entry per mistake, so a generator missed twice can turn up twice.
        // The entry that sorts first wins, and skipped ones do not use up a review place.
        if (!Runnable(generator) || CountOf(picks, generator) > 0) continue;
        picks.push_back({generator, MissedText(today - entry.missedDay)});
        ++reviews;
    }
}

struct Candidate {
    int32_t generator = 0;
    int64_t step = 0;  // distance from the target, in kTargetStep steps
    int64_t lastSeen = 0;
};

std::vector<Candidate> RankedCandidates(const LearnerModel& model,
                                        std::span<const Category* const> open) {
    std::vector<Candidate> candidates;
    for (const CatalogueEntry& entry : Catalogue()) {
        if (entry.generate == nullptr) continue;
        const bool inOpen = std::any_of(open.begin(), open.end(), [&entry](const Category* c) {
            return entry.number >= c->min && entry.number < c->max;
        });
        if (!inOpen) continue;
        const double distance = std::fabs(model.Edge(entry.number) - kTargetEdge);
        // A hair over a whole step (floating noise) stays in the step below.
        const auto step = static_cast<int64_t>(std::floor(distance / kTargetStep + 1e-9));
        candidates.push_back({entry.number, step, model.At(entry.number).lastSeen});
    }
    // A lastSeen of 0 means never seen and so sorts first within a step. The generator number
    // settles the remaining ties; without it std::sort could order equals either way and the picks
    // might differ between runs.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.step != b.step) return a.step < b.step;
        if (a.lastSeen != b.lastSeen) return a.lastSeen < b.lastSeen;
        return a.generator < b.generator;
    });
    return candidates;
}

}  // namespace

std::vector<PracticePick> DailyPractice(const RecordsView& newestFirst, const LearnerModel& model,
                                        std::span<const Category* const> open,
                                        const LocalClock& clock) {
    std::vector<PracticePick> picks;
    AddReviews(newestFirst, clock, picks);
    // The first category is open from the start, whatever the store says
    // (the category screen marks it open whenever it opens).
    std::vector<const Category*> reach(open.begin(), open.end());
    // Categories are matched by address, so the pointers in `open` should point at the entries of
    // Categories() itself.
    if (!Categories().empty() &&
        std::find(reach.begin(), reach.end(), &Categories().front()) == reach.end()) {
        reach.insert(reach.begin(), &Categories().front());
    }
    // Up to two questions of each candidate in rank order, a review's
    // generator counting what it has; then asked as first questions of
    // each, then second ones, so two of a kind are not back to back.
    struct Chosen {
        int32_t generator = 0;
        int32_t copies = 0;
    };
    std::vector<Chosen> chosen;
    int32_t room = kDailyQuestions - static_cast<int32_t>(picks.size());
    for (const Candidate& candidate : RankedCandidates(model, reach)) {
        if (room <= 0) break;
        // With four reviews there is room for six. If the two best candidates were both reviewed,
        // they get one copy each and the next two get two each: 1 + 1 + 2 + 2 = 6. The room also
        // caps the last candidate, which may get one copy instead of two.
        const int32_t copies =
            std::min(kDailyPerGenerator - CountOf(picks, candidate.generator), room);
        if (copies <= 0) continue;
        chosen.push_back({candidate.generator, copies});
        room -= copies;
    }
    // If the candidates run out early, the list simply ends up shorter than kDailyQuestions.
    for (int32_t round = 1; round <= kDailyPerGenerator; ++round) {
        for (const Chosen& pick : chosen) {
            if (pick.copies < round) continue;
            const CatalogueEntry* entry = FindGenerator(pick.generator);
            picks.push_back(
                {pick.generator, "Next step in " + CategoryDisplayName(entry->category)});
        }
    }
    return picks;
}

// The fixed generators and the reasons run in parallel: the same index in both belongs to the same
// question, and the question count equals their length.
StagePlan DailyPracticePlan(const std::vector<PracticePick>& picks) {
    StagePlan plan;
    plan.drawing = StageDrawing::kFixed;
    plan.questions = static_cast<int32_t>(picks.size());
    for (const PracticePick& pick : picks) {
        plan.fixed.push_back(pick.generator);
        plan.reasons.push_back(pick.reason);
    }
    return plan;
}

}  // namespace aptiquiz
