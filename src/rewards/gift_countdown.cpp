#include "rewards/gift_countdown.h"

#include "platform/clock.h"
#include "platform/number_text.h"

namespace aptiquiz {

bool GiftAvailable(int64_t remainingTicks) {
    return remainingTicks <= 0;
}

std::string GiftCountdownText(int64_t remainingTicks) {
    const int64_t shown = remainingTicks > 0 ? remainingTicks - 1 : 0;
    const int64_t totalSeconds = shown / kTicksPerSecond;
    const int64_t hours = totalSeconds / 3600 % 24;
    const int64_t minutes = totalSeconds / 60 % 60;
    const int64_t seconds = totalSeconds % 60;
    return PaddedInt(hours, 2) + ":" + PaddedInt(minutes, 2) + ":" + PaddedInt(seconds, 2);
}

}  // namespace aptiquiz
