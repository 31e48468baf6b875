#pragma once
// The main menu's Daily practice tile: ten questions picked for the player
// from the history (learning/daily_practice.h), played as a stage of the
// quiz screen, each with why it was picked. The pick is made when the tile
// is tapped, from the history as it stands then.
//
// Actions:
//   StartDailyPractice   the picked stage on the quiz screen

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class DailyPracticeTile {
public:
    explicit DailyPracticeTile(ScreenContext& context);
    // The tile starts hidden: it shows where this controller runs.
    void Start();

    void StartDailyPractice();

private:
    Element& tile_;
    Services& services_;
    Session& session_;
    SoundEffects sound_;
};

}  // namespace aptiquiz
