// The result screen "GameOver": the count-up, the celebration or the
// game-over panel, play again, the categories and sharing, and the fields
// its layout must provide.

#include "app/screen_builders.h"
#include "menus/result_screen.h"

namespace aptiquiz {

bool BuildGameOverScreen(Screen& screen) {
    screen.Add<ResultScreen>();
    return true;
}

std::vector<FieldRequirement> GameOverScreenFields() {
    std::vector<FieldRequirement> fields;
    for (const char* label :
         {"starText", "scoreText", "scoreTextCongratulation", "coinTxt", "YourScoreTxt",
          "stageRight", "stageStars", "unlockNote", "rightText", "rightTextCongratulation"}) {
        fields.push_back({label, FieldKind::kLabel});
    }
    fields.push_back({"Congratulation", FieldKind::kElement});
    fields.push_back({"Gameover", FieldKind::kElement});
    fields.push_back({"sunbrust", FieldKind::kTransform});
    return fields;
}

}  // namespace aptiquiz
