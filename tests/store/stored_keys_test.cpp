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

// A counter changes from what is stored now, read as the key reads it,
// and stays within the key's values.
TEST(StoredKeys, AddChangesTheStoredValueWithinTheKeysBounds) {
    struct Case {
        const char* stored;  // nullptr: no value stored
        int32_t delta;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, 15, "15"},               // missing: from the default
        {"40", 15, "55"},                  //
        {"40", -50, "0"},                  // coins never fall below 0
        {"-7", 5, "5"},                    // a negative balance reads as 0
        {"lots", 5, "5"},                  // unreadable: the default
        {"2147483640", 15, "2147483647"},  // stops at the 32-bit limit
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (c.stored != nullptr) store.SetString("points", c.stored);
        EXPECT_EQ(IntText(keys::kPoints.Add(store, c.delta)), c.expected) << c.stored;
        EXPECT_EQ(store.GetString("points"), c.expected) << c.stored;
    }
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
    // 1440 minutes puts the value a day past now, so a read that fell back to the current time
    // would fail the last check.
    const int64_t local = clock.NowLocal() + 1440 * kTicksPerMinute;
    WriteLastBonusTime(store, clock, local);
    EXPECT_EQ(store.GetString("LastBonusTime"), std::to_string(local - 330 * kTicksPerMinute));
    EXPECT_EQ(ReadLastBonusTime(store, clock), local);
}

TEST(StoredKeys, MissingOrBrokenLastBonusTimeReadsAsNow) {
    MemoryStore store;
    ManualClock clock;
    EXPECT_EQ(ReadLastBonusTime(store, clock), clock.NowLocal());
    // Empty, not a number, negative, and too large for 64 bits.
    for (const char* broken : {"", "soon", "-5", "99999999999999999999999"}) {
        store.SetString("LastBonusTime", broken);
        EXPECT_EQ(ReadLastBonusTime(store, clock), clock.NowLocal()) << broken;
    }
}

}  // namespace
}  // namespace aptiquiz
