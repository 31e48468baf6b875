#pragma once
// The browser's mock attempts: kept in IndexedDB by the page's shell
// (web/static/shell/attempts.js) and mirrored here. The game starts before
// they are read; the shell hands them over at once, before the history's
// records (long before a paper gives out its attempt id, above them). Each
// new attempt is handed to the shell, which writes it in a task of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/attempts.h"

namespace aptiquiz::web {

class WebAttempts final : public AttemptStore {
public:
    // The stored attempts, packed oldest first (an attempt of this visit
    // that is not among them stays after them). Returns how many could not
    // be read (and were left out).
    size_t Load(std::string_view packed);

    int64_t Append(const AttemptRecord& attempt) override;
    std::vector<AttemptRecord> All() const override { return attempts_; }

private:
    std::vector<AttemptRecord> attempts_;
};

// The form in which attempts cross between the game and the shell: id,
// blueprint, seed, startedAt (Unix milliseconds), total, maxMarks, stage
// and the section marks joined by commas, packed (packed_text.h).
std::string PackAttempt(const AttemptRecord& attempt);
bool UnpackAttempt(std::string_view packed, AttemptRecord& attempt);

}  // namespace aptiquiz::web
