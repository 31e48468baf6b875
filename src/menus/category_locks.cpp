#include "menus/category_locks.h"

#include <algorithm>
#include <string>

#include "generators/catalogue.h"
#include "menus/category_chooser.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "store/stored_keys.h"

namespace aptiquiz {

namespace {
// A picture is known by its name, the last part of its resource path.
bool ShowsUnlockedPicture(const Image& image) {
    const std::string path = image.Picture();
    const size_t slash = path.find_last_of('/');
    return path.substr(slash == std::string::npos ? 0 : slash + 1) == "Unlock";
}
}  // namespace

CategoryLocks::CategoryLocks(ScreenContext& context)
    : lockImages(context.layout.images("Unlocks")),
      mixedLock(context.layout.element("mixedLock")),
      services_(context.services),
      session_(context.session) {
    context.actions.Add("LevelIncrease", [this] { CountUnlocked(); });
}

void CategoryLocks::Start() {
    const size_t entries = std::min(lockImages.size(), static_cast<size_t>(kRowEntries));
    for (size_t i = 0; i < entries; ++i) {
        if (UnlockKey(static_cast<int>(i) + 1).Read(services_.store) == 1)
            lockImages[i]->SetPicture(kUnlockedPicture);
    }
    ShowStates();
    mixedLock.SetActive(!CategoryChooser::MixedIsOpen(services_.store));
    CountUnlocked();
}

void CategoryLocks::ShowStates() {
    const bool unlockAvailable = session_.stageScore >= CategoryChooser::kOpenAllScore;
    for (const Category& category : Categories()) {
        // Entry i mirrors "unlock" + (i + 1); Pattern has no entry.
        const size_t entry = static_cast<size_t>(category.unlockIndex - 1);
        if (category.unlockIndex < 1 || entry >= lockImages.size()) continue;
        const bool openForGood = UnlockKey(category.unlockIndex).Read(services_.store) == 1;
        const bool openable = unlockAvailable && !openForGood;
        lockImages[entry]->SetState(openable ? kOpenableState : "");
        lockImages[entry]->SetAccessibleName(openForGood ? kOpenName
                                             : openable  ? kOpenableName
                                                         : kLockedName);
    }
}

void CategoryLocks::CountUnlocked() {
    if (unlockedCount == 100) return;
    for (const Image* entry : lockImages) {
        if (!ShowsUnlockedPicture(*entry)) continue;
        unlockedCount = CheckedAdd(unlockedCount, 1).value_or(unlockedCount);
        if (services_.log.Listening()) services_.log.Write("Level is " + IntText(unlockedCount));
    }
}

}  // namespace aptiquiz
