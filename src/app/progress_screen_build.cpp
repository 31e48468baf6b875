// The Progress screen "Progress": the figures per category, the chart of the
// last stages with its table, the day streak, and the fields its layout must
// provide.

#include "app/screen_builders.h"
#include "menus/back_to_main_menu.h"
#include "menus/mastery_panel.h"
#include "menus/progress_screen.h"

namespace aptiquiz {

bool BuildProgressScreen(Screen& screen) {
    screen.Add<ProgressScreen>();
    screen.Add<MasteryPanel>();
    screen.Add<BackToMainMenu>();
    return true;
}

std::vector<FieldRequirement> ProgressScreenFields() {
    return {
        {"progressTable", FieldKind::kTable},
        {"stageChart", FieldKind::kChart},
        {"stageTable", FieldKind::kTable},
        {"chartTitle", FieldKind::kLabel},
        {"chartPills", FieldKind::kTable},
        {"chartEmpty", FieldKind::kElement},
        {"streakText", FieldKind::kLabel},
        {"progressEmpty", FieldKind::kElement},
        // The mastery map (menus/mastery_panel.h).
        {"masterySection", FieldKind::kElement},
        {"masterySummary", FieldKind::kLabel},
        {"masteryMap", FieldKind::kTable},
        {"masteryTable", FieldKind::kTable},
        {"masteryDetail", FieldKind::kElement},
        {"masteryDetailTitle", FieldKind::kLabel},
        {"masteryDetailText", FieldKind::kLabel},
        {"practiseThisButton", FieldKind::kButton},
        // The finished mock papers.
        {"mockAttemptsTable", FieldKind::kTable},
        {"mockAttemptsBox", FieldKind::kElement},
    };
}

}  // namespace aptiquiz
