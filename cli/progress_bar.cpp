#include "progress_bar.h"

#include <string>

#include <unistd.h>

namespace aptiquiz::cli {

namespace {

constexpr int kBarWidth = 30;
constexpr int64_t kLongExport = 10000;

}  // namespace

void ProgressBar::Advance(int64_t done) {
    if (total_ <= 0) return;
    const int percent = static_cast<int>(done * 100 / total_);
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    const int filled = percent * kBarWidth / 100;
    std::string percentText = std::to_string(percent);
    percentText.insert(0, 3 - percentText.size(), ' ');
    out_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '-') << "] "
         << percentText << "% " << done << "/" << total_ << std::flush;
}

void ProgressBar::Finish() {
    if (shownPercent_ < 0) return;
    out_ << "\r\x1b[K" << std::flush;
    shownPercent_ = -1;
}

bool WantsProgressBar(int64_t questions) {
    return questions >= kLongExport && isatty(STDERR_FILENO) == 1;
}

}  // namespace aptiquiz::cli
