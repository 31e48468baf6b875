#include "menus/choose_type.h"

#include "app/screens.h"
#include "generators/catalogue.h"
#include "menus/stage_range.h"
#include "quiz/question.h"
#include "store/stored_keys.h"

namespace aptiquiz {

ChooseType::ChooseType(ScreenContext& context)
    : services_(context.services), scheduler_(context.scheduler), sound_(context.services) {
    context.actions.AddWithText("ChooseQuestionType",
                                [this](const std::string& name) { ChooseQuestionType(name); });
    context.actions.Add("BacktoMainMenu", [this] { BacktoMainMenu(); });
}

void ChooseType::Start() {
    UnlockKey(0).Write(services_.store, 1);
    scheduler_.EveryFrame([this] { CheckBackKey(); });
}

bool ChooseType::IsOpen(const Category& category) const {
    return Question::score >= kOpenAllScore ||
           UnlockKey(category.unlockIndex).Read(services_.store) == 1;
}

void ChooseType::ChooseQuestionType(const std::string& name) {
    const Category* chosen = nullptr;
    for (const Category& category : Categories()) {
        if (category.name == name && IsOpen(category)) {
            chosen = &category;
            break;
        }
    }
    if (chosen == nullptr) return;
    sound_.ButtonClick();
    WriteGeneratorRange(services_.store, GeneratorRange{chosen->min, chosen->max});
    UnlockKey(chosen->unlockIndex).Write(services_.store, 1);
    Question::score = 0;
    services_.navigator.SwitchScreen(std::string(kQuizScreen));
}

void ChooseType::BacktoMainMenu() {
    sound_.ButtonClick();
    services_.navigator.SwitchScreen(std::string(kMainScreen));
}

void ChooseType::CheckBackKey() {
    if (!services_.input.BackReleasedThisFrame()) return;
    services_.navigator.SwitchScreen(std::string(kMainScreen));
    services_.toast.Show("Back to main menu", 1.0);
}

}  // namespace aptiquiz
