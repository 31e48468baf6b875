// Preparing one question per generator, as the quiz screen does (size draw,
// six seed draws, the generator, the settled presentation).
//
//   build/release/bench/question_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <string>

#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"

namespace {

using namespace aptiquiz;

void PrepareOne(benchmark::State& state, GeneratorFn generator) {
    MersenneRandom random(2026);
    headless::CapturingLog log;
    QuestionState q;
    for (auto _ : state) {
        log.Clear();
        PrepareQuestionWith(q, random, log, 0, generator);
        Presentation shown = Settle(q);
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations());
}

void PrepareFromCategory(benchmark::State& state, const Category* category) {
    MersenneRandom random(2026);
    headless::CapturingLog log;
    QuestionState q;
    for (auto _ : state) {
        log.Clear();
        PrepareQuestion(q, random, log, 0, category->min, category->max);
        Presentation shown = Settle(q);
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    for (const CatalogueEntry& entry : Catalogue()) {
        if (entry.generate == nullptr) continue;
        const std::string name =
            "Prepare/" + std::to_string(entry.number) + "/" + std::string(entry.name);
        benchmark::RegisterBenchmark(name.c_str(), PrepareOne, entry.generate);
    }
    for (const Category& category : Categories()) {
        const std::string name = "Category/" + std::string(category.name);
        benchmark::RegisterBenchmark(name.c_str(), PrepareFromCategory, &category);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
