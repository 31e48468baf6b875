#pragma once
// The mistake notebook: every question got wrong or timed out, kept until
// its generator has been answered right on two different days after the
// mistake (days after the mistake's own day: getting it right again in the
// same sitting proves little). A newer mistake is an entry of its own.
//
// An entry is due again 1, 3 and 7 days after its mistake: on the first of
// those days that comes after its last right answer, or on the first when
// there is none yet. Past the seventh day it stays due until it leaves.
// Practising the generator and answering right clears entries; nothing else
// does.
//
// Worked out from the history each time, by the local clock's days.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/history.h"

namespace aptiquiz {

inline constexpr std::array<int32_t, 3> kReviewDays = {1, 3, 7};
inline constexpr int32_t kRightDaysToLeave = 2;

struct NotebookEntry {
    const QuestionRecord* mistake = nullptr;  // points into the records given
    int64_t missedDay = 0;                    // local day of the mistake
    int32_t rightDays = 0;                    // days with a right answer since
    int64_t dueDay = 0;                       // local day it is due
};

// The entries, due ones first (the longest due first), then by due day;
// among equals the newest mistake first. `newestFirst` must outlive them.
std::vector<NotebookEntry> MistakeNotebook(const RecordsView& newestFirst, const LocalClock& clock);

bool IsDue(const NotebookEntry& entry, int64_t today);
// "due today", or "in 1 day", "in 3 days".
std::string DueText(const NotebookEntry& entry, int64_t today);

}  // namespace aptiquiz
