#pragma once
// The browser's history: records kept in IndexedDB by the page's shell
// (web/static/shell/history.js) and mirrored here, so every read is
// immediate. The game starts before the stored records are in: the shell
// hands them over afterwards, newest first, a chunk per idle period, and
// says when it is done. A read that needed more than was in by then is
// noted, so that the screen that made it can wait and be built again.
// Each new record is handed to the shell, which writes it in a task of its
// own (a failed write loses that record alone and is logged there).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/history.h"

namespace aptiquiz::web {

class WebHistory final : public HistoryStore {
public:
    // The database keeps as many; the mirror too.
    static constexpr size_t kCapacity = kHistoryCapacity;

    // Stored records are on their way (until FinishLoading).
    void BeginLoading() { loading_ = true; }
    // Adds stored records from the shell: a chunk packed oldest first, each
    // chunk older than the one before. Returns how many could not be read
    // (and were left out).
    size_t Load(std::string_view packed);
    void FinishLoading() { loading_ = false; }
    bool Loading() const { return loading_; }
    // Whether a read since the last call needed records not in yet.
    bool TakeShortRead();

    void Append(const QuestionRecord& record) override;
    std::vector<QuestionRecord> Newest(size_t limit) const override;
    RecordsView NewestView(size_t limit) const override;
    size_t Count() const override;

private:
    void Keep(QuestionRecord record);
    void KeepWithin();

    // This visit's records. A ring once full: oldest_ is where the oldest
    // record is, and the next one kept takes its place. A deque would cost
    // the module far more code.
    std::vector<QuestionRecord> records_;
    size_t oldest_ = 0;
    // The stored records, newest first: older ones arrive at the back, and
    // the oldest goes from there once there are too many.
    std::vector<QuestionRecord> stored_;
    int64_t lastId_ = 0;
    bool loading_ = false;
    mutable bool shortRead_ = false;
};

// The form in which records cross between the game and the shell: the
// fields in a fixed order (those of QuestionRecord, the verdict by name,
// draws joined by commas, flags 1 or 0, the attempt empty for none), packed
// (packed_text.h); a record of the fourteen fields before the attempt and
// section reads as no paper's. Times are Unix milliseconds and seconds whole
// milliseconds there: the browser's clock has no finer grain.
std::string PackRecord(const QuestionRecord& record);
bool UnpackRecord(std::string_view packed, QuestionRecord& record);

}  // namespace aptiquiz::web
