#pragma once
// An SQLite VFS over the default one that can behave like a full disk or a
// read-only filesystem, for store tests that cannot fill a real disk or
// remount one, and that counts SQLite's sleeps (its waits for a lock).

#include <sqlite3.h>

namespace aptiquiz::cli::testing {

struct FaultyVfs {
    bool diskFull = false;    // every write fails with SQLITE_FULL
    bool readOnlyFs = false;  // files open read-only; nothing new can be created
    // The shared-memory file cannot grow, as on a full disk (ENOSPC), which
    // SQLite reports as an I/O error.
    bool shmFull = false;
    int sleeps = 0;  // how often SQLite slept (waiting for a lock, say)
};

// The VFS's name for SqliteStoreOptions::vfs, and its switches.
const char* FaultyVfsName();
FaultyVfs& Faults();

}  // namespace aptiquiz::cli::testing
