#include "menus/category_chooser.h"
#include "stage/stage_plan.h"

#include "generators/catalogue.h"
#include "menus/stage_range.h"
#include "platform/screen_names.h"
#include "store/stored_keys.h"

namespace aptiquiz {

CategoryChooser::CategoryChooser(ScreenContext& context)
    : services_(context.services), session_(context.session), sound_(context.services) {
    context.actions.AddWithText("ChooseQuestionType",
                                [this](const std::string& name) { Choose(name); });
}

void CategoryChooser::Start() {
    UnlockKey(0).Write(services_.store, 1);
}

bool CategoryChooser::IsOpen(const Category& category) const {
    return session_.stageScore >= kOpenAllScore ||
           UnlockKey(category.unlockIndex).Read(services_.store) == 1;
}

int32_t CategoryChooser::OpenForGoodCount(const SettingsStore& store) {
    int32_t open = 0;
    for (const Category& category : Categories()) {
        if (UnlockKey(category.unlockIndex).Read(store) == 1) ++open;
    }
    return open;
}

bool CategoryChooser::MixedIsOpen(const SettingsStore& store) {
    return OpenForGoodCount(store) >= kMixedOpenCategories;
}

void CategoryChooser::ChooseMixed() {
    if (!MixedIsOpen(services_.store)) {
        services_.toast.Show(kMixedLockedToast, kLockedToastSeconds);
        return;
    }
    sound_.ButtonClick();
    PlanNextStage(session_, MixedStagePlan());
    session_.stageScore = 0;
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

void CategoryChooser::Choose(const std::string& name) {
    if (name == kMixedTile) {
        ChooseMixed();
        return;
    }
    const Category* chosen = nullptr;
    bool locked = false;
    for (const Category& category : Categories()) {
        if (category.name != name) continue;
        if (IsOpen(category)) {
            chosen = &category;
            break;
        }
        locked = true;
    }
    if (chosen == nullptr) {
        // A locked category tells the player how it opens; an unknown name
        // does nothing.
        if (locked) services_.toast.Show(kLockedToast, kLockedToastSeconds);
        return;
    }
    sound_.ButtonClick();
    WriteGeneratorRange(services_.store, GeneratorRange{chosen->min, chosen->max});
    UnlockKey(chosen->unlockIndex).Write(services_.store, 1);
    PlanNextStage(session_, CategoryStagePlan());
    session_.stageScore = 0;
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

}  // namespace aptiquiz
