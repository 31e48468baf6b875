#pragma once
// A one-line progress bar for long exports, redrawn in place on a terminal:
// "[##########----------]  50% 500000/1000000".

#include <cstdint>
#include <ostream>

namespace aptiquiz::cli {

class ProgressBar {
public:
    ProgressBar(std::ostream& out, int64_t total) : out_(out), total_(total) {}

    // Redraws only when the shown percentage changes, so a long run writes
    // about a hundred lines' worth, not one per question.
    void Advance(int64_t done);
    // Clears the bar's line.
    void Finish();

private:
    std::ostream& out_;
    int64_t total_;
    int shownPercent_ = -1;
};

// A bar is worth it when stderr is a terminal and the export is long; never
// in pipes or logs.
bool WantsProgressBar(int64_t questions);

}  // namespace aptiquiz::cli
