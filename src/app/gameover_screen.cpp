#include "app/screens.h"

namespace aptiquiz {

// Not built yet: the app reports the screen as not available.
bool BuildGameOverScreen(Screen&) { return false; }
std::vector<FieldRequirement> GameOverScreenFields() { return {}; }

}  // namespace aptiquiz
