#include "app/screens.h"

namespace aptiquiz {

// Not built yet: the app reports the screen as not available.
bool BuildQuizScreen(Screen&) { return false; }
std::vector<FieldRequirement> QuizScreenFields() { return {}; }

}  // namespace aptiquiz
