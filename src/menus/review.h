#pragma once
// The Review screen's content, worked out from the history (records newest
// first): the questions got wrong or timed out, each shown again exactly as
// it was asked (regenerated from its generator and draws) with its worked
// solution, and the generators a "Practise these" stage draws from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/history.h"
#include "platform/session.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

inline constexpr size_t kReviewRows = 50;
// The newest records whose mistakes weigh in a focus stage.
inline constexpr size_t kFocusWindow = 200;
inline constexpr size_t kFocusGenerators = 10;

bool IsMistake(HistoryVerdict verdict);

// A recorded question made again: its lines as the quiz showed them (opening
// line, body and closing line, the empty ones left out, joined by "\n") and
// its worked solution (the two solution texts the quiz shows, one after the
// other). Nothing when the generator is unknown or the draws do not make a
// question (a record from another version of a generator, say).
struct ReplayedQuestion {
    std::string question;
    std::string solution;
};
std::optional<ReplayedQuestion> ReplayRecord(const QuestionRecord& record);

// "Question", "Your answer", "Right answer", "Solution", "Verdict", "Due".
std::vector<std::string> ReviewHeadings();
// One row per entry of the mistake notebook (learning/mistake_notebook.h):
// the due ones first, then by the day each is due, among equals the newest
// mistake first; at most kReviewRows. A record that cannot be replayed shows
// its recorded text and no solution; an empty given answer shows as "—";
// the verdict reads "Wrong" or "Time Out", as the quiz said it; the last
// column says "due today" or "in 3 days" by `clock`.
std::vector<std::vector<std::string>> ReviewRows(const std::vector<QuestionRecord>& newestFirst,
                                                 const LocalClock& clock);

// The generators of a focus stage with their weights, heaviest first, at
// most kFocusGenerators. Each mistake among the newest kFocusWindow records
// adds (kFocusWindow - its position) to its generator's weight, position 0
// being the newest record: a mistake just made weighs 200, one made 199
// records ago weighs 1, so recent and repeated mistakes both count. Ties go
// to the generator missed most recently. When that window holds no mistake,
// the newest kFocusWindow mistakes weigh the same way by their position
// among the mistakes. Generators the catalogue cannot run are left out.
std::vector<WeightedGenerator> FocusGenerators(const std::vector<QuestionRecord>& newestFirst);

}  // namespace aptiquiz
