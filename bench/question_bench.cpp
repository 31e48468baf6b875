// Preparing one question per generator and per category, as the quiz screen
// does (size draw, six seed draws, the generator, the settled presentation)
// with nobody reading the log, each category also with its log captured,
// beside the floor of a question; the run ends with every benchmark's ratio to
// the floor.
//
//   build/release/bench/question_bench --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true
//       --benchmark_report_aggregates_only=true
//
// With --benchmark_format=json the table goes to stderr, so stdout stays JSON.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "floor_bench.h"
#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"
#include "ratio_table.h"

namespace {

using namespace aptiquiz;

// The quiz with nobody reading its log (SilentLog), or with every line kept
// as the headless capture keeps it (headless::CapturingLog).
template <class Log>
void ClearLog(Log& log) {
    if constexpr (std::is_same_v<Log, headless::CapturingLog>) log.Clear();
}

template <class Log>
void PrepareOne(benchmark::State& state, GeneratorFn generator) {
    MersenneRandom random(2026);
    Log log;
    QuestionState q;
    for (auto _ : state) {
        ClearLog(log);
        PrepareGeneratorQuestion(q, random, log, generator);
        Presentation shown = Settle(q);
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Log>
void PrepareFromCategory(benchmark::State& state, const Category* category) {
    MersenneRandom random(2026);
    Log log;
    QuestionState q;
    for (auto _ : state) {
        ClearLog(log);
        PrepareDrawnQuestion(q, random, log, category->min, category->max);
        Presentation shown = Settle(q);
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations());
}

// The --benchmark_format the run asks for ("console" when none).
std::string_view RequestedFormat(int argc, char** argv) {
    constexpr std::string_view kFlag = "--benchmark_format=";
    std::string_view format = "console";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, kFlag.size()) == kFlag) format = argument.substr(kFlag.size());
    }
    return format;
}

size_t RunWithRatioTable(std::string_view format) {
    using aptiquiz::bench::WithRatioTable;
    if (format == "json") {
        WithRatioTable<benchmark::JSONReporter> reporter(aptiquiz::bench::kFloorName);
        return benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    if (format != "console") return benchmark::RunSpecifiedBenchmarks();
    WithRatioTable<benchmark::ConsoleReporter> reporter(aptiquiz::bench::kFloorName);
    return benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark(aptiquiz::bench::kFloorName, aptiquiz::bench::QuestionFloor);
    for (const CatalogueEntry& entry : Catalogue()) {
        if (entry.generate == nullptr) continue;
        const std::string name =
            "Prepare/" + std::to_string(entry.number) + "/" + std::string(entry.name);
        benchmark::RegisterBenchmark(name.c_str(), PrepareOne<SilentLog>, entry.generate);
    }
    for (const Category& category : Categories()) {
        const std::string name = "Category/" + std::string(category.name);
        benchmark::RegisterBenchmark(name.c_str(), PrepareFromCategory<SilentLog>, &category);
    }
    // The age generators write the most log lines (several per match found),
    // so they are also measured with the log kept.
    const Category* age = FindCategory("Age");
    for (const CatalogueEntry& entry : Catalogue()) {
        if (entry.generate == nullptr || age == nullptr) continue;
        if (entry.number < age->min || entry.number >= age->max) continue;
        const std::string name = "Prepare/" + std::to_string(entry.number) + "/" +
                                 std::string(entry.name) + "/log captured";
        benchmark::RegisterBenchmark(name.c_str(), PrepareOne<headless::CapturingLog>,
                                     entry.generate);
    }
    for (const Category& category : Categories()) {
        const std::string name = "Category/" + std::string(category.name) + "/log captured";
        benchmark::RegisterBenchmark(name.c_str(), PrepareFromCategory<headless::CapturingLog>,
                                     &category);
    }
    const std::string_view format = RequestedFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunWithRatioTable(format);
    benchmark::Shutdown();
    return 0;
}
