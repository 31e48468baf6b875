#pragma once
// The lock pictures of the category row: entry i shows the unlocked picture
// once "unlock" + (i + 1) holds 1, so entry 0 is Age and entry 7 Ratio;
// entries 8 and 9 follow keys that nothing writes.
//
// Action: LevelIncrease (also run once when the screen opens).

#include <cstdint>
#include <vector>

#include "platform/screen_context.h"

namespace aptiquiz {

class Unlock {
public:
    static constexpr int kRowEntries = 10;
    static constexpr const char* kUnlockedPicture = "Image/Unlock";

    // Unlocked entries counted by LevelIncrease, for the log; 100 stops it.
    static int32_t level;

    explicit Unlock(ScreenContext& context);
    void Start();

    void LevelIncrease();

    std::vector<Image*> Unlocks;

private:
    Services& services_;
};

}  // namespace aptiquiz
