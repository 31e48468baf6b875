#pragma once
// What a running clock says aloud to screen-reader users as its time runs
// low: the quiz's countdown and a paper's section clock alike.

#include <cstdint>
#include <string>

#include "platform/number_text.h"

namespace aptiquiz {

// "30 seconds left" and "10 seconds left" when the clock shows 30 or 10
// seconds; empty at every other time.
inline std::string TimeLeftAnnouncement(int32_t secondsShown) {
    if (secondsShown != 30 && secondsShown != 10) return {};
    return IntText(secondsShown) + " seconds left";
}

}  // namespace aptiquiz
