#pragma once
// A paper: a blueprint plus a seed, as the stage plays it. The same
// blueprint, seed and open categories give the same questions on every
// build: the generator of each question is picked, and each question then
// prepared, from Mersenne draws seeded by the paper's seed alone.
//
// Categories still locked are left out of the mix and the counts shrink; a
// section left with no question is left out of the paper.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "platform/settings_store.h"
#include "stage/blueprint.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

struct PaperSection {
    std::string name;
    int32_t questions = 0;
    int32_t blueprintQuestions = 0;  // before locked categories were left out
    int32_t seconds = 0;
    MarkScheme marks;
    SectionLock lock = SectionLock::kOnSubmit;
    std::optional<int32_t> cutoff;
};

struct Paper {
    std::string blueprintId;
    std::string name;
    uint32_t seed = 0;
    std::vector<PaperSection> sections;  // those with questions
    int32_t questions = 0;
    int32_t blueprintQuestions = 0;
    int32_t seconds = 0;
    StagePlan plan;  // fixed generators, a clock per section, marks, free order
};

// The paper of `blueprint` and `seed` with only the `open` categories.
Paper BuildPaper(const Blueprint& blueprint, uint32_t seed, std::span<const Category* const> open);

// The categories a player's paper draws from: those entered for good, and
// Pattern, which is open from the start (the category screen marks it open
// whenever it opens, a player who never went there included).
std::vector<const Category*> PaperCategories(const SettingsStore& store);

// Every category, for a paper printed or played with all of them open.
std::vector<const Category*> AllCategories();

// The open categories as bits (bit i: the i-th category of the catalogue),
// as a paper in progress keeps them, and back.
uint32_t CategoryMask(std::span<const Category* const> open);
std::vector<const Category*> CategoriesOfMask(uint32_t mask);

}  // namespace aptiquiz
