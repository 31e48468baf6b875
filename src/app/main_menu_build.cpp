// The main menu "Main": Play, the categories, Progress and Review, the coin
// bonus, the back key's double press to quit, the timed gift and the sound,
// vibration and practice switches, and the fields its layout must provide.

#include "app/screen_builders.h"
#include "menus/back_to_quit.h"
#include "menus/daily_practice_tile.h"
#include "menus/main_menu.h"
#include "rewards/daily_gift.h"
#include "rewards/sound_switches.h"

namespace aptiquiz {

namespace {
// For front ends whose elements start shown: the gift's celebration is closed.
void ShowStartingPanels(Layout& layout) {
    layout.element("giftBlackScreen").SetActive(false);
    layout.element("Menu").SetActive(true);
}
}  // namespace

bool BuildMainScreen(Screen& screen) {
    ShowStartingPanels(screen.layout());
    screen.Add<MainMenu>();
    screen.Add<BackToQuit>();
    screen.Add<DailyPracticeTile>();
    screen.Add<DailyGift>();
    screen.Add<SoundSwitches>();
    return true;
}

std::vector<FieldRequirement> MainScreenFields() {
    return {
        {"starText", FieldKind::kLabel},           {"CoinText", FieldKind::kLabel},
        {"EarnButton", FieldKind::kElement},       {"startButton", FieldKind::kButton},
        {"giftLable", FieldKind::kLabel},          {"giftLableGroup", FieldKind::kOpacityGroup},
        {"giftBlackScreen", FieldKind::kElement},  {"Menu", FieldKind::kElement},
        {"giftParticle", FieldKind::kParticles},   {"soundToggle", FieldKind::kToggle},
        {"vibrationToggle", FieldKind::kToggle},   {"practiceToggle", FieldKind::kToggle},
        {"dailyPracticeTile", FieldKind::kButton}, {"bonusAmount", FieldKind::kLabel},
    };
}

}  // namespace aptiquiz
