// The recording decorator and the in-memory history.

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/history.h"
#include "platform/memory_history.h"
#include "platform/recording_random.h"

namespace aptiquiz {
namespace {

TEST(RecordingRandomTest, PassesDrawsOnAndKeepsThem) {
    ScriptedRandom source({3, 7, 4});
    RecordingRandom recording(source);
    EXPECT_EQ(recording.Range(0, 10), 3);
    EXPECT_EQ(recording.Range(0, 10), 7);
    EXPECT_EQ(recording.Range(0, 3), 0);  // out of range: the source answers lo
    EXPECT_EQ(recording.values(), (std::vector<int32_t>{3, 7, 0}));
}

TEST(MemoryHistoryTest, NewestFirstAndTheOldestGoesPastCapacity) {
    MemoryHistory history(3);
    for (int32_t i = 1; i <= 5; ++i) {
        QuestionRecord record;
        record.generator = i;
        history.Append(record);
    }
    EXPECT_EQ(history.Count(), 3u);
    const std::vector<QuestionRecord> newest = history.Newest(10);
    ASSERT_EQ(newest.size(), 3u);
    EXPECT_EQ(newest[0].generator, 5);
    EXPECT_EQ(newest[2].generator, 3);
    EXPECT_EQ(history.Newest(1).size(), 1u);

    // In place, the same records in the same order, as a view and by iterator.
    const RecordsView view = history.NewestView(10);
    ASSERT_EQ(view.size(), 3u);
    std::vector<int32_t> viewed;
    for (const QuestionRecord& record : view) viewed.push_back(record.generator);
    EXPECT_EQ(viewed, (std::vector<int32_t>{5, 4, 3}));
    EXPECT_EQ(view[1].generator, 4);
    EXPECT_TRUE(history.NewestView(0).empty());
    // A copy read as a view keeps its order.
    const RecordsView ofCopy(newest);
    EXPECT_EQ(&ofCopy[2], &newest[2]);
}

// The scenario runner plays any number of stages in one process: its history
// keeps what the stored ones keep, so memory stops growing once it is full.
TEST(MemoryHistoryTest, TheHeadlessPlatformKeepsAsManyAsTheStores) {
    headless::HeadlessPlatform platform;
    QuestionRecord record;
    for (size_t i = 0; i < kHistoryCapacity + 2; ++i) {
        record.generator = static_cast<int32_t>(i % 94) + 1;
        platform.history.Append(record);
    }
    EXPECT_EQ(platform.history.Count(), kHistoryCapacity);
    EXPECT_EQ(platform.history.Newest(1).front().generator,
              static_cast<int32_t>((kHistoryCapacity + 1) % 94) + 1);
}

TEST(HistoryVerdictTest, NamesRoundTrip) {
    for (HistoryVerdict verdict : {HistoryVerdict::kRight, HistoryVerdict::kWrong,
                                   HistoryVerdict::kTimeout, HistoryVerdict::kHint}) {
        EXPECT_EQ(ParseHistoryVerdict(HistoryVerdictName(verdict)), verdict);
    }
    EXPECT_EQ(ParseHistoryVerdict("Right"), std::nullopt);
}

}  // namespace
}  // namespace aptiquiz
