#pragma once
// Where a stage draws each question's generator from, by its plan: a stored
// range stage from the stored "min" and "max" (as they are, read raw); a
// mixed stage from the range of a category picked at random among the open
// ones, afresh for every question; a focus stage from one generator picked by
// weight among the plan's focus generators; a fixed plan from its own list. A
// mixed stage with no open category, a focus stage with nothing to pick, or a
// fixed list that has run out draws as a stored range stage does.

#include <cstdint>
#include <vector>

#include "generators/catalogue.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

struct DrawSource {
    // The generator number is drawn in [min, max) unless `generator` names one.
    int32_t min = 0;
    int32_t max = 0;
    int32_t generator = 0;  // 0: draw from the range
};

// The categories entered for good (their unlock key holds 1), in catalogue
// order. A category open only for now, by a stage score of 80 or more, is
// not among them: that score opens one more category, not all of them.
std::vector<const Category*> OpenCategories(const SettingsStore& store);

// The source of question `index` (0-based) of the stage. A mixed or focus
// stage makes its pick with one draw from `random`; the others draw nothing.
DrawSource NextDrawSource(const StagePlan& plan, int32_t index, const SettingsStore& store,
                          Random& random);

}  // namespace aptiquiz
