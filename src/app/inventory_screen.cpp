#include "app/screens.h"

namespace aptiquiz {

// Not built yet: the app reports the screen as not available.
bool BuildInventoryScreen(Screen&) { return false; }
std::vector<FieldRequirement> InventoryScreenFields() { return {}; }

}  // namespace aptiquiz
