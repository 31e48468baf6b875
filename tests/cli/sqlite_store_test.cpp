/*
 * Checks that settings written through the store persist on disk, and that an unreadable database
 * file is set aside instead of blocking startup. Each test gets its own scratch folder, opens the
 * store through the fixture and reads back values, the collected report lines or the files left in
 * the folder. Tests about corruption must write the junk before opening, because the damage is
 * dealt with during the open.
 */
#include "sqlite_store.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace aptiquiz::cli {
namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    // A scratch folder of the test's own (two checkouts testing at once
    // never share one); the store goes in a folder inside it, not made yet.
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the path has to be held in a writable
        // string and not a temporary.
        std::string scratch = (std::filesystem::temp_directory_path() / "aptiquiz-store-XXXXXX");
        ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
        root = scratch;
        folder = root / "data";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The callback captures the fixture, so a store must be gone before the fixture is. Tests keep
    // it in a local variable, which also closes it before TearDown removes the folder.
    std::unique_ptr<SqliteStore> Open() {
        return SqliteStore::Open(folder,
                                 [this](const std::string& line) { reports.push_back(line); });
    }
    // Opening the stream truncates an existing settings.db, and the stream is flushed when the
    // function returns. An empty text still leaves 4096 bytes of x, which lack the header SQLite
    // expects.
    void WriteJunk(const std::string& text) {
        std::filesystem::create_directories(folder);
        std::ofstream junk(folder / "settings.db", std::ios::binary);
        junk << text << std::string(4096, 'x');
    }
    std::filesystem::path root;
    std::filesystem::path folder;
    std::vector<std::string> reports;
};

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndReopening) {
    {
        // The inner scope destroys this store, so the values read below must come from the file
        // and not from memory.
        auto store = Open();
        ASSERT_TRUE(store);
        store->SetInt("points", 49);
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
    WriteJunk("");
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetInt("points", 7);
    EXPECT_EQ(store->GetInt("points"), 7);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("moved to"), std::string::npos);
    int broken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) ++broken;
    }
    EXPECT_EQ(broken, 1);
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Files moved aside in the same second, or onto a name an earlier copy
// holds, each keep a name of their own.
TEST_F(SqliteStoreTest, AMovedAsideFileNeverReplacesAnEarlierCopy) {
    std::filesystem::create_directories(folder);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Earlier copies under every name of the next few seconds.
    for (auto second = now; second < now + 5; ++second) {
        std::ofstream(folder / ("settings.db.broken-" + std::to_string(second))) << "earlier";
    }
    for (const char* junk : {"first", "second"}) {
        // The second round overwrites the fresh database left by the first, whose store was closed
        // at the end of the loop body.
        WriteJunk(junk);
        auto store = Open();
        ASSERT_TRUE(store);
    }
    // A multiset keeps duplicates, so losing even one of the five identical earlier copies would
    // show.
    std::multiset<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) {
            // Six characters tell the sources apart: "earlier" gives "earlie", "first" takes one x
            // of the filler, and "second" fits exactly.
            aside.insert(Contents(entry.path()).substr(0, 6));
        }
    }
    EXPECT_EQ(aside, (std::multiset<std::string>{"earlie", "earlie", "earlie", "earlie", "earlie",
                                                 "firstx", "second"}));
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SqliteStoreTest, ATextThatIsNotANumberReadsAsTheDefault) {
    auto store = Open();
    store->SetString("points", "lots");
    EXPECT_EQ(store->GetInt("points", 0), 0);
    EXPECT_EQ(store->GetInt("GameSound", 1), 1);
}

}  // namespace
}  // namespace aptiquiz::cli
