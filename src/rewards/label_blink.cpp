#include "rewards/label_blink.h"

#include <algorithm>

namespace aptiquiz {

namespace {
// Frame durations are sums of 1/60 s: 24 of them must make 0.4 s.
constexpr double kTimeTolerance = 1e-9;
// Out, then back in.
constexpr float kTargets[] = {0.0f, 1.0f};

float Between(float from, float to, double progress) {
    return from + (to - from) * static_cast<float>(std::min(progress, 1.0));
}
}  // namespace

Sequence Blink(OpacityGroup& group, double halfSeconds, const Scheduler& scheduler) {
    for (const float target : kTargets) {
        const float from = group.Alpha();
        double elapsed = 0.0;
        while (elapsed + kTimeTolerance < halfSeconds) {
            co_await Wait(0);
            elapsed += scheduler.LastFrameDuration();
            group.SetAlpha(Between(from, target, halfSeconds > 0 ? elapsed / halfSeconds : 1.0));
        }
        group.SetAlpha(target);
    }
}

}  // namespace aptiquiz
