#pragma once
// Opening the settings database and telling why it failed: a damaged file
// is the only reason to set a store aside; a lock, a read-only place or an
// I/O error leaves it alone.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace aptiquiz::cli {

enum class OpenFailure {
    kNone,
    kDamaged,   // not a database, or the integrity check failed
    kLocked,    // another process kept its lock past the wait
    kReadOnly,  // no permission to write (or to create) the file or its folder
    kOther,     // an I/O error, a full disk, no memory...
};

struct OpenAttempt {
    sqlite3* db = nullptr;  // set only when failure is kNone
    OpenFailure failure = OpenFailure::kNone;
    std::string why;
};

// Opens `path` read-write in WAL mode, checks its integrity and creates the
// settings table; retries while another process holds a lock, until
// `lockWait` has passed.
OpenAttempt OpenSettingsDatabase(const std::filesystem::path& path, const char* vfs,
                                 std::chrono::milliseconds lockWait);

// The kind of failure an SQLite result code means.
OpenFailure FailureOf(int resultCode);

}  // namespace aptiquiz::cli
