#include "sqlite_store.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

#include "sqlite_open.h"

namespace aptiquiz::cli {

namespace {

std::string TimeStamp() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return std::to_string(seconds.count());
}

// Which file a path names, so that a damaged file is never confused with
// the fresh one another process has just put in its place.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return FileIdentity{true, info.st_dev, info.st_ino};
}

std::string Unusable(const std::filesystem::path& path, const OpenAttempt& attempt) {
    const std::string where = "settings store " + path.string();
    const std::string why = " (" + attempt.why + "); ";
    switch (attempt.failure) {
        case OpenFailure::kLocked:
            return where + " is locked by another process" + why + "left as it is";
        case OpenFailure::kReadOnly:
            return where + " cannot be written here" + why + "left as it is";
        default:
            return where + " cannot be opened" + why + "left as it is";
    }
}

// Moves the damaged database and its companions aside; the error of the
// main file's move, if any.
std::error_code MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path.string() + suffix, ignored)) {
            std::filesystem::rename(path.string() + suffix, aside.string() + suffix, ignored);
        }
    }
    return ec;
}

constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& folder,
                                               const Report& report) {
    return Open(folder, report, SqliteStoreOptions{});
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& folder,
                                               const Report& report,
                                               const SqliteStoreOptions& options) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        report("cannot create " + folder.string() + ": " + ec.message());
        return nullptr;
    }
    const std::filesystem::path path = folder / "settings.db";
    bool movedAside = false;
    while (true) {
        const FileIdentity opened = IdentityOf(path);
        OpenAttempt attempt = OpenSettingsDatabase(path, options.vfs, options.lockWait);
        if (attempt.failure == OpenFailure::kNone) {
            // The open may have used up most of the wait; each later
            // statement gets the whole of it again.
            sqlite3_busy_timeout(attempt.db, static_cast<int>(options.lockWait.count()));
            return std::unique_ptr<SqliteStore>(new SqliteStore(attempt.db, path, report));
        }
        if (attempt.failure != OpenFailure::kDamaged || movedAside) {
            report(Unusable(path, attempt));
            return nullptr;
        }
        // Another process may have replaced the damaged file already.
        if (IdentityOf(path) != opened) continue;
        const std::filesystem::path aside = path.string() + ".broken-" + TimeStamp();
        if (const std::error_code moveError = MoveAside(path, aside)) {
            report("settings store " + path.string() + " is damaged (" + attempt.why +
                   ") but could not be moved aside (" + moveError.message() + "); left as it is");
            return nullptr;
        }
        report("settings store " + path.string() + " is damaged (" + attempt.why + "); moved to " +
               aside.string() + " and started afresh");
        movedAside = true;
    }
}

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path path, Report report)
    : db_(db), path_(std::move(path)), report_(std::move(report)) {
    sqlite3_prepare_v3(db_, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT, &dataVersion_,
                       nullptr);
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(dataVersion_);
    sqlite3_close(db_);
}

// A commit by another connection changes data_version: what the cache holds
// may be stale then, except the writes this store has not saved yet.
void SqliteStore::ForgetOtherProcessesChanges() const {
    if (dataVersion_ == nullptr) return;
    int64_t version = seenDataVersion_;
    if (sqlite3_step(dataVersion_) == SQLITE_ROW) version = sqlite3_column_int64(dataVersion_, 0);
    sqlite3_reset(dataVersion_);
    if (version == seenDataVersion_) return;
    seenDataVersion_ = version;
    for (auto it = cache_.begin(); it != cache_.end();) {
        it = unsaved_.count(it->first) != 0 ? std::next(it) : cache_.erase(it);
    }
}

std::optional<std::string> SqliteStore::Get(std::string_view key) const {
    ForgetOtherProcessesChanges();
    if (const auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
    ++databaseReads_;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &statement,
                           nullptr) != SQLITE_OK) {
        report_(std::string("settings store: ") + sqlite3_errmsg(db_));
        return std::nullopt;
    }
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text != nullptr
                    ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0)))
                    : std::string();
    }
    sqlite3_finalize(statement);
    // A read that failed is not an answer worth keeping.
    if (step == SQLITE_ROW || step == SQLITE_DONE) cache_.emplace(std::string(key), value);
    return value;
}

void SqliteStore::Set(std::string_view key, const std::string& value) {
    cache_.insert_or_assign(std::string(key), value);
    unsaved_.emplace(key);
    SaveUnsaved();
}

// Writes every unsaved value in one transaction: all of them or none.
bool SqliteStore::SaveUnsaved() {
    bool saved = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    std::string why = saved ? "" : sqlite3_errmsg(db_);
    sqlite3_stmt* statement = nullptr;
    if (saved && sqlite3_prepare_v2(db_, kUpsert, -1, &statement, nullptr) != SQLITE_OK) {
        saved = false;
        why = sqlite3_errmsg(db_);
    }
    for (auto it = unsaved_.begin(); saved && it != unsaved_.end(); ++it) {
        const std::string& value = *cache_.at(*it);
        sqlite3_bind_text(statement, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()),
                          SQLITE_STATIC);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            saved = false;
            why = sqlite3_errmsg(db_);
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    if (saved && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        saved = false;
        why = sqlite3_errmsg(db_);
    }
    if (!saved && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (saved) unsaved_.clear();
    NoteSaveOutcome(saved, why);
    return saved;
}

// The read and the write in one write transaction, so that what another
// process adds in between is kept. When the database cannot be written the
// sum is kept unsaved, as Set keeps a value.
int32_t SqliteStore::AddInt(std::string_view key, int32_t delta, const IntBounds& bounds) {
    const bool locked =
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string why = locked ? "" : sqlite3_errmsg(db_);
    const int32_t sum = BoundedSum(Get(key), delta, bounds);
    const std::string text = IntText(sum);
    cache_.insert_or_assign(std::string(key), text);
    unsaved_.emplace(key);
    if (!locked) {
        NoteSaveOutcome(false, why);
        return sum;
    }
    if (WriteInTransaction(key, text)) {
        unsaved_.erase(unsaved_.find(key));
        NoteSaveOutcome(true, "");
        if (!unsaved_.empty()) SaveUnsaved();
    }
    return sum;
}

// Writes one value inside the open transaction and commits it; rolls back
// and reports when that fails.
bool SqliteStore::WriteInTransaction(std::string_view key, const std::string& value) {
    sqlite3_stmt* statement = nullptr;
    bool saved = sqlite3_prepare_v2(db_, kUpsert, -1, &statement, nullptr) == SQLITE_OK;
    if (saved) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()),
                          SQLITE_STATIC);
        saved = sqlite3_step(statement) == SQLITE_DONE;
    }
    sqlite3_finalize(statement);
    saved = saved && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string why = saved ? "" : sqlite3_errmsg(db_);
    if (!saved && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (!saved) NoteSaveOutcome(false, why);
    return saved;
}

void SqliteStore::NoteSaveOutcome(bool saved, const std::string& why) {
    if (saved == saving_) return;
    saving_ = saved;
    report_(saved ? "settings store " + path_.string() + ": saving again"
                  : "settings store " + path_.string() + ": cannot save (" + why +
                        "); progress is kept for this session and saved once writing works "
                        "again");
}

void SqliteStore::DeleteAll() {
    const bool deleted =
        sqlite3_exec(db_, "DELETE FROM settings", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string why = deleted ? "" : sqlite3_errmsg(db_);
    if (deleted) {
        cache_.clear();
        unsaved_.clear();
    }
    NoteSaveOutcome(deleted, why);
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "aptiquiz";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "aptiquiz";
}

}  // namespace aptiquiz::cli
