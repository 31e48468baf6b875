// Two processes of one player (two stores on one file) adding to the same
// counter keep both changes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sqlite_store.h"
#include "store/stored_keys.h"

namespace aptiquiz::cli {
namespace {

class SqliteCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name =
            (std::filesystem::temp_directory_path() / "aptiquiz-counter-XXXXXX").string();
        // Replaces the X's inside the string itself, so the folder must be taken from name only
        // after this call.
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Each call is a separate store with its own cache on the same file, standing for another
    // process.
    std::unique_ptr<SqliteStore> Open() {
        return SqliteStore::Open(folder,
                                 [this](const std::string& line) { reports.push_back(line); });
    }
    std::filesystem::path folder;
    std::vector<std::string> reports;
};

TEST_F(SqliteCounterTest, AddsToWhatAnotherStoreWroteSinceThisOneRead) {
    auto first = Open();
    auto second = Open();
    ASSERT_TRUE(first && second);
    first->SetInt("points", 100);
    EXPECT_EQ(keys::kPoints.Read(*second), 100);  // cached there now
    EXPECT_EQ(keys::kPoints.Add(*first, 15), 115);
    // This store still has 100 cached, and adding to that would give 110 and lose the other's 15.
    // The sum starts from the file's 115; the next add likewise starts from 125, not from the
    // first store's own 115.
    EXPECT_EQ(keys::kPoints.Add(*second, 10), 125);
    EXPECT_EQ(keys::kPoints.Add(*first, -50), 75);
    // A third store has nothing cached, so it shows what the file holds.
    EXPECT_EQ(Open()->GetInt("points"), 75);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SqliteCounterTest, AnAddThatCannotTakeTheLockIsKeptAndSavedWithTheNextWrite) {
    auto store = SqliteStore::Open(
        folder, [this](const std::string& line) { reports.push_back(line); },
        SqliteStoreOptions{std::chrono::milliseconds(0)});
    auto other = Open();
    ASSERT_TRUE(store && other);
    store->SetInt("points", 20);
    other->SetInt("unlock1", 1);
    // Another process holds the write lock.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &holder), SQLITE_OK);
    // IMMEDIATE takes the write lock now; a plain BEGIN would wait until the first write.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The change counts for this store at once, 20 + 5, although the file still holds 20.
    EXPECT_EQ(keys::kPoints.Add(*store, 5), 25);
    EXPECT_TRUE(store->HasUnsavedWrites());
    EXPECT_EQ(reports.size(), 1u);
    // Ends the transaction and with it the lock.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // Both adds reach the file together: 20 + 5 + 5. Starting from the file's 20 alone would lose
    // the one that was kept.
    EXPECT_EQ(keys::kPoints.Add(*store, 5), 30);
    EXPECT_FALSE(store->HasUnsavedWrites());
    EXPECT_EQ(Open()->GetInt("points"), 30);
}

}  // namespace
}  // namespace aptiquiz::cli
