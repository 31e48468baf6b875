// The Progress screen "Progress": the figures per category, the chart of the
// last stages with its table, the day streak, and the fields its layout must
// provide.

#include "app/screen_builders.h"
#include "menus/back_to_main_menu.h"
#include "menus/progress_screen.h"

namespace aptiquiz {

bool BuildProgressScreen(Screen& screen) {
    screen.Add<ProgressScreen>();
    screen.Add<BackToMainMenu>();
    return true;
}

std::vector<FieldRequirement> ProgressScreenFields() {
    return {
        {"progressTable", FieldKind::kTable},     {"stageChart", FieldKind::kChart},
        {"stageTable", FieldKind::kTable},        {"chartTitle", FieldKind::kLabel},
        {"streakText", FieldKind::kLabel},        {"progressEmpty", FieldKind::kElement},
        {"mockAttemptsTable", FieldKind::kTable}, {"mockAttemptsBox", FieldKind::kElement},
    };
}

}  // namespace aptiquiz
