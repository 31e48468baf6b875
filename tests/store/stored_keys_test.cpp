#include "store/stored_keys.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/scheduler.h"

namespace aptiquiz {
namespace {

using headless::ManualClock;
using headless::MemoryStore;

TEST(StoredKeys, MissingKeysReadTheirDefaults) {
    MemoryStore store;
    EXPECT_EQ(keys::kPoints.Read(store), 0);
    EXPECT_EQ(keys::kGameSound.Read(store), 1);
    EXPECT_EQ(keys::kGameVibration.Read(store), 1);
    store.SetString("GameSound", "loud");  // not a number: the default again
    EXPECT_EQ(keys::kGameSound.Read(store), 1);
    EXPECT_EQ(UnlockKey(0).name, "unlock0");
    EXPECT_EQ(UnlockKey(10).name, "unlock10");
}

// A longer stage scores past 100: its stored score reads back as written,
// and so does every score a ten-question stage wrote before.
TEST(StoredKeys, StageScoreKeepsAnyScoreAPlanCanGive) {
    struct Row {
        int32_t stored;
        int32_t read;
    };
    for (const Row& row : {Row{0, 0}, Row{80, 80}, Row{100, 100}, Row{350, 350}, Row{10000, 10000},
                           Row{10001, 0}, Row{INT32_MAX, 0}, Row{-10, 0}}) {
        MemoryStore store;
        store.SetInt("Score", row.stored);
        EXPECT_EQ(keys::kScore.Read(store), row.read) << row.stored;
    }
}

TEST(StoredKeys, LastBonusTimeIsStoredAsUtcFileTimeAndReadAsLocal) {
    MemoryStore store;
    ManualClock clock;
    clock.SetOffsetMinutes(330);  // a zone five and a half hours ahead
    const int64_t local = clock.NowLocal() + 1440 * kTicksPerMinute;
    WriteLastBonusTime(store, clock, local);
    EXPECT_EQ(store.GetString("LastBonusTime"), std::to_string(local - 330 * kTicksPerMinute));
    EXPECT_EQ(ReadLastBonusTime(store, clock), local);
}

TEST(StoredKeys, MissingOrBrokenLastBonusTimeReadsAsNow) {
    MemoryStore store;
    ManualClock clock;
    EXPECT_EQ(ReadLastBonusTime(store, clock), clock.NowLocal());
    for (const char* broken : {"", "soon", "-5", "99999999999999999999999"}) {
        store.SetString("LastBonusTime", broken);
        EXPECT_EQ(ReadLastBonusTime(store, clock), clock.NowLocal()) << broken;
    }
}

}  // namespace
}  // namespace aptiquiz
