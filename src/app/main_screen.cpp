#include "app/screens.h"

namespace aptiquiz {

// Not built yet: the app reports the screen as not available.
bool BuildMainScreen(Screen&) { return false; }
std::vector<FieldRequirement> MainScreenFields() { return {}; }

}  // namespace aptiquiz
