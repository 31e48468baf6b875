// The mistake notebook on the virtual clock: due after 1, 3 and 7 days,
// cleared by right answers on two different later days, back after a new
// miss.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learning/local_day.h"
#include "learning/mistake_notebook.h"
#include "platform/headless/headless.h"

namespace aptiquiz {
namespace {

using V = HistoryVerdict;

// 2026-01-01T00:00 local, with the zone two hours ahead of UTC.
constexpr int64_t kFirstDayLocal = 134116992000000000;

class NotebookTest : public ::testing::Test {
protected:
    NotebookTest() { clock.SetOffsetMinutes(120); }

    // A record at `hour` local time on day `day` (from 0), appended newest first.
    void Play(int32_t generator, V verdict, int day, int hour = 10) {
        QuestionRecord record;
        record.id = static_cast<int64_t>(records.size()) + 1;
        record.generator = generator;
        record.verdict = verdict;
        record.time =
            clock.LocalToUtc(kFirstDayLocal + day * kTicksPerDay + hour * 3600 * kTicksPerSecond);
        records.insert(records.begin(), record);
    }
    void SetDay(int day, int hour = 12) {
        clock.SetLocal(kFirstDayLocal + day * kTicksPerDay + hour * 3600 * kTicksPerSecond);
    }
    // Each entry as "id:due text".
    std::vector<std::string> Listed() {
        std::vector<std::string> shown;
        const int64_t today = Today(clock);
        for (const NotebookEntry& entry : MistakeNotebook(records, clock)) {
            shown.push_back(std::to_string(entry.mistake->id) + ":" + DueText(entry, today));
        }
        return shown;
    }

    headless::ManualClock clock;
    std::vector<QuestionRecord> records;  // newest first
};

using Shown = std::vector<std::string>;

TEST_F(NotebookTest, DueAfterOneDayThenThreeClearedAfterTwoRightDays) {
    Play(5, V::kWrong, 0);
    SetDay(0);
    EXPECT_EQ(Listed(), (Shown{"1:in 1 day"}));
    // Right again in the same sitting: that day does not count.
    Play(5, V::kRight, 0, 11);
    EXPECT_EQ(Listed(), (Shown{"1:in 1 day"}));
    SetDay(1, 0);
    EXPECT_EQ(Listed(), (Shown{"1:due today"}));
    // Right on day 1, twice: one right day; due on day 3 (3 days after the miss).
    Play(5, V::kRight, 1);
    Play(5, V::kRight, 1, 20);
    SetDay(1, 21);
    EXPECT_EQ(Listed(), (Shown{"1:in 2 days"}));
    SetDay(3);
    EXPECT_EQ(Listed(), (Shown{"1:due today"}));
    // Another generator's right answer clears nothing.
    Play(6, V::kRight, 3);
    EXPECT_EQ(Listed(), (Shown{"1:due today"}));
    Play(5, V::kRight, 3);
    EXPECT_TRUE(Listed().empty());
    // A new miss brings the generator back.
    Play(5, V::kTimeout, 4);
    SetDay(4);
    EXPECT_EQ(Listed(), (Shown{"7:in 1 day"}));
}

TEST_F(NotebookTest, ALateReturnMovesTheDueDayToTheSeventhAndItStaysDue) {
    Play(5, V::kWrong, 0);
    Play(5, V::kRight, 4);  // first right day after the third: next due on day 7
    SetDay(4);
    EXPECT_EQ(Listed(), (Shown{"1:in 3 days"}));
    SetDay(7);
    EXPECT_EQ(Listed(), (Shown{"1:due today"}));
    SetDay(30);
    EXPECT_EQ(Listed(), (Shown{"1:due today"}));
    Play(5, V::kRight, 30);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(NotebookTest, DueOnesFirstThenByDueDayNewestMistakeFirstAmongEquals) {
    Play(1, V::kWrong, 0);    // id 1: due day 1
    Play(2, V::kWrong, 0);    // id 2: due day 1
    Play(3, V::kTimeout, 2);  // id 3: due day 3
    Play(4, V::kWrong, 1);    // id 4: due day 2
    Play(1, V::kRight, 1);    // id 1 now due day 3
    SetDay(2);
    EXPECT_EQ(Listed(), (Shown{"2:due today", "4:due today", "3:in 1 day", "1:in 1 day"}));
    // Days follow the local clock: 23:30 local on day 2 is still day 2.
    SetDay(2, 23);
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(Listed()[2], "3:in 1 day");
}

TEST_F(NotebookTest, EachMistakeIsAnEntryAndRightsCountOnlyAfterIt) {
    Play(5, V::kWrong, 0);  // id 1
    Play(5, V::kRight, 1);
    Play(5, V::kWrong, 2);  // id 3: a new entry, its days start again
    Play(5, V::kRight, 3);  // id 1 leaves (days 1 and 3); id 3 has one
    SetDay(3);
    EXPECT_EQ(Listed(), (Shown{"3:in 2 days"}));
    // Right choices after the hint count as right; other verdicts are no mistake.
    Play(5, V::kHint, 4);
    EXPECT_TRUE(Listed().empty());
}

}  // namespace
}  // namespace aptiquiz
