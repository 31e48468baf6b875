#pragma once
// The mock papers' attempts natively: a table of their own in the settings
// database, on its own connection. An attempt that cannot be saved is kept
// in memory for the session and reported once; a row that does not read back
// is left out.

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/attempts.h"

namespace aptiquiz::cli {

class SqliteAttempts final : public AttemptStore {
public:
    using Report = std::function<void(const std::string&)>;
    // `folder`/settings.db, with the table made if it is missing; nothing
    // when the database cannot be opened (the reason goes to `report`).
    static std::unique_ptr<SqliteAttempts> Open(const std::filesystem::path& folder, Report report);
    ~SqliteAttempts() override;
    SqliteAttempts(const SqliteAttempts&) = delete;
    SqliteAttempts& operator=(const SqliteAttempts&) = delete;

    int64_t Append(const AttemptRecord& attempt) override;
    std::vector<AttemptRecord> All() const override;

private:
    SqliteAttempts(sqlite3* db, Report report) : db_(db), report_(std::move(report)) {}
    // One row: with the attempt's id, or (false) with the next free one.
    bool Insert(const AttemptRecord& attempt, bool ownId);

    sqlite3* db_;
    Report report_;
    std::vector<AttemptRecord> unsaved_;
    bool reported_ = false;
};

}  // namespace aptiquiz::cli
