#include "menus/unlock.h"

#include <algorithm>
#include <string>

#include "generators/shared_draws.h"
#include "platform/number_text.h"
#include "store/stored_keys.h"

namespace aptiquiz {

int32_t Unlock::level = 1;

namespace {
// A picture is known by its name, the last part of its resource path.
bool ShowsUnlockedPicture(const Image& image) {
    const std::string path = image.Picture();
    const size_t slash = path.find_last_of('/');
    return path.substr(slash == std::string::npos ? 0 : slash + 1) == "Unlock";
}
}  // namespace

Unlock::Unlock(ScreenContext& context)
    : Unlocks(context.layout.images("Unlocks")), services_(context.services) {
    context.actions.Add("LevelIncrease", [this] { LevelIncrease(); });
}

void Unlock::Start() {
    level = 0;
    const size_t entries = std::min(Unlocks.size(), static_cast<size_t>(kRowEntries));
    for (size_t i = 0; i < entries; ++i) {
        if (UnlockKey(static_cast<int>(i) + 1).Read(services_.store) == 1)
            Unlocks[i]->SetPicture(kUnlockedPicture);
    }
    LevelIncrease();
}

void Unlock::LevelIncrease() {
    if (level == 100) return;
    for (const Image* entry : Unlocks) {
        if (!ShowsUnlockedPicture(*entry)) continue;
        level = CheckedAdd(level, 1).value_or(level);
        services_.log.Write("Level is " + IntText(level));
    }
}

}  // namespace aptiquiz
