#pragma once
// Where a scenario's `expect log`, `toast`, `played` and `ad` look next in
// what the headless platform captured, and the trimming that keeps a long
// session's captures bounded: what a match has passed can never match again
// and is dropped, and of the rest only the last kLimit entries are kept.

#include <cstddef>

#include "platform/headless/headless.h"

namespace aptiquiz::cli {

struct OutputMarks {
    static constexpr size_t kLimit = 1000;

    size_t log = 0;
    size_t toasts = 0;
    size_t played = 0;
    size_t ads = 0;
};

// Drops the captured entries before each mark (the marks move to 0) and all
// but the newest kLimit after it.
void TrimMatched(headless::HeadlessPlatform& platform, OutputMarks& marks);

// Empties what the platform captured (toasts, sounds, ads, shares, log).
void DropRecorded(headless::HeadlessPlatform& platform);

}  // namespace aptiquiz::cli
