#include "platform/headless/captured_lines.h"

#include <algorithm>

namespace aptiquiz::headless {

void CapturedLines::DropOldest(size_t count) {
    count = std::min(count, count_);
    if (count == 0) return;
    const size_t dropped = ends_[count - 1];
    std::copy(text_.begin() + static_cast<std::ptrdiff_t>(dropped),
              text_.begin() + static_cast<std::ptrdiff_t>(used_), text_.begin());
    used_ -= dropped;
    std::copy(ends_.begin() + static_cast<std::ptrdiff_t>(count),
              ends_.begin() + static_cast<std::ptrdiff_t>(count_), ends_.begin());
    count_ -= count;
    for (size_t i = 0; i < count_; ++i) ends_[i] -= dropped;
}

void CapturedLines::Grow(size_t size) {
    text_.resize(std::max({used_ + size, 2 * text_.size(), size_t{256}}));
}

void CapturedLines::GrowEnds() {
    ends_.resize(std::max(2 * ends_.size(), size_t{64}));
}

bool operator==(const CapturedLines& lines, const std::vector<std::string>& strings) {
    return std::equal(lines.begin(), lines.end(), strings.begin(), strings.end());
}

}  // namespace aptiquiz::headless
