#pragma once
// The category screen's controller. A category is entered when it is open:
// for good once entered (its unlock key holds 1; Pattern always is), or for
// now while the stage score is 80 or more, which lets one stage at 80 or
// more open exactly one further category. Entering stores the category's
// generator range, opens it for good, resets the stage score and opens the
// quiz. A locked category does nothing at all.
//
// Actions: ChooseQuestionType TEXT (the category button's string),
// BacktoMainMenu.

#include <cstdint>
#include <string>

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

struct Category;

class CategoryChooser {
public:
    static constexpr int32_t kOpenAllScore = 80;
    static constexpr const char* kLockedToast = "Score 80 or more in a stage to open this category";
    static constexpr double kLockedToastSeconds = 2.0;

    explicit CategoryChooser(ScreenContext& context);
    void Start();

    void Choose(const std::string& name);
    void BackToMainMenu();

private:
    bool IsOpen(const Category& category) const;
    void CheckBackKey();

    Services& services_;
    Session& session_;
    Scheduler& scheduler_;
    SoundEffects sound_;
};

}  // namespace aptiquiz
