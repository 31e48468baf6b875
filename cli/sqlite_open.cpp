#include "sqlite_open.h"

#include <algorithm>
#include <thread>

namespace aptiquiz::cli {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

OpenAttempt Failed(sqlite3* db, int code, std::string why) {
    sqlite3_close(db);
    return OpenAttempt{nullptr, FailureOf(code), std::move(why)};
}

OpenAttempt FailedWithMessage(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db);
    return Failed(db, code, sqlite3_errmsg(db));
}

// The first row of PRAGMA quick_check: "ok" for a sound database.
OpenAttempt CheckIntegrity(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr) != SQLITE_OK) {
        return FailedWithMessage(db);
    }
    const int step = sqlite3_step(statement);
    std::string verdict;
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        verdict = text != nullptr ? text : "";
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_ROW) return FailedWithMessage(db);
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one report line
        return Failed(db, SQLITE_CORRUPT, "integrity check: " + verdict);
    }
    return OpenAttempt{db, OpenFailure::kNone, ""};
}

OpenAttempt TryOnce(const std::filesystem::path& path, const char* vfs,
                    std::chrono::milliseconds wait) {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    if (opened != SQLITE_OK) {
        if (db == nullptr) return Failed(nullptr, opened, "out of memory");
        return FailedWithMessage(db);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
    // SQLite falls back to read-only quietly when the file is not writable.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return Failed(db, SQLITE_READONLY, "the file is read-only");
    }
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return FailedWithMessage(db);
    }
    OpenAttempt checked = CheckIntegrity(db);
    if (checked.failure != OpenFailure::kNone) return checked;
    for (const char* sql : {"PRAGMA synchronous=NORMAL", kSchema}) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return FailedWithMessage(db);
        }
    }
    return checked;
}

}  // namespace

OpenFailure FailureOf(int resultCode) {
    switch (resultCode & 0xff) {
        case SQLITE_OK:
            return OpenFailure::kNone;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return OpenFailure::kDamaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenFailure::kLocked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return OpenFailure::kReadOnly;
        default:
            return OpenFailure::kOther;
    }
}

OpenAttempt OpenSettingsDatabase(const std::filesystem::path& path, const char* vfs,
                                 std::chrono::milliseconds lockWait) {
    const Clock::time_point deadline = Clock::now() + lockWait;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        OpenAttempt attempt = TryOnce(path, vfs, std::max(left, std::chrono::milliseconds(0)));
        // SQLite answers "busy" at once, without waiting, where waiting could
        // deadlock (two processes creating the same new file): try again.
        if (attempt.failure != OpenFailure::kLocked || Clock::now() >= deadline) return attempt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace aptiquiz::cli
