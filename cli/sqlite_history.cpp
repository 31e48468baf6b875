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

constexpr const char* kColumns =
    "id, time, category, generator, draws, question, answer, given, verdict, seconds, "
    "hint_used, solution_used, stage, points";

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    void Text(int at, const std::string& text) {
        sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* stmt, int at) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, at));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, at)))
                           : std::string();
}

QuestionRecord RowRecord(sqlite3_stmt* stmt) {
    QuestionRecord record;
    record.id = sqlite3_column_int64(stmt, 0);
    record.time = sqlite3_column_int64(stmt, 1);
    record.category = ColumnText(stmt, 2);
    record.generator = sqlite3_column_int(stmt, 3);
    record.draws = ParseDrawsText(ColumnText(stmt, 4)).value_or(std::vector<int32_t>{});
    record.question = ColumnText(stmt, 5);
    record.answer = ColumnText(stmt, 6);
    record.given = ColumnText(stmt, 7);
    record.verdict = ParseHistoryVerdict(ColumnText(stmt, 8)).value_or(HistoryVerdict::kWrong);
    record.seconds = sqlite3_column_double(stmt, 9);
    record.hintUsed = sqlite3_column_int(stmt, 10) != 0;
    record.solutionUsed = sqlite3_column_int(stmt, 11) != 0;
    record.stage = sqlite3_column_int(stmt, 12);
    record.points = sqlite3_column_int(stmt, 13);
    return record;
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
    return std::unique_ptr<SqliteHistory>(new SqliteHistory(attempt.db, report));
}

SqliteHistory::~SqliteHistory() {
    sqlite3_close(db_);
}

void SqliteHistory::Append(const QuestionRecord& record) {
    std::string why;
    const bool saved = [&] {
        if (!Exec(db_, "BEGIN IMMEDIATE", why)) return false;
        Statement insert(db_,
                         "INSERT INTO history (time, category, generator, draws, question, "
                         "answer, given, verdict, seconds, hint_used, solution_used, stage, "
                         "points) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // The oldest rows past the cap, found from the front of the id index.
        Statement trim(db_,
                       "DELETE FROM history WHERE id IN (SELECT id FROM history ORDER BY id "
                       "LIMIT MAX((SELECT count FROM history_rows) - " +
                           IntText(static_cast<int32_t>(kCapacity)) + ", 0))");
        bool ok = insert.get() != nullptr && trim.get() != nullptr;
        if (ok) {
            sqlite3_stmt* s = insert.get();
            sqlite3_bind_int64(s, 1, record.time);
            insert.Text(2, record.category);
            sqlite3_bind_int(s, 3, record.generator);
            insert.Text(4, DrawsText(record.draws));
            insert.Text(5, record.question);
            insert.Text(6, record.answer);
            insert.Text(7, record.given);
            insert.Text(8, std::string(HistoryVerdictName(record.verdict)));
            sqlite3_bind_double(s, 9, record.seconds);
            sqlite3_bind_int(s, 10, record.hintUsed ? 1 : 0);
            sqlite3_bind_int(s, 11, record.solutionUsed ? 1 : 0);
            sqlite3_bind_int(s, 12, record.stage);
            sqlite3_bind_int(s, 13, record.points);
            ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_step(trim.get()) == SQLITE_DONE;
        }
        if (!ok) why = sqlite3_errmsg(db_);
        if (ok && Exec(db_, "COMMIT", why)) return true;
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        return false;
    }();
    if (saved) {
        failing_ = false;
        return;
    }
    if (!failing_) report_("history: a question was not recorded: " + why);
    failing_ = true;
}

std::vector<QuestionRecord> SqliteHistory::Select(const std::string& sql, int64_t parameter) const {
    std::vector<QuestionRecord> records;
    Statement select(db_, sql);
    if (select.get() == nullptr) return records;
    sqlite3_bind_int64(select.get(), 1, parameter);
    while (sqlite3_step(select.get()) == SQLITE_ROW) records.push_back(RowRecord(select.get()));
    return records;
}

std::vector<QuestionRecord> SqliteHistory::Newest(size_t limit) const {
    const auto capped = static_cast<int64_t>(std::min<size_t>(limit, kCapacity * 2));
    return Select(std::string("SELECT ") + kColumns + " FROM history ORDER BY id DESC LIMIT ?",
                  capped);
}

std::optional<QuestionRecord> SqliteHistory::Find(int64_t id) const {
    std::vector<QuestionRecord> found =
        Select(std::string("SELECT ") + kColumns + " FROM history WHERE id = ?", id);
    if (found.empty()) return std::nullopt;
    return found.front();
}

size_t SqliteHistory::Count() const {
    Statement count(db_, "SELECT count FROM history_rows");
    if (count.get() == nullptr || sqlite3_step(count.get()) != SQLITE_ROW) return 0;
    return static_cast<size_t>(sqlite3_column_int64(count.get(), 0));
}

}  // namespace aptiquiz::cli
