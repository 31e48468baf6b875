// Stored values as any other program may have left them: every key the game
// reads gets arbitrary text, and the native history gets rows of arbitrary
// values of any type; the history is read back through its range checks,
// the progress figures are worked out from it, then every screen opens,
// runs and is used with those records.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "app/headless/headless_app.h"
#include "app/screen_builders.h"
#include "menus/progress.h"
#include "platform/memory_history.h"
#include "sqlite_history.h"

namespace {

using aptiquiz::QuestionRecord;
using aptiquiz::cli::SqliteHistory;

// A folder of this process's own for the database, removed at exit (its
// name kept where no destructor can run before the removal does).
char folderName[64];

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::snprintf(folderName, sizeof folderName, "%s/aptiquiz-fuzz-history-XXXXXX", base);
        if (::mkdtemp(folderName) == nullptr) ::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folderName, ignored);
        });
        return std::filesystem::path(folderName);
    }();
    return folder;
}

// One value of any SQLite type, extremes more likely than chance gives.
void BindAny(FuzzedDataProvider& input, sqlite3_stmt* insert, int at) {
    static const double kDoubles[] = {std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      1e300,
                                      -1e300,
                                      2.65e11,
                                      -0.0,
                                      std::numeric_limits<double>::denorm_min()};
    static const int64_t kIntegers[] = {INT64_MIN, INT64_MAX, INT32_MIN, INT32_MAX, -1, 0, 1};
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            sqlite3_bind_int64(insert, at, input.ConsumeIntegral<int64_t>());
            break;
        case 1:
            sqlite3_bind_int64(insert, at, input.PickValueInArray(kIntegers));
            break;
        case 2:
            sqlite3_bind_double(insert, at, input.ConsumeFloatingPoint<double>());
            break;
        case 3:
            sqlite3_bind_double(insert, at, input.PickValueInArray(kDoubles));
            break;
        default: {
            const std::string text = input.ConsumeRandomLengthString(24);
            sqlite3_bind_text(insert, at, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        }
    }
}

// A fresh history database holding the fuzzed rows.
bool WriteRows(FuzzedDataProvider& input) {
    const std::filesystem::path path = Folder() / "settings.db";
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    std::string why;
    bool made = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA ignore_check_constraints=ON",
                             nullptr, nullptr, nullptr) == SQLITE_OK &&
                aptiquiz::cli::MigrateHistory(db, why);
    sqlite3_stmt* insert = nullptr;
    made = made && sqlite3_prepare_v2(db,
                                      "INSERT INTO history (time, category, generator, draws, "
                                      "question, answer, given, verdict, seconds, hint_used, "
                                      "solution_used, stage, points) VALUES (?, ?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?, ?, ?)",
                                      -1, &insert, nullptr) == SQLITE_OK;
    const int rows = input.ConsumeIntegralInRange(0, 12);
    for (int row = 0; made && row < rows; ++row) {
        for (int at = 1; at <= 13; ++at) BindAny(input, insert, at);
        sqlite3_step(insert);  // a NOT NULL the value breaks: that row is not made
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> keys = {
        "points",      "Score",     "count",         "min",           "max",
        "ClickReward", "GameSound", "GameVibration", "LastBonusTime", "unlock0",
        "unlock1",     "unlock2",   "unlock3",       "unlock4",       "unlock5",
        "unlock6",     "unlock7",   "unlock8",       "unlock9",       "unlock10"};
    FuzzedDataProvider input(data, size);
    if (!WriteRows(input)) return 0;
    aptiquiz::MemoryHistory records(aptiquiz::kHistoryCapacity);
    {
        auto history = SqliteHistory::OpenForReading(Folder(), [](const std::string&) {});
        if (!history) return 0;
        std::vector<QuestionRecord> figures;
        history->ForEachNewest(100, SqliteHistory::Fields::kFigures,
                               [&figures](const QuestionRecord& r) { figures.push_back(r); });
        aptiquiz::headless::ManualClock clock;
        for (const aptiquiz::CategoryProgress& row : aptiquiz::CategoryFigures(figures)) {
            aptiquiz::ProgressRow(row);
        }
        for (const aptiquiz::StageSummary& stage : aptiquiz::LastStages(figures, "")) {
            aptiquiz::StageRow(stage);
        }
        aptiquiz::DayStreak(figures, clock);
        std::vector<QuestionRecord> all = history->Newest(100);
        for (auto it = all.rbegin(); it != all.rend(); ++it) records.Append(*it);
    }
    aptiquiz::headless::HeadlessApp app(1, nullptr, &records);
    for (const std::string& key : keys) {
        if (input.ConsumeBool()) app.platform.store.Set(key, input.ConsumeRandomLengthString(24));
    }
    app.platform.ads.SetReady("rewardedVideo", true);
    for (const std::string& screen : aptiquiz::ScreenNames()) {
        app.Open(screen);
        app.Wait(1.2);
        aptiquiz::Screen* live = app.app().current();
        if (live == nullptr) continue;
        for (const std::string& action : live->actions().Names()) {
            if (app.app().current() != live) break;
            app.app().Invoke(action, input.ConsumeRandomLengthString(12));
            app.Frame();
        }
    }
    return 0;
}
