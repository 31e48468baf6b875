/*
 * Keeps mock attempts in a SQLite table and falls back to memory for those the database refuses.
 * Append tries the attempt's own id, then an id chosen by SQLite, then the unsaved_ list; All
 * returns the readable rows followed by that list, so callers see both alike. Open hands its
 * connection to the object, which closes it when destroyed, and the unsaved attempts go with it.
 */
#include "sqlite_attempts.h"

#include <algorithm>
#include <utility>

namespace aptiquiz::cli {

namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS mock_attempts ("
    " id INTEGER PRIMARY KEY, blueprint TEXT NOT NULL, seed INTEGER NOT NULL,"
    " started_at INTEGER NOT NULL, section_marks TEXT NOT NULL, total INTEGER NOT NULL,"
    " max_marks INTEGER NOT NULL, stage INTEGER NOT NULL)";

// Owns one prepared statement. If preparing fails the handle stays null, which users must test
// before stepping; finalizing null does nothing. Copying is ruled out because two owners would
// finalize the same handle.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

// Marks 12 and 7 become "12,7"; an empty list becomes an empty string.
std::string MarksList(const std::vector<int32_t>& marks) {
    std::string text;
    for (const int32_t value : marks) text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

}  // namespace

std::unique_ptr<SqliteAttempts> SqliteAttempts::Open(const std::filesystem::path& folder,
                                                     Report report) {
    sqlite3* db = nullptr;
    const std::string path = (folder / "settings.db").string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open can still leave a handle, so it is closed here too, after the message has
        // been read from it.
        report("Mock attempts cannot be kept: " + std::string(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    if (sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK) {
        report("Mock attempts cannot be kept: " + std::string(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<SqliteAttempts>(new SqliteAttempts(db, std::move(report)));
}

SqliteAttempts::~SqliteAttempts() {
    sqlite3_close(db_);
}

bool SqliteAttempts::Insert(const AttemptRecord& attempt, bool ownId) {
    // INSERT OR IGNORE: an id another attempt holds inserts nothing.
    Statement insert(db_,
                     "INSERT OR IGNORE INTO mock_attempts (id, blueprint, seed, started_at,"
                     " section_marks, total, max_marks, stage) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* s = insert.handle;
    const std::string marks = MarksList(attempt.sectionMarks);
    // The chain stops at the first failure, and a statement that was not prepared is never bound
    // or stepped. A null id makes SQLite choose one, as the column is the integer primary key.
    const bool bound =
        s != nullptr &&
        (ownId ? sqlite3_bind_int64(s, 1, attempt.id) : sqlite3_bind_null(s, 1)) == SQLITE_OK &&
        sqlite3_bind_text(s, 2, attempt.blueprint.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_bind_int64(s, 3, attempt.seed) == SQLITE_OK &&
        sqlite3_bind_int64(s, 4, attempt.startedAt) == SQLITE_OK &&
        sqlite3_bind_text(s, 5, marks.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_bind_int(s, 6, attempt.total) == SQLITE_OK &&
        sqlite3_bind_int(s, 7, attempt.maxMarks) == SQLITE_OK &&
        sqlite3_bind_int(s, 8, attempt.stage) == SQLITE_OK;
    // An ignored insert also ends in SQLITE_DONE, so only the change count tells that a row went
    // in.
    return bound && sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

int64_t SqliteAttempts::Append(const AttemptRecord& attempt) {
    // Its own id, which its answers carry; taken already (another program's
    // attempt), the next free one.
    if (attempt.id > 0 && Insert(attempt, true)) return attempt.id;
    if (Insert(attempt, false)) return sqlite3_last_insert_rowid(db_);
    // Not lost for the session: kept in memory, numbered after the saved ones.
    if (!reported_)
        report_("A mock attempt could not be saved: " + std::string(sqlite3_errmsg(db_)));
    reported_ = true;
    AttemptRecord kept = attempt;
    int64_t last = 0;
    bool taken = false;
    // All includes the attempts already kept in memory, so the new id clashes with neither kind.
    // With ids 1, 2 and 5 in use, an attempt numbered 5 or 0 becomes 6, while 9 stays 9.
    for (const AttemptRecord& other : All()) {
        last = std::max(last, other.id);
        taken = taken || other.id == attempt.id;
    }
    if (attempt.id <= 0 || taken) kept.id = last + 1;
    unsaved_.push_back(kept);
    return kept.id;
}

std::vector<AttemptRecord> SqliteAttempts::All() const {
    std::vector<AttemptRecord> attempts;
    Statement select(
        db_,
        "SELECT id, blueprint, seed, started_at, section_marks, total, max_marks, stage"
        " FROM mock_attempts ORDER BY id");
    // If the statement could not be prepared, the loop is skipped and only the unsaved attempts
    // are returned.
    while (select.handle != nullptr && sqlite3_step(select.handle) == SQLITE_ROW) {
        sqlite3_stmt* s = select.handle;
        const unsigned char* blueprint = sqlite3_column_text(s, 1);
        const unsigned char* marks = sqlite3_column_text(s, 4);
        AttemptRecord attempt;
        attempt.id = sqlite3_column_int64(s, 0);
        // The marks go last, after the stage, unlike the column order, and "-" stands for an empty
        // list. Blueprint A with seed 7, start 1000, marks 12,7, total 19 of 50 and stage 2 reads
        // "A 7 1000 19 50 2 12,7". The id is not in the line, so it is set directly.
        const std::string line =
            std::string(blueprint ? reinterpret_cast<const char*>(blueprint) : "") + " " +
            std::to_string(sqlite3_column_int64(s, 2)) + " " +
            std::to_string(sqlite3_column_int64(s, 3)) + " " +
            std::to_string(sqlite3_column_int64(s, 5)) + " " +
            std::to_string(sqlite3_column_int64(s, 6)) + " " +
            std::to_string(sqlite3_column_int64(s, 7)) + " " +
            (marks && *marks ? reinterpret_cast<const char*>(marks) : "-");
        // The shared line reader range-checks every field.
        if (ParseAttemptLine(line, attempt)) attempts.push_back(std::move(attempt));
    }
    attempts.insert(attempts.end(), unsaved_.begin(), unsaved_.end());
    return attempts;
}

}  // namespace aptiquiz::cli
