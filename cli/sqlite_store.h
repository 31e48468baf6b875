#pragma once
// The native settings store: one SQLite database in WAL mode, every write
// committed at once. A file that is not a usable database is moved aside
// (settings.db.broken-<time>) and a fresh one started.

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings_store.h"

namespace aptiquiz::cli {

class SqliteStore final : public SettingsStore {
public:
    using Report = std::function<void(const std::string&)>;

    // Opens (creating it if needed) `folder`/settings.db. A broken file is set
    // aside and reported through `report`. Nothing when even a fresh database
    // cannot be created (the reason goes to `report`).
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& folder,
                                             const Report& report);
    ~SqliteStore() override;

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, const std::string& value) override;
    void DeleteAll() override;

    const std::filesystem::path& path() const { return path_; }

private:
    SqliteStore(sqlite3* db, std::filesystem::path path, Report report);
    bool Exec(const char* sql) const;

    sqlite3* db_;
    std::filesystem::path path_;
    Report report_;
};

// $XDG_DATA_HOME/aptiquiz, or ~/.local/share/aptiquiz when it is unset.
std::filesystem::path DefaultDataDir();

}  // namespace aptiquiz::cli
