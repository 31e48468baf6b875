// The cost of recording one settled question: appended natively to the
// SQLite history (one committed transaction each, the cap trimmed as the
// game does; one by one to show the stalls) and to the in-memory history;
// and of reading a full history back.
//
//   build/release/bench/history_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
//
// Each SQLite run starts on a fresh database in a scratch folder, which is
// removed afterwards; the folder is on the temporary file system.

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "generators/catalogue.h"

#include "menus/progress.h"
#include "menus/review.h"
#include "platform/headless/headless.h"
#include "platform/memory_history.h"
#include "sqlite_history.h"

namespace {

using namespace aptiquiz;

// A typical record: a word problem's draws and text.
QuestionRecord SampleRecord() {
    QuestionRecord record;
    record.time = 134116992000000000;
    record.category = "Age";
    record.generator = 22;
    record.draws = {4, 1, 20, 9, 30, 3, 25, 3, 2, 1, 1, 1, 1, 1};
    record.question =
        "If,\n    3 years ago, Father was 26 times aged than son. Now Father is aged 11 times "
        "more than his son. What is present age of father?";
    record.answer = "55";
    record.given = "54";
    record.verdict = HistoryVerdict::kWrong;
    record.seconds = 41.5;
    record.stage = 12;
    return record;
}

// `rows` records put straight into the history table, in one transaction.
bool Prefill(const std::filesystem::path& folder, int64_t rows) {
    if (rows <= 0) return true;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open((folder / "settings.db").c_str(), &db) == SQLITE_OK;
    const std::string fill =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(rows) +
        ") INSERT INTO history (time, category, generator, draws, question, answer, given, "
        "verdict, seconds, hint_used, solution_used, stage, points) SELECT i, 'Age', 22, "
        "'4,1,20,9,30,3,25,3,2,1,1,1,1,1', printf('question %d', i), '55', '54', 'wrong', 41.5, "
        "0, 0, i / 10, 0 FROM n";
    ok = ok && sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A scratch folder of the benchmark's own, removed when it ends.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Argument: the records already kept (20000: a full history, trimmed at
// every append).
void AppendToSqlite(benchmark::State& state) {
    const ScratchFolder folder("aptiquiz-history-bench");
    auto history = cli::SqliteHistory::Open(
        folder.path, [&state](const std::string& line) { state.SkipWithError(line.c_str()); });
    if (!history || !Prefill(folder.path, state.range(0))) {
        state.SkipWithError("the history could not be prepared");
        return;
    }
    QuestionRecord record = SampleRecord();
    for (auto _ : state) {
        ++record.time;
        history->Append(record);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AppendToSqlite)
    ->Arg(0)
    ->Arg(static_cast<int64_t>(cli::SqliteHistory::kCapacity))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

// Appends as a session makes them, stages of ten, timed one by one: the
// mean hides a write that stalls (a WAL checkpoint copying the log back
// into the database), the slowest and the 99th percentile show it. Each
// append is one event; the event's end (where the log of a finished stage
// is checkpointed) is timed apart, as `stage_end_*`.
void AppendLatency(benchmark::State& state) {
    const ScratchFolder folder("aptiquiz-history-latency-bench");
    auto history = cli::SqliteHistory::Open(
        folder.path, [&state](const std::string& line) { state.SkipWithError(line.c_str()); });
    if (!history) {
        state.SkipWithError("the history could not be prepared");
        return;
    }
    using Micros = std::chrono::duration<double, std::micro>;
    QuestionRecord record = SampleRecord();
    std::vector<double> micros;
    std::vector<double> eventEnds;
    for (auto _ : state) {
        ++record.time;
        record.stage = static_cast<int32_t>(micros.size() / 10 + 1);
        auto start = std::chrono::steady_clock::now();
        history->Append(record);
        micros.push_back(Micros(std::chrono::steady_clock::now() - start).count());
        start = std::chrono::steady_clock::now();
        history->EndEvent();
        eventEnds.push_back(Micros(std::chrono::steady_clock::now() - start).count());
    }
    const auto slowest = [](std::vector<double>& values, double& p99, double& most) {
        std::sort(values.begin(), values.end());
        p99 = values[values.size() * 99 / 100];
        most = values.back();
        return static_cast<double>(values.end() -
                                   std::lower_bound(values.begin(), values.end(), 1000.0));
    };
    double p99 = 0, most = 0;
    state.counters["over_1ms"] = slowest(micros, p99, most);
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = p99;
    state.counters["max_us"] = most;
    slowest(eventEnds, p99, most);
    state.counters["stage_end_max_us"] = most;
    double total = 0;
    for (double value : eventEnds) total += value;
    state.counters["stage_end_mean_us"] = total / static_cast<double>(eventEnds.size()) * 10;
}
BENCHMARK(AppendLatency)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Reading a full history back, newest first, as the Progress screen does
// when it opens.
void ReadFullSqlite(benchmark::State& state) {
    const ScratchFolder folder("aptiquiz-history-read-bench");
    auto history = cli::SqliteHistory::Open(folder.path, [](const std::string&) {});
    if (!history || !Prefill(folder.path, static_cast<int64_t>(cli::SqliteHistory::kCapacity))) {
        state.SkipWithError("the history could not be prepared");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(history->Newest(history->Count()));
}
BENCHMARK(ReadFullSqlite)->Unit(benchmark::kMillisecond);

// What `stats` reads of a full history: only the columns the figures use,
// through a read-only connection (no integrity check up front).
void ReadFiguresSqlite(benchmark::State& state) {
    const ScratchFolder folder("aptiquiz-history-figures-bench");
    if (!cli::SqliteHistory::Open(folder.path, [](const std::string&) {}) ||
        !Prefill(folder.path, static_cast<int64_t>(cli::SqliteHistory::kCapacity))) {
        state.SkipWithError("the history could not be prepared");
        return;
    }
    for (auto _ : state) {
        auto history = cli::SqliteHistory::OpenForReading(folder.path, [](const std::string&) {});
        std::vector<QuestionRecord> records;
        history->ForEachNewest(cli::SqliteHistory::kCapacity, cli::SqliteHistory::Fields::kFigures,
                               [&records](const QuestionRecord& r) { records.push_back(r); });
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(ReadFiguresSqlite)->Unit(benchmark::kMillisecond);

void AppendToMemory(benchmark::State& state) {
    MemoryHistory history(cli::SqliteHistory::kCapacity);
    QuestionRecord record = SampleRecord();
    for (auto _ : state) {
        ++record.time;
        history.Append(record);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AppendToMemory);

// What the Progress and Review screens work out when they open, over a full
// history (one stage of ten a minute, nine categories in turn).
std::vector<QuestionRecord> FullHistory() {
    std::vector<QuestionRecord> records;
    QuestionRecord record = SampleRecord();
    for (size_t i = 0; i < cli::SqliteHistory::kCapacity; ++i) {
        const size_t stage = i / 10;
        record.stage = static_cast<int32_t>(stage + 1);
        record.category = std::string(Categories()[stage % Categories().size()].name);
        record.time = SampleRecord().time + static_cast<int64_t>(i) * 6 * kTicksPerSecond;
        record.verdict = i % 3 == 0 ? HistoryVerdict::kWrong : HistoryVerdict::kRight;
        record.points = record.verdict == HistoryVerdict::kRight ? 10 : 0;
        record.seconds = static_cast<double>(i % 57);
        records.push_back(record);
    }
    return {records.rbegin(), records.rend()};  // newest first
}

void ProgressFigures(benchmark::State& state) {
    const std::vector<QuestionRecord> records = FullHistory();
    headless::ManualClock clock;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CategoryFigures(records));
        benchmark::DoNotOptimize(LastStages(records, kAllCategories));
        benchmark::DoNotOptimize(DayStreak(records, clock));
    }
}
BENCHMARK(ProgressFigures)->Unit(benchmark::kMillisecond);

void ReviewContent(benchmark::State& state) {
    const std::vector<QuestionRecord> records = FullHistory();
    const headless::ManualClock clock;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReviewRows(records, clock));
        benchmark::DoNotOptimize(FocusGenerators(records));
    }
}
BENCHMARK(ReviewContent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
