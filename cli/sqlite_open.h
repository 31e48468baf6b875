#pragma once
// Opening the settings database and telling why it failed: a damaged file
// is the only reason to set a store aside; a lock, a read-only place, an I/O
// error or another program's database leaves it alone.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace aptiquiz::cli {

enum class OpenFailure {
    kNone,
    kDamaged,   // not a database, or the integrity check failed
    kLocked,    // another process kept its lock past the wait
    kReadOnly,  // no permission to write (or to create) the file or its folder
    kForeign,   // a database of another program: never written, never moved
    kOther,     // an I/O error, a full disk, no memory...
};

// While a connection that checked a file's integrity keeps it open, later
// opens of the same file in this process trust that check instead of
// reading the whole file again; a failed write withdraws the trust.
class IntegrityMark {
public:
    void Distrust() { trusted_ = false; }
    bool trusted() const { return trusted_; }

private:
    bool trusted_ = true;
};

struct OpenAttempt {
    sqlite3* db = nullptr;  // set only when failure is kNone
    OpenFailure failure = OpenFailure::kNone;
    std::string why;
    std::shared_ptr<IntegrityMark> integrity;  // held as long as `db` is open
};

// Opens `path` read-write in WAL mode for the game's writes: checks its
// integrity (see IntegrityMark), refuses another program's database, proves
// that the write lock can be taken and creates the settings table; retries
// while another process holds a lock, until `lockWait` has passed.
OpenAttempt OpenSettingsDatabase(const std::filesystem::path& path, const char* vfs,
                                 std::chrono::milliseconds lockWait);

// Opens `path` read-only for a reading command: nothing is created, changed
// or migrated, so a read-only file or folder and another process's write
// lock do not stop it. The integrity of what is read is checked as it is
// read (a damaged page fails the statement that reaches it).
OpenAttempt OpenDatabaseForReading(const std::filesystem::path& path, const char* vfs,
                                   std::chrono::milliseconds lockWait);

// What makes `db` another program's database: a non-empty schema without
// this store's tables, or one of its tables lacking the columns this store
// gives it. Nothing for an empty database or this store's own.
std::optional<std::string> ForeignSchema(sqlite3* db);

// The kind of failure an SQLite result code means.
OpenFailure FailureOf(int resultCode);

// The reason of `db`'s last failure, as SQLite gives it, except that a
// full disk (which SQLite may report as an I/O error) reads "disk full".
std::string FailureText(sqlite3* db);

}  // namespace aptiquiz::cli
