// The native store under faults: other processes' locks, read-only places,
// a full disk, a damaged page, many processes starting at once and kill -9
// while writing. A good database is never moved aside and nothing
// committed is lost.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

#include "faulty_vfs.h"
#include "sqlite_history.h"
#include "sqlite_store.h"

namespace aptiquiz::cli {
namespace {

using namespace std::chrono_literals;
using testing::Faults;
using testing::FaultyVfsName;

// Rounds of the multi-process tests: short in CI, longer on request.
int Rounds(int ci) {
    const char* given = std::getenv("APTIQUIZ_STORE_ROUNDS");
    return given != nullptr ? std::max(1, std::atoi(given)) : ci;
}

class StoreFault : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("aptiquiz-store-fault-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Faults() = {};
    }
    void TearDown() override {
        Faults() = {};
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder);
    }
    std::unique_ptr<SqliteStore> Open(SqliteStoreOptions options = {}) {
        return SqliteStore::Open(
            folder, [this](const std::string& line) { reports.push_back(line); }, options);
    }
    // A store holding points 54 and a longer text, closed again.
    void MakeHealthyStore() {
        auto store = Open();
        ASSERT_TRUE(store);
        store->SetInt("points", 54);
        store->SetString("LastBonusTime", std::string(3000, '7'));
        reports.clear();
    }
    void ExpectHealthyStoreIntact() {
        EXPECT_EQ(BrokenFiles(), 0);
        std::vector<std::string> later;
        auto store =
            SqliteStore::Open(folder, [&later](const std::string& line) { later.push_back(line); });
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetInt("points"), 54);
        EXPECT_EQ(store->GetString("LastBonusTime"), std::string(3000, '7'));
        EXPECT_TRUE(later.empty()) << later.front();
    }
    int BrokenFiles() const {
        int broken = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".broken-") != std::string::npos) ++broken;
        }
        return broken;
    }
    bool Reported(const std::string& part) const {
        for (const std::string& line : reports) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::filesystem::path folder;
    std::vector<std::string> reports;
};

// ---- a child process holding the database's lock ----

struct LockHolder {
    pid_t pid = -1;
    int release = -1;  // write a byte (or close) to let go
};

enum class Hold {
    kEverything,  // exclusive locking mode: no other connection reads or writes
    kWrites,      // BEGIN EXCLUSIVE in WAL mode, as the sqlite3 shell does: readers go on
};

// Opens the database and keeps its lock until told to let go, or for
// `holdFor` once it holds it.
LockHolder HoldLock(const std::filesystem::path& db, std::chrono::milliseconds holdFor,
                    Hold hold = Hold::kEverything) {
    int ready[2];
    int release[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(release), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        sqlite3* connection = nullptr;
        sqlite3_open(db.c_str(), &connection);
        const char* sql = hold == Hold::kEverything
                              ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                "SELECT count(*) FROM settings; COMMIT"
                              : "BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('holder', '1')";
        const int held = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
        const char byte = held == SQLITE_OK ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        if (holdFor.count() > 0) {
            ::usleep(static_cast<useconds_t>(holdFor.count() * 1000));
        } else {
            char ignored;
            (void)!::read(release[0], &ignored, 1);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y') << "the holder did not get its lock";
    ::close(ready[0]);
    return LockHolder{pid, release[1]};
}

void LetGo(const LockHolder& holder) {
    ::close(holder.release);
    int status = 0;
    ::waitpid(holder.pid, &status, 0);
}

TEST_F(StoreFault, ALockHeldPastTheWaitLeavesTheStoreAsItIs) {
    MakeHealthyStore();
    const LockHolder holder = HoldLock(folder / "settings.db", 0ms);
    SqliteStoreOptions options;
    options.lockWait = 300ms;
    EXPECT_FALSE(Open(options));
    LetGo(holder);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(Reported("is locked by another process")) << reports[0];
    EXPECT_FALSE(Reported("moved")) << reports[0];
    ExpectHealthyStoreIntact();
}

TEST_F(StoreFault, ALockLetGoWithinTheWaitIsWaitedFor) {
    MakeHealthyStore();
    const LockHolder holder = HoldLock(folder / "settings.db", 200ms);
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("points"), 54);
    EXPECT_TRUE(reports.empty()) << reports.front();
    LetGo(holder);
    store.reset();
    ExpectHealthyStoreIntact();
}

// The sqlite3 shell's BEGIN EXCLUSIVE lets readers read: only the write
// lock tells that nothing could be saved.
TEST_F(StoreFault, AWriteLockHeldByAnotherProcessIsFoundBeforeAnythingIsPlayed) {
    MakeHealthyStore();
    const LockHolder holder = HoldLock(folder / "settings.db", 0ms, Hold::kWrites);
    SqliteStoreOptions options;
    options.lockWait = 300ms;
    EXPECT_FALSE(Open(options));
    EXPECT_FALSE(SqliteHistory::Open(
        folder, [this](const std::string& line) { reports.push_back(line); }, options));
    // Reading does not wait for the writer.
    options.vfs = FaultyVfsName();
    auto reader = SqliteHistory::OpenForReading(
        folder, [this](const std::string& line) { reports.push_back(line); }, options);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Count(), 0u);
    EXPECT_EQ(Faults().sleeps, 0);
    LetGo(holder);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(Reported("is locked by another process")) << reports[0];
    EXPECT_TRUE(Reported("database is locked")) << reports[1];
    ExpectHealthyStoreIntact();
}

// A lock taken after the store opened: the first write waits for it once
// and says so; the retries of the writes after it do not wait again.
TEST_F(StoreFault, ALockTakenLaterCostsOneWaitNotOnePerWrite) {
    MakeHealthyStore();
    SqliteStoreOptions options;
    options.lockWait = 200ms;
    options.vfs = FaultyVfsName();
    auto store = Open(options);
    auto history = SqliteHistory::Open(
        folder, [this](const std::string& line) { reports.push_back(line); }, options);
    ASSERT_TRUE(store && history);
    const LockHolder holder = HoldLock(folder / "settings.db", 0ms, Hold::kWrites);
    store->SetInt("points", 60);
    history->Append(QuestionRecord{});
    const int firstWaits = Faults().sleeps;
    EXPECT_GT(firstWaits, 0) << "the first write waits for the lock";
    for (int32_t i = 0; i < 20; ++i) {
        store->SetInt("count", i);
        history->Append(QuestionRecord{});
    }
    EXPECT_EQ(Faults().sleeps, firstWaits) << "no wait for each later write";
    ASSERT_EQ(reports.size(), 2u) << "one line from each";
    EXPECT_TRUE(Reported("cannot save (database is locked)")) << reports[0];
    LetGo(holder);
    store->SetInt("count", 21);
    history->Append(QuestionRecord{});
    EXPECT_FALSE(store->HasUnsavedWrites());
    EXPECT_EQ(history->Waiting(), 0u);
    EXPECT_EQ(history->Count(), 22u);
    EXPECT_TRUE(Reported("the 22 questions that were waiting are saved"));
}

// ---- read-only places ----

TEST_F(StoreFault, AReadOnlyFilesystemLeavesTheStoreAsItIs) {
    MakeHealthyStore();
    SqliteStoreOptions options;
    options.vfs = FaultyVfsName();
    Faults().readOnlyFs = true;
    EXPECT_FALSE(Open(options));
    Faults().readOnlyFs = false;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(Reported("cannot be written here")) << reports[0];
    EXPECT_FALSE(Reported("moved")) << reports[0];
    ExpectHealthyStoreIntact();
}

TEST_F(StoreFault, AReadOnlyFilesystemWithNoStoreYetIsAClearError) {
    std::filesystem::create_directories(folder);
    SqliteStoreOptions options;
    options.vfs = FaultyVfsName();
    Faults().readOnlyFs = true;
    EXPECT_FALSE(Open(options));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(Reported("cannot be written here")) << reports[0];
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.db"));
}

TEST_F(StoreFault, AFolderOrFileWithoutWritePermissionLeavesTheStoreAsItIs) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    using std::filesystem::perms;
    for (const auto& [target, denied] :
         {std::pair{std::string(""), perms::owner_write},
          std::pair{std::string("settings.db"), perms::owner_write}}) {
        SCOPED_TRACE(target.empty() ? "folder" : target);
        std::filesystem::remove_all(folder);
        MakeHealthyStore();
        std::filesystem::permissions(folder / target, denied,
                                     std::filesystem::perm_options::remove);
        EXPECT_FALSE(Open());
        std::filesystem::permissions(folder / target, denied, std::filesystem::perm_options::add);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FALSE(Reported("moved")) << reports[0];
        ExpectHealthyStoreIntact();
        reports.clear();
    }
}

// ---- a full disk ----

TEST_F(StoreFault, AFullDiskKeepsTheSessionGoingAndSavesOnceThereIsRoomAgain) {
    MakeHealthyStore();
    SqliteStoreOptions options;
    options.vfs = FaultyVfsName();
    auto store = Open(options);
    ASSERT_TRUE(store);
    Faults().diskFull = true;
    store->SetInt("points", 60);
    store->SetInt("ClickReward", 1);
    EXPECT_EQ(store->GetInt("points"), 60) << "the session plays on with what it wrote";
    EXPECT_TRUE(store->HasUnsavedWrites());
    ASSERT_EQ(reports.size(), 1u) << "one line when saving stops, not one per write";
    EXPECT_TRUE(Reported("cannot save")) << reports[0];
    {
        // Meanwhile the file holds what was last committed.
        std::vector<std::string> other;
        auto reader =
            SqliteStore::Open(folder, [&other](const std::string& l) { other.push_back(l); });
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->GetInt("points"), 54);
        EXPECT_FALSE(reader->HasKey("ClickReward"));
    }
    Faults().diskFull = false;
    store->SetInt("count", 3);  // the next write saves everything held back
    EXPECT_FALSE(store->HasUnsavedWrites());
    EXPECT_TRUE(Reported("saving again"));
    store.reset();
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("points"), 60);
    EXPECT_EQ(reopened->GetInt("ClickReward"), 1);
    EXPECT_EQ(reopened->GetInt("count"), 3);
    EXPECT_EQ(BrokenFiles(), 0);
}

TEST_F(StoreFault, AFullDiskAtTheFirstOpenIsAClearErrorAndMovesNothing) {
    std::filesystem::create_directories(folder);
    SqliteStoreOptions options;
    options.vfs = FaultyVfsName();
    Faults().diskFull = true;
    EXPECT_FALSE(Open(options));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(Reported("cannot be opened")) << reports[0];
    EXPECT_EQ(BrokenFiles(), 0);
}

// ---- a damaged page ----

TEST_F(StoreFault, AZeroedPageIsFoundAtOpenAndTheStoreMovedAsideOnce) {
    MakeHealthyStore();
    {
        std::fstream file(folder / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        const std::string zeros(4096, '\0');
        file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    {
        auto store = Open();
        ASSERT_TRUE(store);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(Reported("is damaged")) << reports[0];
        EXPECT_TRUE(Reported("moved to")) << reports[0];
        EXPECT_EQ(BrokenFiles(), 1);
        store->SetInt("points", 7);
    }
    reports.clear();
    auto again = Open();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInt("points"), 7);
    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(BrokenFiles(), 1);
}

// ---- reads from the cache ----

TEST_F(StoreFault, ALargeValueIsReadFromTheDatabaseOnceNotEveryFrame) {
    const std::string large(10 * 1024 * 1024, 'x');
    {
        auto store = Open();
        ASSERT_TRUE(store);
        store->SetString("ClickReward", large);
    }
    auto store = Open();
    ASSERT_TRUE(store);
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(store->GetInt("ClickReward"), 0);  // not a number: the default
    }
    EXPECT_EQ(store->DatabaseReads(), 1);
    store->SetInt("ClickReward", 1);
    EXPECT_EQ(store->GetInt("ClickReward"), 1);
    EXPECT_EQ(store->DatabaseReads(), 1) << "a write refreshes the cache";
}

TEST_F(StoreFault, AnotherProcesssCommitIsSeenDespiteTheCache) {
    MakeHealthyStore();
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("points"), 54);
    const pid_t child = ::fork();
    if (child == 0) {
        auto other = SqliteStore::Open(folder, [](const std::string&) {});
        if (other) other->SetInt("points", 99);
        ::_exit(other && !other->HasUnsavedWrites() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(store->GetInt("points"), 99);
}

// ---- one event's writes ----

// The coins and the flag that paid them are written by one event: a
// process killed between the two keeps neither, so the bonus cannot be paid
// twice.
TEST_F(StoreFault, KillNineBetweenTwoWritesOfOneEventKeepsNeither) {
    MakeHealthyStore();
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ack[0]);
        auto store = SqliteStore::Open(folder, [](const std::string&) {});
        if (!store) ::_exit(1);
        store->BeginEvent();
        store->SetInt("points", 154);  // the video bonus...
        const char byte = 'y';
        (void)!::write(ack[1], &byte, 1);
        ::pause();  // ...killed before "ClickReward" = 1
        store->SetInt("ClickReward", 1);
        store->EndEvent();
        ::_exit(0);
    }
    ::close(ack[1]);
    char byte = 0;
    ASSERT_EQ(::read(ack[0], &byte, 1), 1);
    ::close(ack[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("points"), 54);
    EXPECT_FALSE(store->HasKey("ClickReward"));
}

TEST_F(StoreFault, AnEventsWritesAreCommittedTogetherAtItsEnd) {
    MakeHealthyStore();
    auto store = Open();
    ASSERT_TRUE(store);
    store->BeginEvent();
    store->SetInt("points", 154);
    store->SetInt("ClickReward", 1);
    EXPECT_EQ(store->GetInt("points"), 154) << "the event reads what it wrote";
    const auto otherReads = [this](const char* key) {
        auto other = SqliteStore::Open(folder, [](const std::string&) {});
        return other ? other->GetInt(key, -1) : -2;
    };
    EXPECT_EQ(otherReads("points"), 54);
    EXPECT_EQ(otherReads("ClickReward"), -1);
    store->EndEvent();
    EXPECT_EQ(otherReads("points"), 154);
    EXPECT_EQ(otherReads("ClickReward"), 1);
    store->SetInt("points", 155);  // outside an event: at once
    EXPECT_EQ(otherReads("points"), 155);
}

// ---- another program's database ----

// A database this store did not make is left exactly as it is: not
// written, not moved aside, its file named with what was found.
TEST_F(StoreFault, AnotherProgramsDatabaseIsNeverWrittenNorMoved) {
    struct Case {
        const char* what;
        const char* schema;
        const char* found;
    };
    const Case cases[] = {
        {"a settings table of other columns",
         "CREATE TABLE settings (name TEXT, data BLOB); INSERT INTO settings VALUES ('a', 'b')",
         "table settings has columns name, data, without key"},
        {"only tables of its own", "CREATE TABLE notes (id INTEGER, body TEXT)",
         "tables notes, none of them this store's"},
        {"a history table of other columns",
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
         "CREATE TABLE history (id INTEGER PRIMARY KEY, what TEXT)",
         "table history has columns id, what, without time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const auto bytes = [this] {
            std::ifstream in(folder / "settings.db", std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string before = bytes();
        reports.clear();
        EXPECT_FALSE(Open());
        EXPECT_FALSE(SqliteHistory::Open(
            folder, [this](const std::string& line) { reports.push_back(line); }));
        EXPECT_FALSE(SqliteHistory::OpenForReading(
            folder, [this](const std::string& line) { reports.push_back(line); }));
        ASSERT_EQ(reports.size(), 3u);
        for (const std::string& line : reports) {
            EXPECT_NE(line.find((folder / "settings.db").string() +
                                " is not this program's database: " + c.found),
                      std::string::npos)
                << line;
        }
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(BrokenFiles(), 0);
        EXPECT_FALSE(std::filesystem::exists(folder / "settings.db-wal"));
    }
}

TEST_F(StoreFault, ThisStoresOwnDatabaseWithATableAddedBesideIsStillUsed) {
    MakeHealthyStore();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (body TEXT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ExpectHealthyStoreIntact();
}

// ---- the integrity check ----

// The check runs when a process first opens the file; a second connection
// opened while the first is open trusts it, unless a write has failed since.
TEST_F(StoreFault, AFailedWriteMakesTheNextOpenCheckTheFileAgain) {
    MakeHealthyStore();
    SqliteStoreOptions options;
    options.vfs = FaultyVfsName();
    auto store = Open(options);
    ASSERT_TRUE(store);
    Faults().diskFull = true;
    store->SetInt("points", 60);
    Faults().diskFull = false;
    {
        std::fstream file(folder / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        const std::string zeros(4096, '\0');
        file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    reports.clear();
    EXPECT_FALSE(SqliteHistory::Open(
        folder, [this](const std::string& line) { reports.push_back(line); }, options));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(Reported("integrity check")) << reports[0];
}

// ---- many processes starting at once ----

// Forks `count` processes that wait at a gate, then all open the store and
// write their own key; the exit statuses.
std::vector<int> StartTogether(const std::filesystem::path& folder, int count) {
    int gate[2];
    EXPECT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            char ignored;
            (void)!::read(gate[0], &ignored, 1);  // returns when the gate closes
            bool moved = false;
            auto store = SqliteStore::Open(folder, [&moved](const std::string& line) {
                moved = moved || line.find("moved") != std::string::npos;
            });
            if (store) store->SetInt("process" + std::to_string(i), i + 1);
            ::_exit(store && !store->HasUnsavedWrites() && !moved ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    std::vector<int> statuses;
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    return statuses;
}

TEST_F(StoreFault, ProcessesStartingTogetherOnANewFolderAllGetTheOneStore) {
    for (const auto& [processes, rounds] : {std::pair{2, Rounds(10)}, std::pair{8, Rounds(4)}}) {
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(std::to_string(processes) + " processes, round " + std::to_string(round));
            std::filesystem::remove_all(folder);
            const std::vector<int> statuses = StartTogether(folder, processes);
            EXPECT_EQ(statuses, std::vector<int>(static_cast<size_t>(processes), 0));
            EXPECT_EQ(BrokenFiles(), 0);
            auto store = Open();
            ASSERT_TRUE(store);
            for (int i = 0; i < processes; ++i) {
                EXPECT_EQ(store->GetInt("process" + std::to_string(i)), i + 1);
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// ---- kill -9 while writing ----

TEST_F(StoreFault, KillNineWhileWritingLosesNothingCommitted) {
    std::mt19937 random(20261224);
    const std::string filler(20000, 'f');
    for (int round = 0, rounds = Rounds(8); round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(acks[0]);
            auto store = SqliteStore::Open(folder, [](const std::string&) {});
            for (int32_t i = 1; store; ++i) {
                store->SetString("LastBonusTime", filler + std::to_string(i));
                store->SetInt("points", i);
                if (store->HasUnsavedWrites()) ::_exit(1);
                if (::write(acks[1], &i, sizeof i) != sizeof i) ::_exit(1);
            }
            ::_exit(1);
        }
        ::close(acks[1]);
        // Committed before the kill: the first acknowledgement needs the
        // store to have opened; the rest arrive while it keeps writing.
        int32_t committed = 0;
        ASSERT_EQ(::read(acks[0], &committed, sizeof committed), sizeof committed);
        std::uniform_int_distribution<int> pause(0, 40000);
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        for (int32_t i; ::read(acks[0], &i, sizeof i) == sizeof i;) committed = i;
        ::close(acks[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        auto store = Open();
        ASSERT_TRUE(store);
        const int32_t points = store->GetInt("points");
        EXPECT_GE(points, committed);
        EXPECT_LE(points, committed + 1);  // at most the one in flight
        EXPECT_TRUE(reports.empty()) << reports.front();
        EXPECT_EQ(BrokenFiles(), 0);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace aptiquiz::cli
