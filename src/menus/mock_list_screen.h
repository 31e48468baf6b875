#pragma once
// The "Mock tests" screen: a tile per blueprint with its sections, questions
// and minutes as the player's open categories make them (categories still
// locked are left out, and the tile says so). A tile opens its paper on the
// exam screen with a fresh seed. The blueprints come from the front end; until
// they have arrived the screen says it is loading.
//
// Actions:
//   OpenMock ID      a tile (a paper with no question left does nothing)
//   (the way back is BackToMainMenu's)

#include <string>
#include <vector>

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

// A tile's lines: [id, name, "1 section · 35 questions · 20 minutes", note].
std::vector<std::string> MockTile(const std::string& compactBlueprint, const SettingsStore& store);

class MockListScreen {
public:
    explicit MockListScreen(ScreenContext& context);
    void Start();
    void OpenMock(const std::string& id);

private:
    void ShowTiles();

    Services& services_;
    Session& session_;
    SoundEffects sound_;
    Table& tiles_;
    Element& loading_;
    bool shown_ = false;
};

}  // namespace aptiquiz
