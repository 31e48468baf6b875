// The cost of recording one settled question: appended natively to the
// SQLite history (one committed transaction each, the cap trimmed as the
// game does) and to the in-memory history.
//
//   build/release/bench/history_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
//
// Each SQLite run starts on a fresh database in a scratch folder, which is
// removed afterwards; the folder is on the temporary file system.

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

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

void AppendToSqlite(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("aptiquiz-history-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        auto history = cli::SqliteHistory::Open(
            folder, [&state](const std::string& line) { state.SkipWithError(line.c_str()); });
        if (!history) {
            state.SkipWithError("the history did not open");
            return;
        }
        QuestionRecord record = SampleRecord();
        for (auto _ : state) {
            ++record.time;
            history->Append(record);
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(AppendToSqlite)
    ->Arg(0)
    ->Arg(static_cast<int64_t>(cli::SqliteHistory::kCapacity))
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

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

}  // namespace

BENCHMARK_MAIN();
