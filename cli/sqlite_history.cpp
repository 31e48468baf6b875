#include "sqlite_history.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/number_text.h"
#include "sqlite_open.h"

namespace aptiquiz::cli {

namespace {

constexpr const char* kSchemaTable =
    "CREATE TABLE IF NOT EXISTS history_schema (version INTEGER NOT NULL)";

// Version 1: the first history table. AUTOINCREMENT keeps ids of records
// dropped by the cap from being given again.
constexpr const char* kVersion1 =
    "CREATE TABLE history ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " time INTEGER NOT NULL,"
    " category TEXT NOT NULL,"
    " generator INTEGER NOT NULL,"
    " draws TEXT NOT NULL,"
    " question TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " given TEXT NOT NULL,"
    " verdict TEXT NOT NULL CHECK (verdict IN ('right', 'wrong', 'timeout', 'hint')),"
    " seconds REAL NOT NULL,"
    " hint_used INTEGER NOT NULL,"
    " solution_used INTEGER NOT NULL,"
    " stage INTEGER NOT NULL);"
    "DELETE FROM history_schema;"
    "INSERT INTO history_schema (version) VALUES (1);";

// Version 2: the points each question added to its stage's score, so a
// stage's score is read from its records. Rows of version 1 get what their
// verdict earned then: 10 for a right answer, typed or chosen. And the
// number of rows, kept by triggers whoever writes: counting the rows (or
// stepping past 20,000 of them) at every append costs more than the rest of
// the append together once the history is full.
constexpr const char* kVersion2 =
    "ALTER TABLE history ADD COLUMN points INTEGER NOT NULL DEFAULT 0;"
    "UPDATE history SET points = 10 WHERE verdict IN ('right', 'hint');"
    "CREATE TABLE history_rows (count INTEGER NOT NULL);"
    "INSERT INTO history_rows (count) SELECT COUNT(*) FROM history;"
    "CREATE TRIGGER history_row_added AFTER INSERT ON history"
    " BEGIN UPDATE history_rows SET count = count + 1; END;"
    "CREATE TRIGGER history_row_removed AFTER DELETE ON history"
    " BEGIN UPDATE history_rows SET count = count - 1; END;"
    "DELETE FROM history_schema;"
    "INSERT INTO history_schema (version) VALUES (2);";

// Version 3: a mock paper's answers name their attempt and section. Every
// older row, and every answer outside a paper, has neither (NULL).
constexpr const char* kVersion3 =
    "ALTER TABLE history ADD COLUMN attempt INTEGER;"
    "ALTER TABLE history ADD COLUMN section TEXT;"
    "DELETE FROM history_schema;"
    "INSERT INTO history_schema (version) VALUES (3);";

// The columns of a read, in the order ReadHistoryRow takes them. Version 1
// has no points: a right answer earned 10 then, as its migration gives it.
// Before version 3 no row has an attempt or a section.
constexpr const char* kAllColumns =
    "id, time, category, verdict, seconds, stage, %POINTS%, generator, draws, question, answer, "
    "given, hint_used, solution_used, %PAPER%";
constexpr const char* kFigureColumns = "id, time, category, verdict, seconds, stage, %POINTS%";
constexpr const char* kVersion1Points = "CASE WHEN verdict IN ('right', 'hint') THEN 10 ELSE 0 END";

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

void BindText(sqlite3_stmt* stmt, int at, const std::string& text) {
    sqlite3_bind_text(stmt, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int at) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, at));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, at)))
                           : std::string();
}

// An integer column within [low, high]; nothing for another type or a
// value outside (SQLite would truncate a larger one to 32 bits silently).
std::optional<int64_t> IntegerIn(sqlite3_stmt* stmt, int at, int64_t low, int64_t high) {
    if (sqlite3_column_type(stmt, at) != SQLITE_INTEGER) return std::nullopt;
    const int64_t value = sqlite3_column_int64(stmt, at);
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<int32_t> Int32In(sqlite3_stmt* stmt, int at, int64_t low, int64_t high) {
    const std::optional<int64_t> value = IntegerIn(stmt, at, low, high);
    if (!value) return std::nullopt;
    return static_cast<int32_t>(*value);
}

constexpr int64_t kInt32Low = INT32_MIN;
constexpr int64_t kInt32High = INT32_MAX;
// A stage's number is followed by the next (the last one plus one).
constexpr int64_t kLatestStage = INT32_MAX - 1;

// Seconds stored as a number (REAL, or INTEGER from another writer),
// finite, from 0 to the longest a question can take.
std::optional<double> SecondsIn(sqlite3_stmt* stmt, int at) {
    const int type = sqlite3_column_type(stmt, at);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
    const double value = sqlite3_column_double(stmt, at);
    if (!(value >= 0.0 && value <= kLongestRecordSeconds)) return std::nullopt;  // NaN too
    return value;
}

bool ReadFigureFields(sqlite3_stmt* stmt, QuestionRecord& record) {
    const auto id = IntegerIn(stmt, 0, INT64_MIN, INT64_MAX);
    const auto time = IntegerIn(stmt, 1, 0, kLatestRecordTime);
    const auto verdict = ParseHistoryVerdict(ColumnText(stmt, 3));
    const auto seconds = SecondsIn(stmt, 4);
    const auto stage = Int32In(stmt, 5, 0, kLatestStage);
    const auto points = Int32In(stmt, 6, kInt32Low, kInt32High);
    if (!id || !time || !verdict || !seconds || !stage || !points) return false;
    record.id = *id;
    record.time = *time;
    record.category = ColumnText(stmt, 2);
    record.verdict = *verdict;
    record.seconds = *seconds;
    record.stage = *stage;
    record.points = *points;
    return true;
}

// The attempt column: NULL (no paper's), or an id from 1 up.
std::optional<int64_t> AttemptIn(sqlite3_stmt* stmt, int at) {
    if (sqlite3_column_type(stmt, at) == SQLITE_NULL) return 0;
    return IntegerIn(stmt, at, 1, INT64_MAX);
}

bool ReadOtherFields(sqlite3_stmt* stmt, QuestionRecord& record) {
    const auto generator = Int32In(stmt, 7, kInt32Low, kInt32High);
    auto draws = ParseDrawsText(ColumnText(stmt, 8));
    const auto hint = IntegerIn(stmt, 12, 0, 1);
    const auto solution = IntegerIn(stmt, 13, 0, 1);
    const auto attempt = AttemptIn(stmt, 14);
    if (!generator || !draws || !hint || !solution || !attempt) return false;
    record.attempt = *attempt;
    record.section = ColumnText(stmt, 15);
    record.generator = *generator;
    record.draws = std::move(*draws);
    record.question = ColumnText(stmt, 9);
    record.answer = ColumnText(stmt, 10);
    record.given = ColumnText(stmt, 11);
    record.hintUsed = *hint == 1;
    record.solutionUsed = *solution == 1;
    return true;
}

// A stage's end checkpoints the log once it holds this many pages, SQLite's
// own threshold: about every hundred records, as before, but between stages.
constexpr int kStageEndCheckpointFrames = 1000;
// The backstop, as the settings store's connection has it.
constexpr int kBackstopCheckpointFrames = 10000;

bool IsLockFailure(int code) {
    return FailureOf(code) == OpenFailure::kLocked;
}

bool Exec(sqlite3* db, const std::string& sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    why = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

}  // namespace

std::string DrawsText(const std::vector<int32_t>& draws) {
    std::string text;
    for (size_t i = 0; i < draws.size(); ++i) {
        if (i != 0) text += ',';
        text += IntText(draws[i]);
    }
    return text;
}

std::optional<std::vector<int32_t>> ParseDrawsText(const std::string& text) {
    std::vector<int32_t> draws;
    if (text.empty()) return draws;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma - start);
        const std::optional<int32_t> value = ParseInt(piece);
        if (!value) return std::nullopt;
        draws.push_back(*value);
        if (comma == std::string::npos) return draws;
        start = comma + 1;
    }
}

int HistorySchemaVersion(sqlite3* db) {
    Statement select(db, "SELECT MAX(version) FROM history_schema");
    if (select.get() == nullptr || sqlite3_step(select.get()) != SQLITE_ROW) return 0;
    return sqlite3_column_int(select.get(), 0);
}

bool MigrateHistory(sqlite3* db, std::string& why) {
    if (!Exec(db, "BEGIN IMMEDIATE", why)) return false;
    std::string failed;
    const bool done = [&] {
        if (!Exec(db, kSchemaTable, failed)) return false;
        const int version = HistorySchemaVersion(db);
        if (version > SqliteHistory::kSchemaVersion) {
            failed = "history schema " + IntText(version) + " is newer than this program's " +
                     IntText(SqliteHistory::kSchemaVersion);
            return false;
        }
        if (version < 1 && !Exec(db, kVersion1, failed)) return false;
        if (version < 2 && !Exec(db, kVersion2, failed)) return false;
        if (version < 3 && !Exec(db, kVersion3, failed)) return false;
        return true;
    }();
    if (!done) {
        why = failed;
        std::string ignored;
        Exec(db, "ROLLBACK", ignored);
        return false;
    }
    return Exec(db, "COMMIT", why);
}

std::string HistoryColumns(SqliteHistory::Fields fields, int schemaVersion) {
    std::string columns = fields == SqliteHistory::Fields::kAll ? kAllColumns : kFigureColumns;
    const size_t at = columns.find("%POINTS%");
    columns.replace(at, 8, schemaVersion >= 2 ? "points" : kVersion1Points);
    const size_t paper = columns.find("%PAPER%");
    if (paper != std::string::npos) {
        columns.replace(paper, 7, schemaVersion >= 3 ? "attempt, section" : "NULL, NULL");
    }
    return columns;
}

bool ReadHistoryRow(sqlite3_stmt* stmt, SqliteHistory::Fields fields, QuestionRecord& record) {
    if (!ReadFigureFields(stmt, record)) return false;
    return fields == SqliteHistory::Fields::kFigures || ReadOtherFields(stmt, record);
}

std::unique_ptr<SqliteHistory> SqliteHistory::Open(const std::filesystem::path& folder,
                                                   const Report& report,
                                                   const SqliteStoreOptions& options) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / "settings.db";
    OpenAttempt attempt = OpenSettingsDatabase(path, options.vfs, options.lockWait);
    if (attempt.failure != OpenFailure::kNone) {
        report("history at " + path.string() + " not opened: " + attempt.why);
        return nullptr;
    }
    std::string why;
    if (!MigrateHistory(attempt.db, why)) {
        report("history at " + path.string() + " not opened: " + why);
        sqlite3_close(attempt.db);
        return nullptr;
    }
    std::unique_ptr<SqliteHistory> history(
        new SqliteHistory(std::move(attempt), path, report, options.lockWait, kSchemaVersion));
    if (!history->PrepareWrites()) {
        report("history at " + path.string() + " not opened: " + FailureText(history->db_));
        return nullptr;
    }
    // In place of SQLite's automatic checkpoint, which would stall whichever
    // append passes its threshold: the log's length is noted at each commit
    // and checkpointed at the end of a stage (EndEvent), with SQLite's own
    // only as the backstop for a stage that never ends.
    sqlite3_wal_hook(
        history->db_,
        [](void* frames, sqlite3* db, const char*, int now) {
            *static_cast<int*>(frames) = now;
            if (now >= kBackstopCheckpointFrames) {
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            return SQLITE_OK;
        },
        &history->walFrames_);
    return history;
}

std::unique_ptr<SqliteHistory> SqliteHistory::OpenForReading(const std::filesystem::path& folder,
                                                             const Report& report,
                                                             const SqliteStoreOptions& options) {
    const std::filesystem::path path = folder / "settings.db";
    OpenAttempt attempt = OpenDatabaseForReading(path, options.vfs, options.lockWait);
    if (attempt.failure != OpenFailure::kNone) {
        report("history at " + path.string() + " not read: " + attempt.why);
        return nullptr;
    }
    // Read as it is: no schema table yet is an empty history, an older one
    // is read through its own columns, a newer one is not guessed at.
    const int version = HistorySchemaVersion(attempt.db);
    if (version > kSchemaVersion) {
        report("history at " + path.string() + " not read: its schema " + IntText(version) +
               " is newer than this program's " + IntText(kSchemaVersion) +
               "; a newer aptiquiz reads it");
        sqlite3_close(attempt.db);
        return nullptr;
    }
    return std::unique_ptr<SqliteHistory>(
        new SqliteHistory(std::move(attempt), path, report, options.lockWait, version));
}

SqliteHistory::SqliteHistory(OpenAttempt opened, std::filesystem::path path, Report report,
                             std::chrono::milliseconds lockWait, int schemaVersion)
    : db_(opened.db),
      integrity_(std::move(opened.integrity)),
      path_(std::move(path)),
      report_(std::move(report)),
      lockWait_(lockWait),
      schemaVersion_(schemaVersion) {}

SqliteHistory::~SqliteHistory() {
    if (!waiting_.empty()) {
        std::string why;
        int code = SQLITE_OK;
        if (!SaveWaiting(why, code)) {
            std::string lost = IntText(static_cast<int32_t>(waiting_.size() + dropped_));
            report_("history at " + path_.string() + ": " + lost +
                    " questions answered could not be saved (" + why + ")");
        } else if (!failingWhy_.empty()) {
            report_("history at " + path_.string() +
                    ": saving again; the questions that were "
                    "waiting are saved");
        }
    }
    EndEvent();
    sqlite3_finalize(insert_);
    sqlite3_finalize(trim_);
    sqlite3_close(db_);
}

bool SqliteHistory::PrepareWrites() {
    // The oldest rows past the cap, found from the front of the id index.
    const std::string trim =
        "DELETE FROM history WHERE id IN (SELECT id FROM history ORDER BY id LIMIT MAX((SELECT "
        "count FROM history_rows) - " +
        IntText(static_cast<int32_t>(kCapacity)) + ", 0))";
    constexpr const char* kInsert =
        "INSERT INTO history (time, category, generator, draws, question, answer, given, "
        "verdict, seconds, hint_used, solution_used, stage, points, attempt, section) VALUES (?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    return sqlite3_prepare_v3(db_, kInsert, -1, SQLITE_PREPARE_PERSISTENT, &insert_, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v3(db_, trim.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &trim_, nullptr) ==
               SQLITE_OK;
}

bool SqliteHistory::InsertRecord(const QuestionRecord& record) {
    sqlite3_stmt* s = insert_;
    sqlite3_bind_int64(s, 1, record.time);
    BindText(s, 2, record.category);
    sqlite3_bind_int(s, 3, record.generator);
    BindText(s, 4, DrawsText(record.draws));
    BindText(s, 5, record.question);
    BindText(s, 6, record.answer);
    BindText(s, 7, record.given);
    BindText(s, 8, std::string(HistoryVerdictName(record.verdict)));
    sqlite3_bind_double(s, 9, record.seconds);
    sqlite3_bind_int(s, 10, record.hintUsed ? 1 : 0);
    sqlite3_bind_int(s, 11, record.solutionUsed ? 1 : 0);
    sqlite3_bind_int(s, 12, record.stage);
    sqlite3_bind_int(s, 13, record.points);
    // Unbound parameters are NULL: a question outside a paper has neither.
    if (record.attempt != 0) sqlite3_bind_int64(s, 14, record.attempt);
    if (!record.section.empty()) BindText(s, 15, record.section);
    const bool inserted = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return inserted;
}

// The oldest `count` waiting records in one transaction, then the cap: all
// or none.
bool SqliteHistory::SaveOldest(size_t count, std::string& why, int& code) {
    if (insert_ == nullptr) {
        why = "the history cannot be written";
        return false;
    }
    bool saved = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (size_t i = 0; saved && i < count; ++i) saved = InsertRecord(waiting_[i]);
    if (saved) {
        saved = sqlite3_step(trim_) == SQLITE_DONE;
        sqlite3_reset(trim_);
    }
    saved = saved && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (saved) {
        lastSavedId_ = sqlite3_last_insert_rowid(db_);
        waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(count));
        if (waiting_.empty()) dropped_ = 0;
        return true;
    }
    code = sqlite3_extended_errcode(db_);
    why = FailureText(db_);
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// While saving fails, the oldest record tries alone first: a retry that
// fails again costs one insert, not one for every record waiting.
bool SqliteHistory::SaveWaiting(std::string& why, int& code) {
    if (!failingWhy_.empty() && waiting_.size() > 1 && !SaveOldest(1, why, code)) return false;
    return SaveOldest(waiting_.size(), why, code);
}

int64_t SqliteHistory::NextProvisionalId() const {
    if (!waiting_.empty()) return waiting_.back().id + 1;
    if (lastSavedId_ >= 0) return lastSavedId_ + 1;
    Statement newest(db_, "SELECT MAX(id) FROM history");
    if (newest.get() == nullptr || sqlite3_step(newest.get()) != SQLITE_ROW) return 1;
    return sqlite3_column_int64(newest.get(), 0) + 1;
}

void SqliteHistory::Append(const QuestionRecord& record) {
    QuestionRecord kept = record;
    kept.id = NextProvisionalId();  // the database gives the final one
    waiting_.push_back(std::move(kept));
    if (waiting_.size() > kCapacity) {
        waiting_.pop_front();
        ++dropped_;
    }
    lastStage_ = record.stage;
    const size_t saving = waiting_.size();
    std::string why;
    int code = SQLITE_OK;
    const bool saved = SaveWaiting(why, code);
    // While another process keeps the lock, a retry tries once and gives up
    // at once: one wait of lockWait, not one per question.
    sqlite3_busy_timeout(db_,
                         saved || !IsLockFailure(code) ? static_cast<int>(lockWait_.count()) : 0);
    if (saved) {
        if (!failingWhy_.empty()) {
            report_("history at " + path_.string() + ": saving again; the " +
                    IntText(static_cast<int32_t>(saving)) +
                    " questions that were waiting are saved");
        }
        failingWhy_.clear();
        return;
    }
    if (integrity_) integrity_->Distrust();
    if (failingWhy_.empty()) {
        report_("history at " + path_.string() + ": cannot save (" + why +
                "); the questions answered are kept in memory (up to " +
                IntText(static_cast<int32_t>(kCapacity)) +
                ") and saved with the next write that works");
    }
    failingWhy_ = why;
}

void SqliteHistory::EndEvent() {
    const bool stageEnded = lastStage_ != stageSeen_;
    stageSeen_ = lastStage_;
    if (insert_ == nullptr || !waiting_.empty() || !stageEnded) return;
    if (walFrames_ < kStageEndCheckpointFrames) return;
    // Passive: copies what no reader still needs, waits for nobody.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    walFrames_ = 0;
}

void SqliteHistory::NoteReadFailure() const {
    readFailure_ = "history at " + path_.string() + " cannot be read: " + FailureText(db_);
    if (readFailureReported_ || insert_ == nullptr) return;
    readFailureReported_ = true;  // the game goes on: said once
    report_(readFailure_);
}

bool SqliteHistory::ReadRows(const std::string& sql, int64_t parameter, Fields fields,
                             const Visit& visit) const {
    Statement select(db_, sql);
    if (select.get() == nullptr) {
        NoteReadFailure();
        return false;
    }
    sqlite3_bind_int64(select.get(), 1, parameter);
    QuestionRecord record;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (ReadHistoryRow(select.get(), fields, record)) {
            visit(record);
        } else {
            ++unreadable_;
        }
    }
    if (step == SQLITE_DONE) return true;
    NoteReadFailure();
    return false;
}

bool SqliteHistory::ForEachNewest(size_t limit, Fields fields, const Visit& visit) const {
    size_t left = std::min<size_t>(limit, kCapacity * 2);
    for (auto it = waiting_.rbegin(); left > 0 && it != waiting_.rend(); ++it, --left) visit(*it);
    if (left == 0 || schemaVersion_ == 0) return true;
    return ReadRows("SELECT " + HistoryColumns(fields, schemaVersion_) +
                        " FROM history ORDER BY id DESC LIMIT ?",
                    static_cast<int64_t>(left), fields, visit);
}

std::vector<QuestionRecord> SqliteHistory::Newest(size_t limit) const {
    std::vector<QuestionRecord> records;
    ForEachNewest(limit, Fields::kAll,
                  [&records](const QuestionRecord& record) { records.push_back(record); });
    return records;
}

std::optional<QuestionRecord> SqliteHistory::Find(int64_t id) const {
    for (const QuestionRecord& record : waiting_) {
        if (record.id == id) return record;
    }
    std::optional<QuestionRecord> found;
    if (schemaVersion_ == 0) return found;
    ReadRows(
        "SELECT " + HistoryColumns(Fields::kAll, schemaVersion_) + " FROM history WHERE id = ?", id,
        Fields::kAll, [&found](const QuestionRecord& record) { found = record; });
    return found;
}

size_t SqliteHistory::Count() const {
    if (schemaVersion_ == 0) return waiting_.size();
    // Version 1 keeps no count of its rows.
    Statement count(db_, schemaVersion_ >= 2 ? "SELECT count FROM history_rows"
                                             : "SELECT COUNT(*) FROM history");
    if (count.get() == nullptr || sqlite3_step(count.get()) != SQLITE_ROW) return waiting_.size();
    const int64_t rows = sqlite3_column_int64(count.get(), 0);
    return static_cast<size_t>(std::max<int64_t>(rows, 0)) + waiting_.size();
}

}  // namespace aptiquiz::cli
