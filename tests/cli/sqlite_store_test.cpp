/*
 * Runs the settings store against a real folder on disk: values are written, read back after
 * closing and reopening, wiped, and kept apart from a file that cannot be read. Each test starts
 * without its temporary folder, and the store's messages collect in reports, which tells a quiet
 * run from a recovery.
 */
#include "sqlite_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace aptiquiz::cli {
namespace {

// The callback passed to Open captures this, so a store must not outlive the fixture. Test bodies
// hold it in a local, which is gone before TearDown removes the folder.
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            ("aptiquiz-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::unique_ptr<SqliteStore> Open() {
        return SqliteStore::Open(folder,
                                 [this](const std::string& line) { reports.push_back(line); });
    }
    std::filesystem::path folder;
    std::vector<std::string> reports;
};

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndReopening) {
    {
        // The block ends this store's life, so the reads further down have to come from disk.
        auto store = Open();
        ASSERT_TRUE(store);
        store->SetInt("points", 49);
        // Eighteen digits do not fit in 32 bits; the text has to come back digit for digit.
        store->SetString("LastBonusTime", "134116992000000000");
        store->SetInt("points", 54);  // overwrite, not a second row
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("points"), 54);
    EXPECT_EQ(store->GetString("LastBonusTime"), "134116992000000000");
    EXPECT_EQ(store->GetInt("GameSound", 1), 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SqliteStoreTest, DeleteAllForgetsEverything) {
    auto store = Open();
    store->SetInt("points", 3);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("points"));
}

TEST_F(SqliteStoreTest, ACorruptFileIsMovedAsideAndAFreshStoreStarts) {
    std::filesystem::create_directories(folder);
    {
        std::ofstream junk(folder / "settings.db", std::ios::binary);
        junk << std::string(4096, 'x');
    }
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetInt("points", 7);
    EXPECT_EQ(store->GetInt("points"), 7);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("moved to"), std::string::npos);
    int broken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) ++broken;
    }
    EXPECT_EQ(broken, 1);
}

TEST_F(SqliteStoreTest, ATextThatIsNotANumberReadsAsTheDefault) {
    auto store = Open();
    store->SetString("points", "lots");
    EXPECT_EQ(store->GetInt("points", 0), 0);
    EXPECT_EQ(store->GetInt("GameSound", 1), 1);
}

}  // namespace
}  // namespace aptiquiz::cli
