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

class CategoryLocks {
public:
    static constexpr int kRowEntries = 10;
    // The layout's rows start on the locked picture, "Image/Lock".
    static constexpr const char* kUnlockedPicture = "Image/Unlock";

    explicit CategoryLocks(ScreenContext& context);
    void Start();

    void CountUnlocked();

    std::vector<Image*> lockImages;
    // Unlocked entries counted by CountUnlocked, for the log; 100 stops it.
    int32_t unlockedCount = 0;

private:
    Services& services_;
};

}  // namespace aptiquiz
