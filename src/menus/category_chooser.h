#pragma once
// The category screen's controller. A category is entered when it is open:
// for good once entered (its unlock key holds 1; Pattern always is), or for
// now while the stage score is 80 or more, which lets one stage at 80 or
// more open exactly one further category. Entering stores the category's
// generator range, opens it for good, resets the stage score and opens the
// quiz as a category stage. A locked category tells the player how it opens.
//
// The "Mixed" tile opens once two categories are open for good (entered; a
// stage score of 80 or more opens one more category, not the tile) and
// starts a mixed stage: each question from a random open category. Closed,
// it tells the player how it opens.
//
// Actions: ChooseQuestionType TEXT (the category button's string, or
// "Mixed"). The way back is BackToMainMenu's.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

struct Category;

class CategoryChooser {
public:
    static constexpr int32_t kOpenAllScore = 80;
    static constexpr const char* kLockedToast = "Score 80 or more in a stage to open this category";
    static constexpr double kLockedToastSeconds = 2.0;
    static constexpr const char* kMixedTile = "Mixed";
    static constexpr int32_t kMixedOpenCategories = 2;
    static constexpr const char* kMixedLockedToast = "Open two categories to play Mixed";

    // Categories entered for good: their unlock key holds 1.
    static int32_t OpenForGoodCount(const SettingsStore& store);
    static bool MixedIsOpen(const SettingsStore& store);

    static constexpr const char* kChoosePrompt = "Choose a category to open";
    static constexpr const char* kScoreToOpen =
        "Score 80 or more in a stage to open one more category.";

    // Whether the stage score lets one more category open now, and one is
    // still locked to use it on.
    static bool UnlockPending(const SettingsStore& store, const Session& session);

    explicit CategoryChooser(ScreenContext& context);
    void Start();

    void Choose(const std::string& name);
    // The question asked before an open category spends a pending unlock.
    void GiveUpUnlock();
    void KeepUnlock();

private:
    bool IsOpen(const Category& category) const;
    void ChooseMixed();
    // True when the choice waits for the player's answer first.
    bool AskBeforeSpendingUnlock(const std::string& name, std::string_view shownName);

    Services& services_;
    Session& session_;
    SoundEffects sound_;
    Label& prompt_;
    Element& giveUpPanel_;
    Label& giveUpText_;
    std::string awaitingChoice_;  // the open category asked about
    bool confirmed_ = false;
};

}  // namespace aptiquiz
