#pragma once
// The gift label's blink: its opacity fades from where it is to 0, then
// back to 1, each half over `halfSeconds`, one step per frame.

#include "platform/scheduler.h"
#include "platform/ui.h"

namespace aptiquiz {

// `scheduler` is the one running the blink: each step reads its last frame's
// duration. The group must outlive the sequence (both belong to the screen).
Sequence Blink(OpacityGroup& group, double halfSeconds, const Scheduler& scheduler);

}  // namespace aptiquiz
