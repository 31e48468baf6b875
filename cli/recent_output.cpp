#include "recent_output.h"

#include <algorithm>

namespace aptiquiz::cli {

namespace {

// The headless captures can be read but not trimmed (the log only cleared
// as a whole). They are the platform's own non-const members, so changing
// them through the reference they hand out is sound; this keeps a long
// session's memory flat until the captures can drop what was read themselves.
template <typename Entry>
std::vector<Entry>& Writable(const std::vector<Entry>& captured) {
    return const_cast<std::vector<Entry>&>(captured);
}

template <typename Entry>
void Trim(const std::vector<Entry>& captured, size_t& mark) {
    std::vector<Entry>& entries = Writable(captured);
    mark = std::min(mark, entries.size());
    const size_t unmatched = entries.size() - mark;
    const size_t drop =
        mark + (unmatched > OutputMarks::kLimit ? unmatched - OutputMarks::kLimit : 0);
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(drop));
    mark = 0;
}

}  // namespace

void TrimMatched(headless::HeadlessPlatform& platform, OutputMarks& marks) {
    Trim(platform.log.Lines(), marks.log);
    Trim(platform.toasts.Toasts(), marks.toasts);
    Trim(platform.audio.Events(), marks.played);
    Trim(platform.ads.Shown(), marks.ads);
    // Nothing matches shares; they are only dropped.
    Writable(platform.share.Screenshots()).clear();
    Writable(platform.share.Shares()).clear();
    Writable(platform.share.StorePages()).clear();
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
