#pragma once
// When the main menu's gift may next be collected, and the countdown text
// its label shows until then.

#include <cstdint>
#include <string>

namespace aptiquiz {

// Ready once no time is left (a fraction of a second left is still a wait).
bool GiftAvailable(int64_t remainingTicks);

// hours + ":" + minutes + ":" + seconds of the time left, two digits each.
// The hours are those of the day (whole days are not added in). The label is
// read an instant after the time left was taken, as a running clock reads
// it: a wait of exactly one day shows 23:59:59, and one of 1 s shows 00:00:00.
std::string GiftCountdownText(int64_t remainingTicks);

}  // namespace aptiquiz
