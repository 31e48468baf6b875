/*
 * Decides where a stage's next question comes from: a range of min to max, or one generator when
 * the third field is not 0. Mixed and focus stages consume random draws here, while stored-range
 * and fixed stages leave `random` untouched.
 */
#include "stage/draw_source.h"

#include "generators/stage_draws.h"
#include "store/stored_keys.h"

namespace aptiquiz {

std::vector<const Category*> OpenCategories(const SettingsStore& store) {
    std::vector<const Category*> open;
    for (const Category& category : Categories()) {
        if (UnlockKey(category.unlockIndex).Read(store) == 1) open.push_back(&category);
    }
    return open;
}

DrawSource NextDrawSource(const StagePlan& plan, int32_t index, const SettingsStore& store,
                          Random& random) {
    // The fallback for every plan that yields nothing, such as a mixed stage with no open category
    // or an index beyond the fixed list.
    const DrawSource stored{keys::kMin.Read(store), keys::kMax.Read(store), 0};
    switch (plan.drawing) {
        case StageDrawing::kStoredRange:
            return stored;
        case StageDrawing::kMixed: {
            const Category* picked = DrawOpenCategory(OpenCategories(store), random);
            return picked != nullptr ? DrawSource{picked->min, picked->max, 0} : stored;
        }
        case StageDrawing::kFocus: {
            // A draw of 0 means that no generator was chosen.
            const int32_t generator = DrawWeightedGenerator(plan.focus, random);
            return generator != 0 ? DrawSource{0, 0, generator} : stored;
        }
        case StageDrawing::kFixed: {
            const auto at = static_cast<size_t>(index);
            return index >= 0 && at < plan.fixed.size() ? DrawSource{0, 0, plan.fixed[at]} : stored;
        }
    }
    return stored;
}

}  // namespace aptiquiz
