// The category screen "Inventory": the nine categories with their locks,
// and the fields its layout must provide.

#include "app/screens.h"
#include "menus/choose_type.h"
#include "menus/unlock.h"

namespace aptiquiz {

bool BuildInventoryScreen(Screen& screen) {
    screen.Add<ChooseType>();
    screen.Add<Unlock>();
    return true;
}

std::vector<FieldRequirement> InventoryScreenFields() {
    // One lock picture for each category after Pattern.
    return {{"Unlocks", FieldKind::kImage, 8}};
}

}  // namespace aptiquiz
