#include "sqlite_store.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

namespace aptiquiz::cli {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

// Opens the file and checks it is a database we can use; nullptr otherwise.
sqlite3* TryOpen(const std::filesystem::path& path, std::string& why) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        why = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema,
                            "SELECT count(*) FROM settings"}) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            why = error != nullptr ? error : "unknown error";
            sqlite3_free(error);
            sqlite3_close(db);
            return nullptr;
        }
    }
    return db;
}

std::string TimeStamp() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return std::to_string(seconds.count());
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& folder,
                                               const Report& report) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        report("cannot create " + folder.string() + ": " + ec.message());
        return nullptr;
    }
    const std::filesystem::path path = folder / "settings.db";
    std::string why;
    sqlite3* db = TryOpen(path, why);
    if (db == nullptr) {
        const std::filesystem::path aside = path.string() + ".broken-" + TimeStamp();
        report("settings store " + path.string() + " is unusable (" + why + "); moved to " +
               aside.string() + " and started afresh");
        std::filesystem::rename(path, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::rename(path.string() + suffix, aside.string() + suffix, ec);
        }
        db = TryOpen(path, why);
        if (db == nullptr) {
            report("cannot create settings store " + path.string() + ": " + why);
            return nullptr;
        }
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(db, path, report));
}

SqliteStore::SqliteStore(sqlite3* db, std::filesystem::path path, Report report)
    : db_(db), path_(std::move(path)), report_(std::move(report)) {}

SqliteStore::~SqliteStore() {
    sqlite3_close(db_);
}

bool SqliteStore::Exec(const char* sql) const {
    char* error = nullptr;
    const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) report_(std::string("settings store: ") + (error != nullptr ? error : "error"));
    sqlite3_free(error);
    return ok;
}

std::optional<std::string> SqliteStore::Get(std::string_view key) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &statement,
                           nullptr) != SQLITE_OK) {
        report_(std::string("settings store: ") + sqlite3_errmsg(db_));
        return std::nullopt;
    }
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text != nullptr ? std::string(text) : std::string();
    }
    sqlite3_finalize(statement);
    return value;
}

void SqliteStore::Set(std::string_view key, const std::string& value) {
    sqlite3_stmt* statement = nullptr;
    const char* sql =
        "INSERT INTO settings (key, value) VALUES (?1, ?2) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        report_(std::string("settings store: ") + sqlite3_errmsg(db_));
        return;
    }
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        report_(std::string("settings store: cannot write ") + std::string(key) + ": " +
                sqlite3_errmsg(db_));
    }
    sqlite3_finalize(statement);
}

void SqliteStore::DeleteAll() {
    Exec("DELETE FROM settings");
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "aptiquiz";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "aptiquiz";
}

}  // namespace aptiquiz::cli
