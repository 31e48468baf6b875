/*
 * Builds the plan of a paper from a blueprint and a seed, and tells which categories a paper may
 * draw from. BuildPaper walks the blueprint's sections, lets PickItem append a generator number
 * for each question to one flat list, and measures each section by how much that list grew.
 * Category sets travel as pointers into the catalogue, or as a bit mask when a paper in progress
 * is kept.
 */
#include "stage/paper.h"

#include <algorithm>

#include "platform/random.h"
#include "stage/draw_source.h"

namespace aptiquiz {

namespace {

// The picks use their own stream, apart from the questions' draws.
constexpr uint32_t kPickStream = 0x5bd1e995u;

bool IsOpen(std::span<const Category* const> open, const std::string& name) {
    return std::any_of(open.begin(), open.end(), [&](const Category* category) {
        return category->name == name || category->shownName == name;
    });
}

// The generators of one mix item: one draw for the category among the open
// ones listed, then one for its generator; or one among the listed numbers.
void PickItem(const MixItem& item, std::span<const Category* const> open, Random& random,
              std::vector<int32_t>& fixed) {
    // A category named twice in the item is listed twice and so has twice the chance. The number
    // and order of draws decide the later picks, so changing either gives a different paper for
    // the same seed.
    std::vector<const Category*> listed;
    for (const std::string& name : item.categories) {
        if (IsOpen(open, name)) listed.push_back(FindCategory(name));
    }
    // The item names categories but none is open: it adds no question and takes no draw.
    if (!item.categories.empty() && listed.empty()) return;
    for (int32_t n = 0; n < item.count; ++n) {
        if (item.categories.empty()) {
            const int32_t at = random.Range(0, static_cast<int32_t>(item.generators.size()));
            fixed.push_back(item.generators[static_cast<size_t>(at)]);
            continue;
        }
        const int32_t at = random.Range(0, static_cast<int32_t>(listed.size()));
        const Category* category = listed[static_cast<size_t>(at)];
        fixed.push_back(random.Range(category->min, category->max));
    }
}

}  // namespace

Paper BuildPaper(const Blueprint& blueprint, uint32_t seed, std::span<const Category* const> open) {
    Paper paper;
    paper.blueprintId = blueprint.id;
    paper.name = blueprint.name;
    paper.seed = seed;
    StagePlan& plan = paper.plan;
    plan.drawing = StageDrawing::kFixed;
    plan.clock = StageClock::kPerSection;
    plan.scoring = StageScoring::kMarks;
    plan.navigation = StageNavigation::kFreeInSection;
    // Otherwise Stage::Begin would take the section clocks away when the stored practice setting
    // is 1.
    plan.practiceFromStore = false;
    plan.seed = seed;
    MersenneRandom random(seed ^ kPickStream);
    for (const BlueprintSection& section : blueprint.sections) {
        const size_t before = plan.fixed.size();
        int32_t blueprintQuestions = 0;
        for (const MixItem& item : section.mix) {
            blueprintQuestions += item.count;
            PickItem(item, open, random, plan.fixed);
        }
        // Counted before the empty section is skipped, so a dropped section still adds to the
        // blueprint's total but not to the paper's questions or time.
        paper.blueprintQuestions += blueprintQuestions;
        const auto questions = static_cast<int32_t>(plan.fixed.size() - before);
        if (questions == 0) continue;
        paper.sections.push_back({section.name, questions, blueprintQuestions, section.seconds,
                                  section.marks, section.lock, section.cutoff});
        StageSection staged;
        staged.name = section.name;
        staged.questions = questions;
        staged.seconds = section.seconds;
        staged.marks = section.marks;
        staged.submitEarly = section.lock == SectionLock::kOnSubmit;
        plan.sections.push_back(std::move(staged));
        paper.seconds += section.seconds;
    }
    paper.questions = static_cast<int32_t>(plan.fixed.size());
    plan.questions = paper.questions;
    return paper;
}

std::vector<const Category*> PaperCategories(const SettingsStore& store) {
    std::vector<const Category*> open = OpenCategories(store);
    const Category* pattern = FindCategory("Pattern");
    // Looking at the front alone relies on Pattern coming first in the catalogue, whose order
    // OpenCategories keeps.
    if (pattern != nullptr && (open.empty() || open.front() != pattern)) {
        open.insert(open.begin(), pattern);
    }
    return open;
}

std::vector<const Category*> AllCategories() {
    std::vector<const Category*> all;
    for (const Category& category : Categories()) all.push_back(&category);
    return all;
}

// Bits follow catalogue positions: the first and third categories open give 1 + 4 = 5. A kept
// paper stores this mask, so reordering the catalogue would change which categories it resumes
// with. Positions from 32 on have no bit.
uint32_t CategoryMask(std::span<const Category* const> open) {
    uint32_t mask = 0;
    const std::span<const Category> all = Categories();
    for (size_t i = 0; i < all.size() && i < 32; ++i) {
        if (IsOpen(open, std::string(all[i].name))) mask |= 1u << i;
    }
    return mask;
}

std::vector<const Category*> CategoriesOfMask(uint32_t mask) {
    std::vector<const Category*> open;
    const std::span<const Category> all = Categories();
    for (size_t i = 0; i < all.size() && i < 32; ++i) {
        if ((mask & (1u << i)) != 0) open.push_back(&all[i]);
    }
    return open;
}

}  // namespace aptiquiz
