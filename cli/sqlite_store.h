#pragma once
// The native settings store: one SQLite database in WAL mode. A write is
// committed at once, except between BeginEvent and EndEvent: the writes of
// one event are committed together, so a process killed between the coins
// and the flag that paid them keeps neither.
//
// Opening tells a damaged database from one that is only out of reach:
// - damaged (not a database, or failing the integrity check): moved aside
//   once (settings.db.broken-<time>, with its -wal and -shm; never over an
//   earlier copy) and a fresh one started, with one report line saying
//   where it went;
// - another program's database: left exactly as it is, never written;
// - locked by another process (after waiting `lockWait`), read-only, or not
//   openable for any other reason: left exactly as it is, the reason
//   reported, and no store returned, so a command that needs it fails with
//   a clear error instead of playing a session whose progress is thrown away.
//
// Reads are served from a cache that each write refreshes, so a value read
// every frame costs no database work; a commit by another process on the
// same file empties the cache. A write that fails (disk full, say) is kept
// in the cache and retried with every later write, with one report line
// when saving stops and one when it works again; while a lock held by
// another process is what fails, the retries do not wait for it.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings_store.h"
#include "sqlite_open.h"

namespace aptiquiz::cli {

struct SqliteStoreOptions {
    // How long to wait for another process's lock before giving up.
    std::chrono::milliseconds lockWait{5000};
    // The SQLite VFS to open through (nullptr: the default); tests use it to
    // inject disk errors.
    const char* vfs = nullptr;
};

class SqliteStore final : public SettingsStore {
public:
    using Report = std::function<void(const std::string&)>;

    // Opens (creating it if needed) `folder`/settings.db. Nothing when the
    // store cannot be used; the reason goes to `report`.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& folder,
                                             const Report& report);
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& folder,
                                             const Report& report,
                                             const SqliteStoreOptions& options);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, const std::string& value) override;
    void DeleteAll() override;
    // Saved as a change to the value stored when the change is committed,
    // read inside the write transaction: another process's change is kept.
    int32_t AddInt(std::string_view key, int32_t delta, const IntBounds& bounds) override;

    // Writes from BeginEvent on are held and committed together by EndEvent.
    void BeginEvent() { holding_ = true; }
    void EndEvent();

    const std::filesystem::path& path() const { return path_; }
    // Values written but not yet saved (the last writes failed).
    bool HasUnsavedWrites() const { return !unsaved_.empty(); }
    // Reads that went to the database rather than the cache.
    int64_t DatabaseReads() const { return databaseReads_; }

private:
    SqliteStore(OpenAttempt opened, std::filesystem::path path, Report report,
                std::chrono::milliseconds lockWait);
    void ForgetOtherProcessesChanges() const;
    bool SaveUnsaved();
    bool ApplyAdds();
    bool ReadStored(std::string_view key, std::optional<std::string>& value);
    void NoteSaveOutcome(bool saved, int code, const std::string& why);

    sqlite3* db_;
    std::shared_ptr<IntegrityMark> integrity_;
    sqlite3_stmt* dataVersion_ = nullptr;  // PRAGMA data_version, kept prepared
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::filesystem::path path_;
    Report report_;
    std::chrono::milliseconds lockWait_;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> cache_;
    mutable int64_t seenDataVersion_ = -1;
    mutable int64_t databaseReads_ = 0;
    std::set<std::string, std::less<>> unsaved_;
    // Counter changes not committed yet, in order, applied by ApplyAdds.
    std::map<std::string, std::vector<std::pair<int32_t, IntBounds>>, std::less<>> adds_;
    bool saving_ = true;
    bool holding_ = false;
};

// $XDG_DATA_HOME/aptiquiz, or ~/.local/share/aptiquiz when it is unset.
std::filesystem::path DefaultDataDir();

}  // namespace aptiquiz::cli
