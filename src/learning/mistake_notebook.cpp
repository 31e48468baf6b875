/*
 * Works out which mistakes are still open and when each is next due, from the answer records
 * alone. MistakeNotebook walks the records from oldest to newest: a mistake opens an entry, right
 * answers on later days count towards closing it, and DueDay then dates what is left. The entries
 * come back with the due ones first, an order that daily practice relies on. Days are local
 * calendar days, so the same records can give another result under another clock.
 */
#include "learning/mistake_notebook.h"

#include <algorithm>

#include "generators/catalogue.h"
#include "learning/local_day.h"
#include "platform/number_text.h"

namespace aptiquiz {

namespace {

// Verdicts that are neither a mistake nor right pass through the walk without effect.
bool IsMistake(HistoryVerdict verdict) {
    return verdict == HistoryVerdict::kWrong || verdict == HistoryVerdict::kTimeout;
}

bool IsRight(HistoryVerdict verdict) {
    return verdict == HistoryVerdict::kRight || verdict == HistoryVerdict::kHint;
}

// Picks the first review day after the last right answer, so kReviewDays must be in ascending
// order. For a miss on day 100, a step of 3 falls on day 103 and is passed over once the last
// right day is 103 or later. When all steps have passed, the last one stands. lastRightDay means
// nothing until rightDays is above 0, hence the first test.
int64_t DueDay(int64_t missedDay, int32_t rightDays, int64_t lastRightDay) {
    if (rightDays == 0) return missedDay + kReviewDays.front();
    for (const int32_t days : kReviewDays) {
        if (missedDay + days > lastRightDay) return missedDay + days;
    }
    return missedDay + kReviewDays.back();
}

// An entry with what it carries while the records are walked.
struct OpenEntry {
    NotebookEntry entry;
    int32_t generator = 0;
    size_t position = 0;  // of its mistake in the records, newest first
    int64_t lastRightDay = 0;
};

// Numbers outside the catalogue share bucket 0 instead of indexing past the end. That bucket can
// mix generators, which is why the walk compares generator numbers as well.
size_t BucketOf(int32_t generator, size_t buckets) {
    return generator > 0 && static_cast<size_t>(generator) < buckets
               ? static_cast<size_t>(generator)
               : 0;
}

}  // namespace

std::vector<NotebookEntry> MistakeNotebook(const RecordsView& newestFirst,
                                           const LocalClock& clock) {
    // Oldest first: a right answer counts for its generator's entries made
    // before it, on a day after their mistake. Entries wait in one bucket
    // per generator, so a right answer looks only at its own generator's.
    std::vector<std::vector<OpenEntry>> buckets(Catalogue().size() + 1);
    for (size_t position = newestFirst.size(); position-- > 0;) {
        const QuestionRecord& record = newestFirst[position];
        std::vector<OpenEntry>& bucket = buckets[BucketOf(record.generator, buckets.size())];
        const int64_t day = LocalDayOf(record.time, clock);
        if (IsRight(record.verdict)) {
            for (OpenEntry& held : bucket) {
                // A right answer on the day of the miss does not count, as it shows no memory
                // beyond that day.
                if (held.generator != record.generator || day <= held.entry.missedDay) continue;
                // Several right answers on one day count once: two on day 12 and one on day 14
                // make two right days.
                if (held.entry.rightDays > 0 && day == held.lastRightDay) continue;
                ++held.entry.rightDays;
                held.lastRightDay = day;
            }
            // Erasing at once means a later mistake starts a new entry with no right days behind
            // it.
            std::erase_if(bucket, [](const OpenEntry& held) {
                return held.entry.rightDays >= kRightDaysToLeave;
            });
        } else if (IsMistake(record.verdict)) {
            OpenEntry held;
            // Points at the record itself, so the records behind the view must outlive the
            // returned entries.
            held.entry.mistake = &record;
            held.entry.missedDay = day;
            held.generator = record.generator;
            held.position = position;
            bucket.push_back(held);
        }
    }
    std::vector<OpenEntry> open;
    for (std::vector<OpenEntry>& bucket : buckets) {
        for (OpenEntry& held : bucket) {
            held.entry.dueDay =
                DueDay(held.entry.missedDay, held.entry.rightDays, held.lastRightDay);
            open.push_back(held);
        }
    }
    const int64_t today = Today(clock);
    // On equal due days the smaller position, which is the newer mistake, goes first. Positions
    // are unique, so the order is fully settled.
    std::sort(open.begin(), open.end(), [today](const OpenEntry& a, const OpenEntry& b) {
        const bool aDue = IsDue(a.entry, today);
        if (aDue != IsDue(b.entry, today)) return aDue;
        if (a.entry.dueDay != b.entry.dueDay) return a.entry.dueDay < b.entry.dueDay;
        return a.position < b.position;
    });
    std::vector<NotebookEntry> entries;
    entries.reserve(open.size());
    for (const OpenEntry& held : open) entries.push_back(held.entry);
    return entries;
}

bool IsDue(const NotebookEntry& entry, int64_t today) {
    return entry.dueDay <= today;
}

std::string DueText(const NotebookEntry& entry, int64_t today) {
    if (IsDue(entry, today)) return "due today";
    const int64_t days = entry.dueDay - today;
    // The number shown stops at 7, while the singular is chosen from the real count: due tomorrow
    // reads "in 1 day", and 20 days ahead reads "in 7 days".
    return "in " + IntText(static_cast<int32_t>(std::min<int64_t>(days, 7))) +
           (days == 1 ? " day" : " days");
}

}  // namespace aptiquiz
