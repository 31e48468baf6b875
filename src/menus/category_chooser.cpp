#include "menus/category_chooser.h"
#include "stage/stage_plan.h"

#include "generators/catalogue.h"
#include "menus/stage_range.h"
#include "platform/screen_names.h"
#include "store/stored_keys.h"

namespace aptiquiz {

CategoryChooser::CategoryChooser(ScreenContext& context)
    : services_(context.services),
      session_(context.session),
      sound_(context.services),
      prompt_(context.layout.label("unlockPrompt")),
      giveUpPanel_(context.layout.element("GiveUpUnlockPanel")),
      giveUpText_(context.layout.label("giveUpUnlockText")) {
    context.actions.AddWithText("ChooseQuestionType",
                                [this](const std::string& name) { Choose(name); });
    context.actions.Add("GiveUpUnlock", [this] { GiveUpUnlock(); });
    context.actions.Add("KeepUnlock", [this] { KeepUnlock(); });
}

void CategoryChooser::Start() {
    UnlockKey(0).Write(services_.store, 1);
    giveUpPanel_.SetActive(false);
    prompt_.SetText(UnlockPending(services_.store, session_) ? kChoosePrompt : kScoreToOpen);
}

bool CategoryChooser::UnlockPending(const SettingsStore& store, const Session& session) {
    if (session.stageScore < kOpenAllScore) return false;
    return OpenForGoodCount(store) < static_cast<int32_t>(Categories().size());
}

bool CategoryChooser::AskBeforeSpendingUnlock(const std::string& name, std::string_view shownName) {
    if (!UnlockPending(services_.store, session_) || confirmed_) return false;
    awaitingChoice_ = name;
    giveUpText_.SetText("Play " + std::string(shownName) + " and give up opening a new category?");
    giveUpPanel_.SetActive(true);
    return true;
}

void CategoryChooser::GiveUpUnlock() {
    if (awaitingChoice_.empty()) return;
    giveUpPanel_.SetActive(false);
    const std::string name = awaitingChoice_;
    awaitingChoice_.clear();
    confirmed_ = true;  // asked and answered: this time it is entered
    Choose(name);
    confirmed_ = false;
}

void CategoryChooser::KeepUnlock() {
    awaitingChoice_.clear();
    giveUpPanel_.SetActive(false);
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
    // A mixed stage resets the stage score too: a pending unlock would go.
    if (AskBeforeSpendingUnlock(kMixedTile, kMixedTile)) return;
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
    // An open category entered while an unlock is pending would spend it
    // without a word: the player is asked first.
    const bool openForGood = UnlockKey(chosen->unlockIndex).Read(services_.store) == 1;
    if (openForGood && AskBeforeSpendingUnlock(name, DisplayNameOf(chosen->name))) return;
    sound_.ButtonClick();
    WriteGeneratorRange(services_.store, GeneratorRange{chosen->min, chosen->max});
    UnlockKey(chosen->unlockIndex).Write(services_.store, 1);
    PlanNextStage(session_, CategoryStagePlan());
    session_.stageScore = 0;
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

}  // namespace aptiquiz
