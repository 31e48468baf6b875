#include "sqlite_open.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace aptiquiz::cli {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

// The history checkpoints the log itself, at the end of a stage; SQLite's
// own checkpoint, after the commit that passes this many pages, is only the
// backstop for a writer that never gets there.
constexpr const char* kBackstopCheckpoint = "PRAGMA wal_autocheckpoint=10000";

// The tables this store makes and the columns each must have (the history's
// points came with its second version).
struct OwnTable {
    const char* name;
    std::vector<std::string> columns;
};

const std::array<OwnTable, 4>& OwnTables() {
    static const std::array<OwnTable, 4> tables{{
        {"settings", {"key", "value"}},
        {"history_schema", {"version"}},
        {"history",
         {"id", "time", "category", "generator", "draws", "question", "answer", "given", "verdict",
          "seconds", "hint_used", "solution_used", "stage"}},
        {"history_rows", {"count"}},
    }};
    return tables;
}

// A file, by device and inode: the same file whatever path names it.
using FileKey = std::pair<dev_t, ino_t>;

std::optional<FileKey> KeyOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileKey{info.st_dev, info.st_ino};
}

// The integrity marks of the files this process holds open.
std::map<FileKey, std::weak_ptr<IntegrityMark>>& Marks() {
    static std::map<FileKey, std::weak_ptr<IntegrityMark>> marks;
    return marks;
}

std::shared_ptr<IntegrityMark> TrustedMark(const std::optional<FileKey>& key) {
    if (!key) return nullptr;
    const auto found = Marks().find(*key);
    if (found == Marks().end()) return nullptr;
    std::shared_ptr<IntegrityMark> mark = found->second.lock();
    if (!mark || !mark->trusted()) return nullptr;
    return mark;
}

std::shared_ptr<IntegrityMark> NewMark(const std::optional<FileKey>& key) {
    auto mark = std::make_shared<IntegrityMark>();
    if (key) {
        std::erase_if(Marks(), [](const auto& entry) { return entry.second.expired(); });
        Marks()[*key] = mark;
    }
    return mark;
}

OpenAttempt Failed(sqlite3* db, int code, std::string why) {
    sqlite3_close(db);
    return OpenAttempt{nullptr, FailureOf(code), std::move(why), nullptr};
}

OpenAttempt FailedWithMessage(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db);
    return Failed(db, code, FailureText(db));
}

std::string ColumnText(sqlite3_stmt* statement, int at) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, at));
    return text != nullptr ? text : "";
}

// Every row's first column of `sql`; false when it cannot be read.
bool Strings(sqlite3* db, const std::string& sql, std::vector<std::string>& out) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) out.push_back(ColumnText(statement, 0));
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size() && i < 6; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > 6) text += ", ...";
    return text;
}

// The first row of PRAGMA quick_check: "ok" for a sound database.
OpenAttempt CheckIntegrity(sqlite3* db) {
    std::vector<std::string> verdict;
    if (!Strings(db, "PRAGMA quick_check(1)", verdict)) return FailedWithMessage(db);
    std::string first = verdict.empty() ? "" : verdict.front();
    if (first != "ok") {
        std::replace(first.begin(), first.end(), '\n', ' ');  // one report line
        return Failed(db, SQLITE_CORRUPT, "integrity check: " + first);
    }
    return OpenAttempt{db, OpenFailure::kNone, "", nullptr};
}

// Whether the schema can be read, and if so whose it is.
OpenAttempt CheckOwnership(sqlite3* db, const std::filesystem::path& path) {
    std::vector<std::string> ignored;
    // Reading the schema is what tells a file that is not a database at all.
    if (!Strings(db, "SELECT name FROM sqlite_master LIMIT 1", ignored)) {
        return FailedWithMessage(db);
    }
    if (const std::optional<std::string> foreign = ForeignSchema(db)) {
        sqlite3_close(db);
        return OpenAttempt{nullptr, OpenFailure::kForeign,
                           path.string() + " is not this program's database: " + *foreign, nullptr};
    }
    return OpenAttempt{db, OpenFailure::kNone, "", nullptr};
}

// Takes the write lock (waiting as long as the busy timeout allows) and
// creates the settings table under it: a session never starts on a store
// that another process keeps locked.
OpenAttempt TakeWriteLock(sqlite3* db, std::shared_ptr<IntegrityMark> integrity) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return OpenAttempt{db, OpenFailure::kNone, "", std::move(integrity)};
    }
    const int code = sqlite3_extended_errcode(db);
    std::string why = FailureText(db);
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return Failed(db, code, std::move(why));
}

OpenAttempt TryOnce(const std::filesystem::path& path, const char* vfs,
                    std::chrono::milliseconds wait) {
    const std::optional<FileKey> before = KeyOf(path);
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
    // Nothing is written before the file is known to be this store's.
    OpenAttempt owned = CheckOwnership(db, path);
    if (owned.failure != OpenFailure::kNone) return owned;
    const std::optional<FileKey> key = before ? before : KeyOf(path);
    std::shared_ptr<IntegrityMark> integrity = before ? TrustedMark(key) : nullptr;
    if (!integrity) {
        OpenAttempt checked = CheckIntegrity(db);
        if (checked.failure != OpenFailure::kNone) return checked;
        integrity = NewMark(key);
    }
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kBackstopCheckpoint}) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            return FailedWithMessage(db);
        }
    }
    return TakeWriteLock(db, std::move(integrity));
}

}  // namespace

std::optional<std::string> ForeignSchema(sqlite3* db) {
    std::vector<std::string> tables;
    if (!Strings(db,
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                 "'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                 tables)) {
        return std::string("its schema cannot be read (") + sqlite3_errmsg(db) + ")";
    }
    if (tables.empty()) return std::nullopt;
    bool anyOwn = false;
    for (const OwnTable& own : OwnTables()) {
        if (std::find(tables.begin(), tables.end(), own.name) == tables.end()) continue;
        anyOwn = true;
        std::vector<std::string> columns;
        Strings(db, std::string("SELECT name FROM pragma_table_info('") + own.name + "')", columns);
        for (const std::string& column : own.columns) {
            if (std::find(columns.begin(), columns.end(), column) != columns.end()) continue;
            return "table " + std::string(own.name) + " has columns " + Listed(columns) +
                   ", without " + column;
        }
    }
    if (!anyOwn) return "tables " + Listed(tables) + ", none of them this store's";
    return std::nullopt;
}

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

std::string FailureText(sqlite3* db) {
    if (db == nullptr) return "out of memory";
    const int code = sqlite3_extended_errcode(db);
    if ((code & 0xff) == SQLITE_FULL ||
        ((code & 0xff) == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC)) {
        return "disk full";
    }
    return sqlite3_errmsg(db);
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

namespace {

OpenAttempt OpenReadOnly(const std::string& name, int flags, const char* vfs,
                         std::chrono::milliseconds lockWait, const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | flags, vfs);
    if (opened != SQLITE_OK) {
        if (db == nullptr) return Failed(nullptr, opened, "out of memory");
        return FailedWithMessage(db);
    }
    sqlite3_extended_result_codes(db, 1);
    // A writer holds the lock only while it commits (WAL readers do not
    // wait for it); the wait covers a writer recovering the log.
    sqlite3_busy_timeout(db, static_cast<int>(lockWait.count()));
    return CheckOwnership(db, path);
}

// `path` as an SQLite URI that opens it immutable.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

OpenAttempt OpenDatabaseForReading(const std::filesystem::path& path, const char* vfs,
                                   std::chrono::milliseconds lockWait) {
    OpenAttempt attempt = OpenReadOnly(path.string(), 0, vfs, lockWait, path);
    // A WAL database needs its shared-memory file, which a folder that
    // cannot be written cannot be given. Nobody writes the database there
    // either (its log could not be made): it is read as an unchanging file.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (attempt.failure == OpenFailure::kReadOnly && ::access(folder.c_str(), W_OK) != 0) {
        return OpenReadOnly(ImmutableUri(path), SQLITE_OPEN_URI, vfs, lockWait, path);
    }
    return attempt;
}

}  // namespace aptiquiz::cli
