// The native history table: its schema and migration, the record cap, and a
// write that fails.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "faulty_vfs.h"
#include "sqlite_history.h"
#include "sqlite_store.h"

namespace aptiquiz::cli {
namespace {

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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
    EXPECT_EQ(HistorySchemaVersion(db), SqliteHistory::kSchemaVersion);
    sqlite3_close(db);
    EXPECT_TRUE(reports.empty());
}

// A database as the second schema left it: its rows read back as they were,
// by a reader (which changes nothing) and after the migration, with no
// attempt or section; a paper's answer written after it keeps both.
TEST_F(SqliteHistoryTest, MigratesTheSecondSchemaReadingItsRowsUnchanged) {
    sqlite3* db = Raw();
    const char* version2 =
        "CREATE TABLE history_schema (version INTEGER NOT NULL);"
        "INSERT INTO history_schema (version) VALUES (2);"
        "CREATE TABLE history (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL,"
        " category TEXT NOT NULL, generator INTEGER NOT NULL, draws TEXT NOT NULL,"
        " question TEXT NOT NULL, answer TEXT NOT NULL, given TEXT NOT NULL,"
        " verdict TEXT NOT NULL CHECK (verdict IN ('right', 'wrong', 'timeout', 'hint')),"
        " seconds REAL NOT NULL, hint_used INTEGER NOT NULL, solution_used INTEGER NOT NULL,"
        " stage INTEGER NOT NULL, points INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE history_rows (count INTEGER NOT NULL);"
        "INSERT INTO history_rows (count) VALUES (0);"
        "CREATE TRIGGER history_row_added AFTER INSERT ON history"
        " BEGIN UPDATE history_rows SET count = count + 1; END;"
        "CREATE TRIGGER history_row_removed AFTER DELETE ON history"
        " BEGIN UPDATE history_rows SET count = count - 1; END;"
        "INSERT INTO history (time, category, generator, draws, question, answer, given, verdict,"
        " seconds, hint_used, solution_used, stage, points) VALUES"
        " (1, 'Age', 22, '4,1', 'q1', '5', '5', 'right', 2.5, 0, 0, 1, 10),"
        " (2, 'Ratio', 91, '5,2', 'q2', '9', '', 'timeout', 120.0, 0, 1, 2, 0);";
    ASSERT_EQ(sqlite3_exec(db, version2, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const auto expectAsWritten = [](const std::vector<QuestionRecord>& rows) {
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].id, 2);
        EXPECT_EQ(rows[0].verdict, HistoryVerdict::kTimeout);
        EXPECT_TRUE(rows[0].solutionUsed);
        EXPECT_EQ(rows[1].draws, (std::vector<int32_t>{4, 1}));
        EXPECT_EQ(rows[1].points, 10);
        for (const QuestionRecord& row : rows) {
            EXPECT_EQ(row.attempt, 0);
            EXPECT_EQ(row.section, "");
        }
    };
    const std::string asLeft = FileBytes(folder / "settings.db");
    {
        auto reader = SqliteHistory::OpenForReading(
            folder, [this](const std::string& line) { reports.push_back(line); });
        ASSERT_NE(reader, nullptr);
        expectAsWritten(reader->Newest(5));
    }
    EXPECT_EQ(FileBytes(folder / "settings.db"), asLeft);

    QuestionRecord paper = Sample(91);
    paper.attempt = 7;
    paper.section = "Motion · 2";
    {
        auto history = OpenHistory();
        ASSERT_NE(history, nullptr);
        expectAsWritten(history->Newest(5));
        history->Append(paper);
        history->Append(Sample(92));
    }
    auto history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const std::vector<QuestionRecord> rows = history->Newest(5);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].attempt, 0);
    EXPECT_EQ(rows[0].section, "");
    EXPECT_EQ(rows[1].attempt, 7);
    EXPECT_EQ(rows[1].section, "Motion · 2");
    EXPECT_EQ(history->Find(rows[1].id)->section, "Motion · 2");
    expectAsWritten({rows[2], rows[3]});
    EXPECT_EQ(history->Count(), 4u);
    db = Raw();
    EXPECT_EQ(HistorySchemaVersion(db), 3);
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

// ---- reading commands ----

// Runs `body` in a child process as a user whom permissions bind (root is
// not bound by them); true when it returned true.
bool AsUnprivileged(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A read-only file or folder is read as it is: nothing is created or
// changed, so nothing needs writing.
TEST_F(SqliteHistoryTest, AReadOnlyFileOrFolderIsRead) {
    using std::filesystem::perms;
    struct Case {
        const char* what;
        perms folder;
        perms file;
    };
    const perms readable = perms::owner_read | perms::group_read | perms::others_read;
    const perms enterable = readable | perms::owner_exec | perms::group_exec | perms::others_exec;
    for (const Case& c : {Case{"a read-only file", perms::all, readable},
                          Case{"a read-only folder", enterable, perms::all}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        {
            auto history = OpenHistory();
            ASSERT_NE(history, nullptr);
            history->Append(Sample(22));
        }
        std::filesystem::permissions(folder / "settings.db", c.file);
        std::filesystem::permissions(folder, c.folder);
        const std::string before = FileBytes(folder / "settings.db");
        const bool read = AsUnprivileged([this] {
            auto history = SqliteHistory::OpenForReading(folder, [](const std::string& line) {
                std::fprintf(stderr, "%s\n", line.c_str());
            });
            return history && history->Count() == 1 && history->Newest(5).size() == 1 &&
                   history->Newest(5)[0].generator == 22;
        });
        EXPECT_TRUE(read);
        std::filesystem::permissions(folder, perms::all);
        EXPECT_EQ(FileBytes(folder / "settings.db"), before);
    }
}

TEST_F(SqliteHistoryTest, ReadingRunsNoMigrationAndReadsTheFirstSchemaAsItIs) {
    {
        auto store = SqliteStore::Open(folder, [](const std::string&) {});
        ASSERT_NE(store, nullptr);
        store->Set("points", "40");
    }
    const std::string settingsOnly = FileBytes(folder / "settings.db");
    {
        auto history = SqliteHistory::OpenForReading(
            folder, [this](const std::string& line) { reports.push_back(line); });
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->Count(), 0u);
        EXPECT_TRUE(history->Newest(5).empty());
        EXPECT_FALSE(history->Find(1));
    }
    EXPECT_EQ(FileBytes(folder / "settings.db"), settingsOnly);

    sqlite3* db = Raw();
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE history_schema (version INTEGER NOT NULL);"
                           "INSERT INTO history_schema (version) VALUES (1);"
                           "CREATE TABLE history (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " time INTEGER NOT NULL, category TEXT NOT NULL,"
                           " generator INTEGER NOT NULL, draws TEXT NOT NULL,"
                           " question TEXT NOT NULL, answer TEXT NOT NULL, given TEXT NOT NULL,"
                           " verdict TEXT NOT NULL, seconds REAL NOT NULL,"
                           " hint_used INTEGER NOT NULL, solution_used INTEGER NOT NULL,"
                           " stage INTEGER NOT NULL);"
                           "INSERT INTO history (time, category, generator, draws, question,"
                           " answer, given, verdict, seconds, hint_used, solution_used, stage)"
                           " VALUES (1, 'Age', 22, '4,1', 'q1', '5', '5', 'right', 2.5, 0, 0, 1),"
                           " (2, 'Age', 23, '4,2', 'q2', '6', '7', 'wrong', 3.5, 0, 1, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string version1 = FileBytes(folder / "settings.db");
    auto history = SqliteHistory::OpenForReading(
        folder, [this](const std::string& line) { reports.push_back(line); });
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->Count(), 2u);
    const std::vector<QuestionRecord> kept = history->Newest(5);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].points, 0);
    EXPECT_EQ(kept[1].points, 10);
    EXPECT_EQ(history->Find(2)->given, "7");
    history.reset();
    EXPECT_EQ(FileBytes(folder / "settings.db"), version1);
    db = Raw();
    EXPECT_EQ(HistorySchemaVersion(db), 1);
    sqlite3_close(db);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(SqliteHistoryTest, ReadingANewerSchemaSaysWhichVersionItNeeds) {
    ASSERT_NE(OpenHistory(), nullptr);
    sqlite3* db = Raw();
    ASSERT_EQ(sqlite3_exec(db, "UPDATE history_schema SET version = 9", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(SqliteHistory::OpenForReading(
                  folder, [this](const std::string& line) { reports.push_back(line); }),
              nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("schema 9 is newer than this program's 3"), std::string::npos)
        << reports[0];
}

// A full disk can stop even a reader (SQLite makes its shared-memory file
// for it), which SQLite calls an I/O error: it is said as what it is.
TEST_F(SqliteHistoryTest, AReaderOnAFullDiskSaysDiskFull) {
    {
        auto history = OpenHistory();
        ASSERT_NE(history, nullptr);
        history->Append(Sample(22));
    }
    SqliteStoreOptions options;
    options.vfs = testing::FaultyVfsName();
    testing::Faults().shmFull = true;
    EXPECT_EQ(SqliteHistory::OpenForReading(
                  folder, [this](const std::string& line) { reports.push_back(line); }, options),
              nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("not read: disk full"), std::string::npos) << reports[0];
}

// The reader checks no integrity up front; a damaged page is found by the
// read that reaches it and fails it, never skipped in silence.
TEST_F(SqliteHistoryTest, AZeroedPageFailsTheReadThatReachesIt) {
    {
        auto history = OpenHistory();
        ASSERT_NE(history, nullptr);
        for (int32_t i = 0; i < 400; ++i) history->Append(Sample(i));
    }
    {
        std::fstream file(folder / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 * 12);
        const std::string zeros(4096, '\0');
        file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    auto history = SqliteHistory::OpenForReading(
        folder, [this](const std::string& line) { reports.push_back(line); });
    ASSERT_NE(history, nullptr);
    for (const auto fields : {SqliteHistory::Fields::kAll, SqliteHistory::Fields::kFigures}) {
        size_t read = 0;
        EXPECT_FALSE(
            history->ForEachNewest(1000, fields, [&read](const QuestionRecord&) { ++read; }));
        EXPECT_LT(read, 400u);
        EXPECT_NE(history->ReadFailure().find("malformed"), std::string::npos)
            << history->ReadFailure();
    }
}

// ---- values out of range ----

// Rows another program (or a damaged write) left: each with one field out
// of range is left out and counted; the sound rows around them are read.
TEST_F(SqliteHistoryTest, ARowWithAFieldOutOfRangeIsCountedAsUnreadable) {
    ASSERT_NE(OpenHistory(), nullptr);
    struct Case {
        const char* field;
        const char* value;
        bool figures;  // a field the figures read too
    };
    const Case cases[] = {
        {"time", "-9223372036854775808", true},
        {"time", "-1", true},
        {"time", "9223372036854775807", true},
        {"time", "'soon'", true},
        {"seconds", "9e999", true},
        {"seconds", "-9e999", true},
        {"seconds", "1e300", true},
        {"seconds", "-0.5", true},
        {"seconds", "'long'", true},
        {"stage", "2147483647", true},
        {"stage", "-1", true},
        {"stage", "4294967296", true},
        {"points", "2147483648", true},
        {"points", "-2147483649", true},
        {"points", "1.5", true},
        {"verdict", "'maybe'", true},
        {"generator", "4294967318", false},
        {"draws", "'4,x'", false},
        {"hint_used", "2", false},
        {"solution_used", "-1", false},
        {"attempt", "0", false},
        {"attempt", "-3", false},
        {"attempt", "'first'", false},
    };
    sqlite3* db = Raw();
    // As another program may: past the verdict's CHECK.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string columns =
        "time, category, generator, draws, question, answer, given, verdict, seconds, "
        "hint_used, solution_used, stage, points, attempt, section";
    const std::string sound =
        "134116992000000000, 'Age', 22, '4,1', 'q', '5', '5', 'right', 2.5, 0, 0, 1, 10, NULL, "
        "NULL";
    const auto insert = [&](const std::string& values) {
        const std::string sql = "INSERT INTO history (" + columns + ") VALUES (" + values + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    insert(sound);
    size_t figureCases = 0;
    for (const Case& c : cases) {
        // The sound row with this one field replaced.
        std::string values = sound;
        const std::string names = columns + ",";
        size_t at = 0;
        for (size_t field = 0, start = 0;; ++field) {
            const size_t end = names.find(',', start);
            if (names.substr(start, end - start) == c.field) {
                at = field;
                break;
            }
            start = end + 2;
        }
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            const size_t end = values.find(", ", start);
            parts.push_back(values.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 2;
        }
        parts[at] = c.value;
        values.clear();
        for (const std::string& part : parts) values += (values.empty() ? "" : ", ") + part;
        insert(values);
        figureCases += c.figures ? 1 : 0;
    }
    insert(sound);
    sqlite3_close(db);
    for (const auto& [fields, unreadable] :
         {std::pair{SqliteHistory::Fields::kAll, std::size(cases)},
          std::pair{SqliteHistory::Fields::kFigures, figureCases}}) {
        auto history = SqliteHistory::OpenForReading(
            folder, [this](const std::string& line) { reports.push_back(line); });
        ASSERT_NE(history, nullptr);
        std::vector<int64_t> ids;
        ASSERT_TRUE(history->ForEachNewest(
            100, fields, [&ids](const QuestionRecord& record) { ids.push_back(record.id); }));
        EXPECT_EQ(history->Unreadable(), unreadable);
        EXPECT_EQ(ids.size(), std::size(cases) + 2 - unreadable);
        EXPECT_EQ(ids.front(), static_cast<int64_t>(std::size(cases)) + 2);
        EXPECT_EQ(ids.back(), 1);
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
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
