#include "quiz/draw_source.h"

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

DrawSource NextDrawSource(const Session& session, const SettingsStore& store, Random& random) {
    const DrawSource stored{keys::kMin.Read(store), keys::kMax.Read(store), 0};
    switch (session.stageKind) {
        case Session::StageKind::kCategory:
            return stored;
        case Session::StageKind::kMixed: {
            const Category* picked = DrawOpenCategory(OpenCategories(store), random);
            return picked != nullptr ? DrawSource{picked->min, picked->max, 0} : stored;
        }
        case Session::StageKind::kFocus: {
            const int32_t generator = DrawWeightedGenerator(session.focusGenerators, random);
            return generator != 0 ? DrawSource{0, 0, generator} : stored;
        }
    }
    return stored;
}

}  // namespace aptiquiz
