#include "recent_output.h"

#include <algorithm>

namespace aptiquiz::cli {

namespace {

// Drops what was matched, and the oldest of what was not beyond the limit;
// the mark then points at the start of what is kept.
template <typename Capture>
void Trim(Capture& capture, size_t size, size_t& mark) {
    mark = std::min(mark, size);
    const size_t unmatched = size - mark;
    capture.DropOldest(mark +
                       (unmatched > OutputMarks::kLimit ? unmatched - OutputMarks::kLimit : 0));
    mark = 0;
}

}  // namespace

void TrimMatched(headless::HeadlessPlatform& platform, OutputMarks& marks) {
    Trim(platform.log, platform.log.Lines().size(), marks.log);
    Trim(platform.toasts, platform.toasts.Toasts().size(), marks.toasts);
    Trim(platform.audio, platform.audio.Events().size(), marks.played);
    Trim(platform.ads, platform.ads.Shown().size(), marks.ads);
    // Nothing matches shares; they are only dropped.
    platform.share.Forget();
}

void DropRecorded(headless::HeadlessPlatform& platform) {
    OutputMarks all;
    all.log = platform.log.Lines().size();
    all.toasts = platform.toasts.Toasts().size();
    all.played = platform.audio.Events().size();
    all.ads = platform.ads.Shown().size();
    TrimMatched(platform, all);
}

}  // namespace aptiquiz::cli
