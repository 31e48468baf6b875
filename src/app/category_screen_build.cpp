// The category screen "Inventory": the categories with their locks and the
// Mixed tile, and the fields its layout must provide.

#include "app/screen_builders.h"
#include "menus/back_to_main_menu.h"
#include "menus/category_chooser.h"
#include "menus/category_locks.h"

namespace aptiquiz {

bool BuildInventoryScreen(Screen& screen) {
    screen.Add<CategoryChooser>();
    screen.Add<BackToMainMenu>();
    screen.Add<CategoryLocks>();
    return true;
}

std::vector<FieldRequirement> InventoryScreenFields() {
    // One lock picture for each category after Pattern, in the order of
    // their unlock keys: Age to Ratio at least; a longer row goes on with the
    // two entries no category writes, then Interest to Data Interpretation.
    return {{"Unlocks", FieldKind::kImage, 8},
            {"mixedLock", FieldKind::kElement},
            {"unlockPrompt", FieldKind::kLabel},
            {"GiveUpUnlockPanel", FieldKind::kElement},
            {"giveUpUnlockText", FieldKind::kLabel}};
}

}  // namespace aptiquiz
