// The Review screen "Review": the questions got wrong with their solutions,
// "Practise these", and the fields its layout must provide.

#include "app/screen_builders.h"
#include "menus/back_to_main_menu.h"
#include "menus/review_screen.h"

namespace aptiquiz {

bool BuildReviewScreen(Screen& screen) {
    screen.Add<ReviewScreen>();
    screen.Add<BackToMainMenu>();
    return true;
}

std::vector<FieldRequirement> ReviewScreenFields() {
    return {
        {"reviewList", FieldKind::kTable},
        {"reviewEmpty", FieldKind::kElement},
        {"practiseButton", FieldKind::kButton},
    };
}

}  // namespace aptiquiz
