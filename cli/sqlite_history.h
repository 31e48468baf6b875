#pragma once
// The native history: a versioned table in the settings database, on its
// own connection. Every record is committed at once; past kCapacity records
// the oldest go. A write that fails loses that record alone, with one report
// line until a write works again.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/history.h"
#include "sqlite_store.h"

namespace aptiquiz::cli {

class SqliteHistory final : public HistoryStore {
public:
    static constexpr size_t kCapacity = kHistoryCapacity;
    static constexpr int kSchemaVersion = 2;
    using Report = std::function<void(const std::string&)>;

    // Opens `folder`/settings.db and brings its history schema up to date.
    // Nothing when the database cannot be used (or is of a newer schema);
    // the reason goes to `report`.
    static std::unique_ptr<SqliteHistory> Open(const std::filesystem::path& folder,
                                               const Report& report,
                                               const SqliteStoreOptions& options = {});
    ~SqliteHistory() override;
    SqliteHistory(const SqliteHistory&) = delete;
    SqliteHistory& operator=(const SqliteHistory&) = delete;

    void Append(const QuestionRecord& record) override;
    std::vector<QuestionRecord> Newest(size_t limit) const override;
    size_t Count() const override;
    // The record with that id, if it is still kept.
    std::optional<QuestionRecord> Find(int64_t id) const;

private:
    SqliteHistory(sqlite3* db, Report report) : db_(db), report_(std::move(report)) {}
    std::vector<QuestionRecord> Select(const std::string& sql, int64_t parameter) const;

    sqlite3* db_;
    Report report_;
    bool failing_ = false;  // the last write failed and was reported
};

// The history schema's version in `db` (0: none yet), and the migrations
// that bring it to SqliteHistory::kSchemaVersion; false (with `why`) when
// that fails or the database is newer than this program.
int HistorySchemaVersion(sqlite3* db);
bool MigrateHistory(sqlite3* db, std::string& why);

// "4,1,20" and back; nothing when a piece is not an integer.
std::string DrawsText(const std::vector<int32_t>& draws);
std::optional<std::vector<int32_t>> ParseDrawsText(const std::string& text);

}  // namespace aptiquiz::cli
