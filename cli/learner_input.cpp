/*
 * Loads the learner's history and settings into memory, so that callers work on copies and hold no
 * database open. A missing store counts as empty, while a failed read becomes a CommandError with
 * a printable reason. Settings are copied row by row into a memory store, and the database is
 * closed before any failure met while copying is thrown.
 */
#include "learner_input.h"

#include <sqlite3.h>

#include <filesystem>

#include "command_error.h"
#include "history_command.h"
#include "platform/headless/headless.h"
#include "sqlite_open.h"
#include "sqlite_store.h"
#include "terminal_text.h"

namespace aptiquiz::cli {

namespace {

std::filesystem::path FolderOf(const std::string& dataDir) {
    return dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
}

// True when `db` has the settings table (a store no game has written yet
// has none).
bool HasSettingsTable(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
}

}  // namespace

std::vector<QuestionRecord> ReadEveryRecord(const std::string& dataDir) {
    const std::unique_ptr<SqliteHistory> history = OpenHistoryForReading(dataDir);
    std::vector<QuestionRecord> records;
    // With no history to open the list stays empty. A read that fails partway throws, so the
    // records gathered until then never reach the caller.
    if (history && !history->ForEachNewest(
                       SqliteHistory::kCapacity, SqliteHistory::Fields::kAll,
                       [&records](const QuestionRecord& record) { records.push_back(record); })) {
        throw CommandError(history->ReadFailure());
    }
    NoteUnreadable(history.get());
    return records;
}

std::unique_ptr<SettingsStore> ReadStoredSettings(const std::string& dataDir) {
    auto copy = std::make_unique<headless::MemoryStore>();
    const std::filesystem::path path = FolderOf(dataDir) / "settings.db";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return copy;
    OpenAttempt opened = OpenDatabaseForReading(path, nullptr, std::chrono::milliseconds(5000));
    if (opened.failure != OpenFailure::kNone) {
        throw CommandError(Printable("settings at " + path.string() + " not read: " + opened.why));
    }
    sqlite3* db = opened.db;
    std::string failure;
    if (HasSettingsTable(db)) {
        sqlite3_stmt* stmt = nullptr;
        int code = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &stmt, nullptr);
        if (code == SQLITE_OK) {
            // The loop stops at the first code that is not a row, and `code` keeps it for the
            // check below.
            while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                // SQLite gives a null pointer for an SQL NULL, and such rows are skipped. Both
                // texts stay valid only until the next step.
                if (key != nullptr && value != nullptr) copy->Set(key, value);
            }
        }
        // SQLITE_DONE is the one good ending; a failed prepare lands here too. The message belongs
        // to the connection, so it is fetched before the statement and connection go.
        if (code != SQLITE_DONE) failure = FailureText(db);
        sqlite3_finalize(stmt);
    }
    // The statement must be finalized by now, or SQLite would refuse to close the connection.
    sqlite3_close(db);
    if (!failure.empty()) {
        throw CommandError(Printable("settings at " + path.string() + " not read: " + failure));
    }
    return copy;
}

}  // namespace aptiquiz::cli
