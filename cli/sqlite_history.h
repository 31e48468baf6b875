#pragma once
// The native history: a versioned table in the settings database, on its
// own connection. Past kCapacity records the oldest go.
//
// Opened for writing (the game), a record is committed as it is appended. A
// write that fails (a full disk, another process's lock) keeps the record
// waiting in memory, up to kCapacity of them, and every later append saves
// all that wait together; reads see the waiting records as the newest. One
// report line says that saving stopped, one that the waiting records are
// saved (or, at close, how many could not be).
//
// Opened for reading (history, stats, questions --replay), nothing is
// created, changed or migrated: an older schema is read as it is.
//
// Every field is range-checked as it is read; a row with a field out of
// range is left out and counted as unreadable.

#include <sqlite3.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/history.h"
#include "sqlite_open.h"
#include "sqlite_store.h"

namespace aptiquiz::cli {

class SqliteHistory final : public HistoryStore {
public:
    static constexpr size_t kCapacity = kHistoryCapacity;
    static constexpr int kSchemaVersion = 3;
    using Report = std::function<void(const std::string&)>;
    using Visit = std::function<void(const QuestionRecord&)>;

    // The fields a read fills: every one, or only those the progress figures
    // use (id, time, category, verdict, seconds, stage, points).
    enum class Fields { kAll, kFigures };

    // Opens `folder`/settings.db for writing and brings its history schema up
    // to date. Nothing when the database cannot be used (or is of a newer
    // schema); the reason goes to `report`.
    static std::unique_ptr<SqliteHistory> Open(const std::filesystem::path& folder,
                                               const Report& report,
                                               const SqliteStoreOptions& options = {});
    // Opens `folder`/settings.db read-only. Nothing when it cannot be read.
    static std::unique_ptr<SqliteHistory> OpenForReading(const std::filesystem::path& folder,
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

    // Up to `limit` records, newest first, each handed to `visit` as it is
    // read, so that no list of them is built. False when the reading failed
    // part way; ReadFailure() says why.
    bool ForEachNewest(size_t limit, Fields fields, const Visit& visit) const;
    const std::string& ReadFailure() const { return readFailure_; }
    // Rows left out by the reads so far because a field was out of range.
    size_t Unreadable() const { return unreadable_; }
    // Records appended but not saved yet.
    size_t Waiting() const { return waiting_.size(); }

    // The end of one event of the game. When a stage has ended (the next
    // one has begun) and the log has grown past SQLite's threshold, the log
    // is checkpointed here, between stages, rather than by SQLite inside
    // whichever append passes the threshold.
    void EndEvent();

private:
    SqliteHistory(OpenAttempt opened, std::filesystem::path path, Report report,
                  std::chrono::milliseconds lockWait, int schemaVersion);
    bool PrepareWrites();
    bool SaveOldest(size_t count, std::string& why, int& code);
    bool SaveWaiting(std::string& why, int& code);
    bool InsertRecord(const QuestionRecord& record);
    int64_t NextProvisionalId() const;
    bool ReadRows(const std::string& sql, int64_t parameter, Fields fields,
                  const Visit& visit) const;
    void NoteReadFailure() const;

    sqlite3* db_;
    std::shared_ptr<IntegrityMark> integrity_;
    std::filesystem::path path_;
    Report report_;
    std::chrono::milliseconds lockWait_;
    int schemaVersion_;               // as found (0: no history yet)
    sqlite3_stmt* insert_ = nullptr;  // prepared once, for every append
    sqlite3_stmt* trim_ = nullptr;
    std::deque<QuestionRecord> waiting_;  // oldest first
    size_t dropped_ = 0;                  // waiting records pushed out past kCapacity
    std::string failingWhy_;              // set while saving fails
    int64_t lastSavedId_ = -1;            // -1: not known yet
    int32_t lastStage_ = 0;               // of the newest append
    int32_t stageSeen_ = 0;               // lastStage_ at the last EndEvent
    int walFrames_ = 0;                   // pages in the log after the last commit
    mutable std::string readFailure_;
    mutable bool readFailureReported_ = false;
    mutable size_t unreadable_ = 0;
};

// The history schema's version in `db` (0: none yet), and the migrations
// that bring it to SqliteHistory::kSchemaVersion; false (with `why`) when
// that fails or the database is newer than this program.
int HistorySchemaVersion(sqlite3* db);
bool MigrateHistory(sqlite3* db, std::string& why);

// "4,1,20" and back; nothing when a piece is not an integer.
std::string DrawsText(const std::vector<int32_t>& draws);
std::optional<std::vector<int32_t>> ParseDrawsText(const std::string& text);

// The latest time a record can carry (the end of the year 9999), and the
// longest a question can have taken: the span from the earliest to it.
inline constexpr int64_t kLatestRecordTime = 2650467744000000000 - 1;
inline constexpr double kLongestRecordSeconds = 265046774400.0;

// One row of `stmt`, selected with HistoryColumns(fields), into `record`;
// false when a field is out of range.
std::string HistoryColumns(SqliteHistory::Fields fields, int schemaVersion);
bool ReadHistoryRow(sqlite3_stmt* stmt, SqliteHistory::Fields fields, QuestionRecord& record);

}  // namespace aptiquiz::cli
