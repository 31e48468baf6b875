// The native history table: its schema and migration, the record cap, and a
// write that fails.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "faulty_vfs.h"
#include "sqlite_history.h"
#include "sqlite_store.h"

namespace aptiquiz::cli {
namespace {

class SqliteHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("aptiquiz-history-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        testing::Faults() = {};
    }
    void TearDown() override {
        testing::Faults() = {};
        std::filesystem::remove_all(folder);
    }

    std::unique_ptr<SqliteHistory> OpenHistory(const SqliteStoreOptions& options = {}) {
        return SqliteHistory::Open(
            folder, [this](const std::string& line) { reports.push_back(line); }, options);
    }
    // A raw connection to the database file, for looking behind the store.
    sqlite3* Raw() {
        std::filesystem::create_directories(folder);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open((folder / "settings.db").c_str(), &db), SQLITE_OK);
        return db;
    }
    static QuestionRecord Sample(int32_t generator) {
        QuestionRecord record;
        record.time = 134116992000000000 + generator;
        record.category = "Age";
        record.generator = generator;
        record.draws = {4, 1, 20, -9, 30, 3};
        record.question = "If,\nA's age is 7\n'quoted'";
        record.answer = "12";
        record.given = "1\"2";
        record.verdict = HistoryVerdict::kTimeout;
        record.seconds = 61.25;
        record.hintUsed = true;
        record.solutionUsed = false;
        record.stage = 3;
        record.points = 10;
        return record;
    }

    std::filesystem::path folder;
    std::vector<std::string> reports;
};

TEST_F(SqliteHistoryTest, AFreshDatabaseGetsTheSchemaAndKeepsRecordsExactly) {
    {
        auto history = OpenHistory();
        ASSERT_NE(history, nullptr);
        history->Append(Sample(22));
        history->Append(Sample(23));
    }
    auto history = OpenHistory();  // reopened: nothing migrates twice
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->Count(), 2u);
    const std::vector<QuestionRecord> newest = history->Newest(5);
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].generator, 23);
    EXPECT_GT(newest[0].id, newest[1].id);
    const QuestionRecord expected = Sample(22);
    const QuestionRecord& got = newest[1];
    EXPECT_EQ(got.time, expected.time);
    EXPECT_EQ(got.category, expected.category);
    EXPECT_EQ(got.draws, expected.draws);
    EXPECT_EQ(got.question, expected.question);
    EXPECT_EQ(got.answer, expected.answer);
    EXPECT_EQ(got.given, expected.given);
    EXPECT_EQ(got.verdict, expected.verdict);
    EXPECT_DOUBLE_EQ(got.seconds, expected.seconds);
    EXPECT_EQ(got.hintUsed, expected.hintUsed);
    EXPECT_EQ(got.solutionUsed, expected.solutionUsed);
    EXPECT_EQ(got.stage, expected.stage);
    EXPECT_EQ(got.points, expected.points);
    ASSERT_TRUE(history->Find(got.id).has_value());
    EXPECT_EQ(history->Find(got.id)->generator, 22);
    EXPECT_FALSE(history->Find(999).has_value());
    EXPECT_TRUE(reports.empty());
}

TEST_F(SqliteHistoryTest, MigratesAnEmptyDatabaseAndOneWithOnlySettings) {
    // An empty file, then the settings store's own table beside it.
    sqlite3* db = Raw();
    EXPECT_EQ(HistorySchemaVersion(db), 0);
    sqlite3_close(db);
    {
        auto store = SqliteStore::Open(folder, [](const std::string&) {});
        ASSERT_NE(store, nullptr);
        store->Set("points", "40");
    }
    auto history = OpenHistory();
    ASSERT_NE(history, nullptr);
    history->Append(Sample(1));
    db = Raw();
    EXPECT_EQ(HistorySchemaVersion(db), SqliteHistory::kSchemaVersion);
    sqlite3_close(db);
    auto store = SqliteStore::Open(folder, [](const std::string&) {});
    EXPECT_EQ(store->GetInt("points"), 40);  // the settings are untouched
}

// A database written by the first schema: its table without points, and
// rows that the migration keeps, giving each the points its verdict earned.
TEST_F(SqliteHistoryTest, MigratesTheFirstSchemaKeepingItsRows) {
    sqlite3* db = Raw();
    const char* version1 =
        "CREATE TABLE history_schema (version INTEGER NOT NULL);"
        "INSERT INTO history_schema (version) VALUES (1);"
        "CREATE TABLE history (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL,"
        " category TEXT NOT NULL, generator INTEGER NOT NULL, draws TEXT NOT NULL,"
        " question TEXT NOT NULL, answer TEXT NOT NULL, given TEXT NOT NULL,"
        " verdict TEXT NOT NULL CHECK (verdict IN ('right', 'wrong', 'timeout', 'hint')),"
        " seconds REAL NOT NULL, hint_used INTEGER NOT NULL, solution_used INTEGER NOT NULL,"
        " stage INTEGER NOT NULL);"
        "INSERT INTO history (time, category, generator, draws, question, answer, given, verdict,"
        " seconds, hint_used, solution_used, stage) VALUES"
        " (1, 'Age', 22, '4,1', 'q1', '5', '5', 'right', 2.5, 0, 0, 1),"
        " (2, 'Age', 23, '4,2', 'q2', '6', '7', 'wrong', 3.5, 0, 1, 1),"
        " (3, 'Ratio', 91, '5,1', 'q3', '8', '8', 'hint', 4.5, 1, 0, 2),"
        " (4, 'Ratio', 92, '5,2', 'q4', '9', '', 'timeout', 120.0, 0, 0, 2);";
    ASSERT_EQ(sqlite3_exec(db, version1, nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(HistorySchemaVersion(db), 1);
    sqlite3_close(db);

    auto history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const std::vector<QuestionRecord> kept = history->Newest(10);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(history->Count(), 4u);  // the rows kept are counted
    std::vector<int32_t> points;
    for (const QuestionRecord& record : kept) points.push_back(record.points);
    EXPECT_EQ(points, (std::vector<int32_t>{0, 10, 0, 10}));  // timeout, hint, wrong, right
    EXPECT_EQ(kept[2].given, "7");
    EXPECT_TRUE(kept[2].solutionUsed);
    EXPECT_EQ(kept[3].draws, (std::vector<int32_t>{4, 1}));
    EXPECT_DOUBLE_EQ(kept[0].seconds, 120.0);
    // New records take the next id and keep their points.
    history->Append(Sample(30));
    EXPECT_EQ(history->Newest(1)[0].id, 5);
    EXPECT_EQ(history->Newest(1)[0].points, 10);
    EXPECT_EQ(history->Count(), 5u);
    db = Raw();
    EXPECT_EQ(HistorySchemaVersion(db), 2);
    sqlite3_close(db);
    EXPECT_TRUE(reports.empty());
}

// A migration that cannot run leaves the database as it was.
TEST_F(SqliteHistoryTest, AMigrationThatFailsChangesNothing) {
    sqlite3* db = Raw();
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE history_schema (version INTEGER NOT NULL);"
                           "INSERT INTO history_schema (version) VALUES (1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);  // version 1 claimed, its table missing
    sqlite3_close(db);
    EXPECT_EQ(OpenHistory(), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no such table"), std::string::npos) << reports[0];
    db = Raw();
    EXPECT_EQ(HistorySchemaVersion(db), 1);
    sqlite3_close(db);
}

TEST_F(SqliteHistoryTest, ANewerSchemaIsLeftAlone) {
    ASSERT_NE(OpenHistory(), nullptr);
    sqlite3* db = Raw();
    ASSERT_EQ(sqlite3_exec(db, "UPDATE history_schema SET version = 9", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(OpenHistory(), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("newer"), std::string::npos) << reports[0];
}

TEST_F(SqliteHistoryTest, KeepsTheNewestTwentyThousand) {
    ASSERT_NE(OpenHistory(), nullptr);
    sqlite3* db = Raw();
    // Filled directly, in one transaction, to stay fast.
    const std::string fill =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO history (time, category, generator, draws, question, answer, given, "
        "verdict, seconds, hint_used, solution_used, stage) "
        "SELECT i, 'Age', i, '', 'q', '1', '1', 'right', 1.0, 0, 0, 1 FROM n";
    ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    auto history = OpenHistory();
    ASSERT_EQ(history->Count(), SqliteHistory::kCapacity);
    history->Append(Sample(30001));
    history->Append(Sample(30002));
    EXPECT_EQ(history->Count(), SqliteHistory::kCapacity);
    EXPECT_EQ(history->Newest(1)[0].generator, 30002);
    const std::vector<QuestionRecord> all = history->Newest(SqliteHistory::kCapacity + 5);
    ASSERT_EQ(all.size(), SqliteHistory::kCapacity);
    EXPECT_EQ(all.back().generator, 3);  // the two oldest went
}

std::vector<int32_t> Generators(const std::vector<QuestionRecord>& records) {
    std::vector<int32_t> generators;
    for (const QuestionRecord& record : records) generators.push_back(record.generator);
    return generators;
}

// A full disk: the records wait in memory, are read as the newest (so the
// next stage is numbered after the last one played), and are all saved by
// the first write that works; one line when saving stops, one when it works.
TEST_F(SqliteHistoryTest, RecordsWaitOutAFullDiskAndAreSavedWithTheNextWrite) {
    SqliteStoreOptions options;
    options.vfs = testing::FaultyVfsName();
    auto history = OpenHistory(options);
    ASSERT_NE(history, nullptr);
    history->Append(Sample(1));
    testing::Faults().diskFull = true;
    for (int32_t generator = 2; generator <= 4; ++generator) {
        QuestionRecord record = Sample(generator);
        record.stage = generator;  // each a stage of its own
        history->Append(record);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("cannot save (disk full)"), std::string::npos) << reports[0];
    EXPECT_EQ(history->Waiting(), 3u);
    EXPECT_EQ(history->Count(), 4u);
    EXPECT_EQ(Generators(history->Newest(10)), (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(history->Newest(1)[0].stage, 4) << "the next stage follows the last one played";
    EXPECT_GT(history->Newest(2)[0].id, history->Newest(2)[1].id);
    testing::Faults().diskFull = false;
    history->Append(Sample(5));
    EXPECT_EQ(history->Waiting(), 0u);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("the 4 questions that were waiting are saved"), std::string::npos)
        << reports[1];
    history.reset();
    auto reopened = OpenHistory();
    EXPECT_EQ(Generators(reopened->Newest(10)), (std::vector<int32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SqliteHistoryTest, RecordsStillWaitingAtCloseAreReportedAsNotSaved) {
    SqliteStoreOptions options;
    options.vfs = testing::FaultyVfsName();
    auto history = OpenHistory(options);
    ASSERT_NE(history, nullptr);
    testing::Faults().diskFull = true;
    history->Append(Sample(1));
    history->Append(Sample(2));
    history.reset();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("2 questions answered could not be saved (disk full)"),
              std::string::npos)
        << reports[1];
}

// No more wait than the stored history holds: the oldest go first.
TEST_F(SqliteHistoryTest, AtMostTheCapacityWaits) {
    SqliteStoreOptions options;
    options.vfs = testing::FaultyVfsName();
    auto history = OpenHistory(options);
    ASSERT_NE(history, nullptr);
    testing::Faults().diskFull = true;
    for (size_t i = 0; i < SqliteHistory::kCapacity + 3; ++i) {
        history->Append(Sample(static_cast<int32_t>(i)));
    }
    EXPECT_EQ(history->Waiting(), SqliteHistory::kCapacity);
    EXPECT_EQ(history->Newest(SqliteHistory::kCapacity + 3).back().generator, 3);
    testing::Faults().diskFull = false;
    history->Append(Sample(-1));
    EXPECT_EQ(history->Waiting(), 0u);
    EXPECT_EQ(history->Count(), SqliteHistory::kCapacity);
    EXPECT_EQ(history->Newest(SqliteHistory::kCapacity).back().generator, 4);
}

TEST(DrawsTextTest, RoundTripsAndRefusesGarbage) {
    EXPECT_EQ(DrawsText({4, -1, 20}), "4,-1,20");
    EXPECT_EQ(ParseDrawsText("4,-1,20"), (std::vector<int32_t>{4, -1, 20}));
    EXPECT_EQ(ParseDrawsText(""), std::vector<int32_t>{});
    EXPECT_EQ(ParseDrawsText("4,,2"), std::nullopt);
    EXPECT_EQ(ParseDrawsText("4,x"), std::nullopt);
}

}  // namespace
}  // namespace aptiquiz::cli
