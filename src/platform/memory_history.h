#pragma once
// History kept in memory only: the headless platform's, and the browser's
// until it has a database of its own.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/history.h"

namespace aptiquiz {

// Records in order of arrival; past `capacity` (0: no limit) the oldest goes.
class MemoryHistory final : public HistoryStore {
public:
    explicit MemoryHistory(size_t capacity = 0) : capacity_(capacity) {}
    void Append(const QuestionRecord& record) override;
    std::vector<QuestionRecord> Newest(size_t limit) const override;
    size_t Count() const override { return records_.size(); }

private:
    size_t capacity_;
    int64_t lastId_ = 0;
    std::deque<QuestionRecord> records_;
};

}  // namespace aptiquiz
