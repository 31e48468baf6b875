#include "sqlite_store.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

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
        case OpenFailure::kForeign:
            return attempt.why + "; left as it is";
        default:
            return where + " cannot be opened" + why + "left as it is";
    }
}

// Renames `from` to `to` unless `to` exists (atomically where the file
// system can): EEXIST when it does.
std::error_code RenameWithoutReplacing(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return {errno, std::generic_category()};
    // No RENAME_NOREPLACE here: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return {errno, std::generic_category()};
    ::unlink(from.c_str());
    return {};
}

// Moves the damaged database and its companions aside, under the first free
// name of settings.db.broken-<seconds>, -<seconds>-2, -<seconds>-3...: a copy
// moved aside earlier is never replaced. The name used, or the error of the
// main file's move.
std::error_code MoveAside(const std::filesystem::path& path, std::filesystem::path& aside) {
    const std::string stem = path.string() + ".broken-" + TimeStamp();
    std::error_code ec;
    for (int copy = 1; copy <= 1000; ++copy) {
        aside = copy == 1 ? stem : stem + "-" + std::to_string(copy);
        std::error_code taken;
        // A companion left by an earlier copy claims its name too.
        if (std::filesystem::exists(aside.string() + "-wal", taken) ||
            std::filesystem::exists(aside.string() + "-shm", taken)) {
            continue;
        }
        ec = RenameWithoutReplacing(path, aside);
        if (ec != std::errc::file_exists) break;
    }
    if (ec) return ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path.string() + suffix, ignored)) {
            RenameWithoutReplacing(path.string() + suffix, aside.string() + suffix);
        }
    }
    return ec;
}

constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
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
            return std::unique_ptr<SqliteStore>(
                new SqliteStore(std::move(attempt), path, report, options.lockWait));
        }
        if (attempt.failure != OpenFailure::kDamaged || movedAside) {
            report(Unusable(path, attempt));
            return nullptr;
        }
        // Another process may have replaced the damaged file already.
        if (IdentityOf(path) != opened) continue;
        std::filesystem::path aside;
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

SqliteStore::SqliteStore(OpenAttempt opened, std::filesystem::path path, Report report,
                         std::chrono::milliseconds lockWait)
    : db_(opened.db),
      integrity_(std::move(opened.integrity)),
      path_(std::move(path)),
      report_(std::move(report)),
      lockWait_(lockWait) {
    // Prepared once: reads and writes come every frame or event.
    sqlite3_prepare_v3(db_, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT, &dataVersion_,
                       nullptr);
    sqlite3_prepare_v3(db_, kSelect, -1, SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
    sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
}

SqliteStore::~SqliteStore() {
    if (!unsaved_.empty()) SaveUnsaved();
    if (!unsaved_.empty()) {
        report_("settings store " + path_.string() + ": the last " +
                std::to_string(unsaved_.size()) + " changed values could not be saved");
    }
    for (sqlite3_stmt* statement : {dataVersion_, select_, upsert_}) sqlite3_finalize(statement);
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
    if (select_ == nullptr) {
        report_("settings store: " + FailureText(db_));
        return std::nullopt;
    }
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    const int step = sqlite3_step(select_);
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        value = text != nullptr
                    ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_, 0)))
                    : std::string();
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    // A read that failed is not an answer worth keeping.
    if (step == SQLITE_ROW || step == SQLITE_DONE) cache_.emplace(std::string(key), value);
    return value;
}

void SqliteStore::Set(std::string_view key, const std::string& value) {
    if (const auto added = adds_.find(key); added != adds_.end()) adds_.erase(added);
    cache_.insert_or_assign(std::string(key), value);
    unsaved_.emplace(key);
    if (!holding_) SaveUnsaved();
}

void SqliteStore::EndEvent() {
    holding_ = false;
    if (!unsaved_.empty()) SaveUnsaved();
}

// Writes every unsaved value in one transaction: all of them or none.
bool SqliteStore::SaveUnsaved() {
    bool saved = upsert_ != nullptr &&
                 sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    saved = saved && ApplyAdds();
    for (auto it = unsaved_.begin(); saved && it != unsaved_.end(); ++it) {
        const std::string& value = *cache_.at(*it);
        sqlite3_bind_text(upsert_, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        saved = sqlite3_step(upsert_) == SQLITE_DONE;
        sqlite3_reset(upsert_);
    }
    saved = saved && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    const int code = saved ? SQLITE_OK : sqlite3_extended_errcode(db_);
    const std::string why = saved ? "" : FailureText(db_);
    sqlite3_clear_bindings(upsert_);
    if (!saved && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (saved) {
        unsaved_.clear();
        adds_.clear();
    }
    NoteSaveOutcome(saved, code, why);
    return saved;
}

int32_t SqliteStore::AddInt(std::string_view key, int32_t delta, const IntBounds& bounds) {
    const int32_t sum = BoundedSum(Get(key), delta, bounds);  // as this process knows it now
    adds_[std::string(key)].emplace_back(delta, bounds);
    cache_.insert_or_assign(std::string(key), IntText(sum));
    unsaved_.emplace(key);
    if (!holding_) SaveUnsaved();
    const std::optional<std::string>& stored = cache_.find(key)->second;
    return stored ? ParseInt(*stored).value_or(sum) : sum;
}

// Inside the write transaction: each counter changed since the last commit
// is read as stored now, and its changes are applied to that. False when a
// read fails (the save then fails as a whole).
bool SqliteStore::ApplyAdds() {
    for (const auto& [key, adds] : adds_) {
        std::optional<std::string> value;
        if (!ReadStored(key, value)) return false;
        for (const auto& [delta, bounds] : adds) value = IntText(BoundedSum(value, delta, bounds));
        cache_.insert_or_assign(key, value);
    }
    return true;
}

// The stored value, past the cache (which holds this process's writes).
bool SqliteStore::ReadStored(std::string_view key, std::optional<std::string>& value) {
    if (select_ == nullptr) return false;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(select_);
    value.reset();
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        value = text != nullptr
                    ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_, 0)))
                    : std::string();
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return step == SQLITE_ROW || step == SQLITE_DONE;
}

void SqliteStore::NoteSaveOutcome(bool saved, int code, const std::string& why) {
    // While another process keeps the lock, a retry tries once and gives
    // up at once: one wait of lockWait, not one per write.
    const bool locked = FailureOf(code) == OpenFailure::kLocked;
    sqlite3_busy_timeout(db_, saved || !locked ? static_cast<int>(lockWait_.count()) : 0);
    if (!saved && integrity_) integrity_->Distrust();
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
    const int code = deleted ? SQLITE_OK : sqlite3_extended_errcode(db_);
    const std::string why = deleted ? "" : FailureText(db_);
    if (deleted) {
        cache_.clear();
        unsaved_.clear();
        adds_.clear();
    }
    NoteSaveOutcome(deleted, code, why);
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "aptiquiz";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "aptiquiz";
}

}  // namespace aptiquiz::cli
