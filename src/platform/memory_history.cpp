/*
 * Keeps question records in a double-ended queue, numbers them on arrival and copies them out
 * newest first.
 */
#include "platform/memory_history.h"

#include <algorithm>

namespace aptiquiz {

void MemoryHistory::Append(const QuestionRecord& record) {
    records_.push_back(record);
    // Eviction leaves lastId_ alone, so ids start at 1 and never repeat.
    records_.back().id = ++lastId_;
    if (capacity_ != 0 && records_.size() > capacity_) records_.pop_front();
}

std::vector<QuestionRecord> MemoryHistory::Newest(size_t limit) const {
    const auto n = static_cast<std::ptrdiff_t>(std::min(limit, records_.size()));
    return std::vector<QuestionRecord>(records_.rbegin(), records_.rbegin() + n);
}

}  // namespace aptiquiz
