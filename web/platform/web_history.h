#pragma once
// The browser's history: records kept in IndexedDB by the page's shell
// (web/static/shell/history.js) and mirrored here, so every read is
// immediate. The shell reads the stored records before the game starts;
// each new record is handed to the shell, which writes it in a task of its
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

    // Adds stored records from the shell (packed, oldest first; the shell
    // hands them over in chunks). Returns how many could not be read (and
    // were left out).
    size_t Load(std::string_view packed);

    void Append(const QuestionRecord& record) override;
    std::vector<QuestionRecord> Newest(size_t limit) const override;
    size_t Count() const override { return records_.size(); }

private:
    void Keep(QuestionRecord record);

    // A ring once full: oldest_ is where the oldest record is, and the next
    // one kept takes its place. A deque would cost the module far more code.
    std::vector<QuestionRecord> records_;
    size_t oldest_ = 0;
    int64_t lastId_ = 0;
};

// The form in which records cross between the game and the shell: the
// fields in a fixed order (those of QuestionRecord, the verdict by name,
// draws joined by commas, flags 1 or 0), packed (packed_text.h). Times are Unix milliseconds and
// seconds whole milliseconds there: the browser's clock has no finer grain.
std::string PackRecord(const QuestionRecord& record);
bool UnpackRecord(std::string_view packed, QuestionRecord& record);

}  // namespace aptiquiz::web
