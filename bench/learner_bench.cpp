// The learner model over a full history (20,000 records, the store's cap):
// rebuilding the ratings, the mistake notebook, the daily practice pick and
// the mastery map, as the menus do when a screen opens.
//
//   build/release/bench/learner_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <vector>

#include "generators/catalogue.h"
#include "learning/daily_practice.h"
#include "learning/difficulty_prior.h"
#include "learning/learner_model.h"
#include "learning/mastery.h"
#include "learning/mistake_notebook.h"
#include "platform/headless/headless.h"

namespace {

using namespace aptiquiz;

// 20,000 records over 100 days, every generator, one in three a mistake.
std::vector<QuestionRecord> FullHistory() {
    std::vector<QuestionRecord> records;
    const int64_t start = 134116992000000000;
    const auto generators = static_cast<size_t>(Catalogue().size());
    for (size_t i = 0; i < kHistoryCapacity; ++i) {
        QuestionRecord record;
        record.id = static_cast<int64_t>(i) + 1;
        record.time = start + static_cast<int64_t>(i) * 432 * kTicksPerSecond;
        record.generator = static_cast<int32_t>((i * 7) % generators) + 1;
        record.category = std::string(FindGenerator(record.generator)->category);
        record.verdict = i % 3 == 0 ? HistoryVerdict::kWrong : HistoryVerdict::kRight;
        record.seconds = static_cast<double>(i % 57);
        record.stage = static_cast<int32_t>(i / 10) + 1;
        records.push_back(record);
    }
    return {records.rbegin(), records.rend()};
}

headless::ManualClock ClockAfter(const std::vector<QuestionRecord>& records) {
    headless::ManualClock clock;
    clock.SetUtc(records.front().time + kTicksPerSecond);
    return clock;
}

void Priors(benchmark::State& state) {
    // Worked out once per process; this is that first time.
    for (auto _ : state) benchmark::DoNotOptimize(DifficultyPriors().data());
}
BENCHMARK(Priors)->Iterations(1)->Unit(benchmark::kMillisecond);

void Ratings(benchmark::State& state) {
    const std::vector<QuestionRecord> records = FullHistory();
    for (auto _ : state) benchmark::DoNotOptimize(BuildLearnerModel(records));
}
BENCHMARK(Ratings)->Unit(benchmark::kMillisecond);

void Notebook(benchmark::State& state) {
    const std::vector<QuestionRecord> records = FullHistory();
    const headless::ManualClock clock = ClockAfter(records);
    for (auto _ : state) benchmark::DoNotOptimize(MistakeNotebook(records, clock));
}
BENCHMARK(Notebook)->Unit(benchmark::kMillisecond);

// What opening the main menu's daily practice costs: ratings, notebook, pick.
void DailyPick(benchmark::State& state) {
    const std::vector<QuestionRecord> records = FullHistory();
    const headless::ManualClock clock = ClockAfter(records);
    std::vector<const Category*> open;
    for (const Category& category : Categories()) open.push_back(&category);
    for (auto _ : state) {
        const LearnerModel model = BuildLearnerModel(records);
        benchmark::DoNotOptimize(DailyPractice(records, model, open, clock));
    }
}
BENCHMARK(DailyPick)->Unit(benchmark::kMillisecond);

void MasteryOfEveryGenerator(benchmark::State& state) {
    const std::vector<QuestionRecord> records = FullHistory();
    for (auto _ : state) benchmark::DoNotOptimize(MasteryMap(BuildLearnerModel(records)));
}
BENCHMARK(MasteryOfEveryGenerator)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
