// Attempt ids: given out once, above every kept attempt, and kept by the
// attempt whose answers carry them.

#include "platform/attempts.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace aptiquiz {
namespace {

AttemptRecord Attempt(int64_t id, std::string blueprint) {
    AttemptRecord attempt;
    attempt.id = id;
    attempt.blueprint = std::move(blueprint);
    return attempt;
}

// A paper that was left still took its id: the next paper takes another,
// so the left paper's answers never name a later attempt.
TEST(AttemptIdTest, EachPaperTakesAnIdNoOtherPaperHadOrHas) {
    headless::MemoryStore store;
    MemoryAttempts attempts;
    EXPECT_EQ(ReserveAttemptId(store, attempts), 1);  // left
    EXPECT_EQ(ReserveAttemptId(store, attempts), 2);
    EXPECT_EQ(attempts.Append(Attempt(2, "speed-20")), 2);
    EXPECT_EQ(ReserveAttemptId(store, attempts), 3);
    EXPECT_EQ(store.GetString(kLastAttemptIdKey), "3");

    // Attempts kept before ids were given out (no stored last id), or the
    // stored id damaged: the next id is still above them.
    headless::MemoryStore older;
    MemoryAttempts kept;
    kept.Load({Attempt(1, "a"), Attempt(2, "b"), Attempt(5, "c")});
    EXPECT_EQ(ReserveAttemptId(older, kept), 6);
    older.SetString(kLastAttemptIdKey, "many");
    EXPECT_EQ(ReserveAttemptId(older, kept), 6);
    EXPECT_EQ(ReserveAttemptId(older, kept), 7);
}

TEST(AttemptIdTest, AnAttemptKeepsItsIdUnlessAnotherHoldsIt) {
    MemoryAttempts attempts;
    EXPECT_EQ(attempts.Append(Attempt(0, "none")), 1);
    EXPECT_EQ(attempts.Append(Attempt(4, "own")), 4);
    EXPECT_EQ(attempts.Append(Attempt(4, "taken")), 5);
    EXPECT_EQ(attempts.Append(Attempt(3, "earlier")), 3);
    std::vector<std::string> order;
    for (const AttemptRecord& attempt : attempts.All()) order.push_back(attempt.blueprint);
    EXPECT_EQ(order, (std::vector<std::string>{"none", "own", "taken", "earlier"}));
}

}  // namespace
}  // namespace aptiquiz
