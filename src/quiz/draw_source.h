#pragma once
// Where the quiz draws each question's generator from, by the kind of stage
// the session holds: a category stage from the stored "min" and "max" (as
// they are, read raw); a mixed stage from the range of a category picked at
// random among the open ones, afresh for every question; a focus stage from
// one generator picked by weight among the session's focus generators. A
// mixed stage with no open category, or a focus stage with nothing to pick,
// draws as a category stage does.

#include <cstdint>
#include <vector>

#include "generators/catalogue.h"
#include "platform/random.h"
#include "platform/session.h"
#include "platform/settings_store.h"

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

// The source of the next question. A mixed or focus stage makes its pick
// with one draw from `random`; a category stage draws nothing.
DrawSource NextDrawSource(const Session& session, const SettingsStore& store, Random& random);

}  // namespace aptiquiz
