#pragma once
// The lock pictures of the category row: entry i shows the unlocked picture
// once "unlock" + (i + 1) holds 1, so entry 0 is Age and entry 7 Ratio;
// entries 8 and 9 follow keys that nothing writes; entries 10 to 15 are the
// newer categories, Interest to Data Interpretation. While the stage score
// allows one more category, each still-locked category's entry is in the
// state "openable", so the row shows that one can be opened now. Each entry
// also says its category's state to assistive technology: "locked", "can be
// opened now" or "open" (Pattern's, always open, is the layout's). The Mixed
// tile's lock is shown while the tile is closed.
//
// Action: LevelIncrease (also run once when the screen opens).

#include <cstdint>
#include <vector>

#include "platform/screen_context.h"

namespace aptiquiz {

class CategoryLocks {
public:
    static constexpr int kRowEntries = 16;
    // The layout's rows start on the locked picture, "Image/Lock".
    static constexpr const char* kUnlockedPicture = "Image/Unlock";
    static constexpr const char* kOpenableState = "openable";
    static constexpr const char* kLockedName = "locked";
    static constexpr const char* kOpenableName = "can be opened now";
    static constexpr const char* kOpenName = "open";

    explicit CategoryLocks(ScreenContext& context);
    void Start();

    void CountUnlocked();

    std::vector<Image*> lockImages;
    // Shown while the Mixed tile is closed (fewer than two categories open).
    Element& mixedLock;
    // Unlocked entries counted by CountUnlocked, for the log; 100 stops it.
    int32_t unlockedCount = 0;

private:
    void ShowStates();

    Services& services_;
    Session& session_;
};

}  // namespace aptiquiz
