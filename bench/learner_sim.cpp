// Does daily practice help? 1,000 simulated learners (simulated_learner.h)
// each play 30 days of 2 stages a day under three plans, the same learners
// under each:
//
//   category stages  both stages from the newest open category
//   practise these   a category stage, then "Practise these" on the history
//   daily practice   two daily practice stages, each picked afresh
//
// Under every plan a stage of 80 or more opens the next category. Reported:
// the share of the catalogue's generators mastered (hidden success of 90 %
// or more) after the last day; the day by which half of the open generators
// were mastered (median over learners, and how many got there); and how
// well the learner model predicted each answer before it was given: its log
// loss against a baseline that predicts the plan's average success for
// every question, and a table of predicted against observed success in
// tenths.
//
//   build/release/bench/learner_sim [--seed 1] [--learners 1000] [--days 30]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "generators/stage_draws.h"
#include "learning/daily_practice.h"
#include "learning/learner_model.h"
#include "learning/local_day.h"
#include "menus/review.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "simulated_learner.h"

namespace {

using namespace aptiquiz;
using namespace aptiquiz::sim;

constexpr int kStagesPerDay = 2;
constexpr int kQuestionsPerStage = 10;
constexpr int32_t kOpeningScore = 8;                    // right answers that open one more category
constexpr int64_t kFirstDayLocal = 134116992000000000;  // 2026-01-01

enum class Plan { kCategoryStages, kPractiseThese, kDailyPractice };
// The order fixes the index into `results`, the rows and columns that `Print` writes, and the
// plan's share of each play seed.
constexpr Plan kPlans[] = {Plan::kCategoryStages, Plan::kPractiseThese, Plan::kDailyPractice};

const char* PlanName(Plan plan) {
    switch (plan) {
        case Plan::kCategoryStages:
            return "Category stages";
        case Plan::kPractiseThese:
            return "Practise these";
        case Plan::kDailyPractice:
            return "Daily practice";
    }
    return "";
}

struct Calibration {
    int64_t count[10] = {};
    double predicted[10] = {};
    int64_t right[10] = {};
};

// One per plan, added to by each learner's `Run` in turn, so the sums become means only in
// `Print`.
struct PlanResult {
    double masteredShare = 0.0;  // summed over learners
    std::vector<int> halfDay;    // per learner: day (1-based) or 0 when never
    double logLoss = 0.0;        // summed over questions
    int64_t questions = 0;
    int64_t right = 0;
    Calibration calibration;
};

// One learner's play under one plan.
class Run {
public:
    // The learner is drawn from `learnerSeed` alone, so the plans meet the same one, while
    // `playSeed` drives the questions and answers. `result` is kept by reference and must outlive
    // the run.
    Run(const World& world, uint64_t learnerSeed, uint64_t playSeed, Plan plan, PlanResult& result)
        : learner_(world, *Seeded(learnerSeed)), random_(playSeed), plan_(plan), result_(result) {
        // `open_` starts with the first category and grows in catalogue order, so its size is also
        // the index of the next one to open.
        open_.push_back(&Categories().front());
    }

    // Call once per run: it appends this learner's entry to `halfDay` and adds the final share to
    // the plan's sum.
    void PlayDays(int days) {
        int halfDay = 0;
        for (int day = 0; day < days; ++day) {
            for (int stage = 0; stage < kStagesPerDay; ++stage) PlayStage(day, stage);
            // Checked after the day's last stage, and the first day that passes is kept, even if a
            // newly opened category later brings the share below half.
            if (halfDay == 0 && HalfOfOpenMastered()) halfDay = day + 1;
        }
        result_.halfDay.push_back(halfDay);
        int mastered = 0;
        for (const CatalogueEntry& entry : Catalogue()) mastered += learner_.Mastered(entry.number);
        result_.masteredShare += static_cast<double>(mastered) / Catalogue().size();
    }

private:
    // Hands out one engine per thread, seeded again at each call, so a second call changes what an
    // earlier pointer yields.
    static std::mt19937_64* Seeded(uint64_t seed) {
        static thread_local std::mt19937_64 engine;
        engine.seed(seed);
        return &engine;
    }

    // `history_` grows oldest first, while the review and practice functions are given the newest
    // record first, so this makes a reversed copy.
    std::vector<QuestionRecord> NewestFirst() const { return {history_.rbegin(), history_.rend()}; }

    std::vector<int32_t> CategoryStage() {
        const Category& newest = *open_.back();
        std::vector<int32_t> generators;
        for (int i = 0; i < kQuestionsPerStage; ++i) {
            // `max` is exclusive: with min 20 and max 25 the remainder is 0 to 4, giving 20 to 24.
            // An empty range would divide by zero.
            generators.push_back(
                newest.min +
                static_cast<int32_t>(random_() % static_cast<uint64_t>(newest.max - newest.min)));
        }
        return generators;
    }

    std::vector<int32_t> FocusStage() {
        const std::vector<WeightedGenerator> focus = FocusGenerators(NewestFirst());
        // Without any weighted generators there is nothing to draw from, so the stage falls back
        // to the newest category.
        if (focus.empty()) return CategoryStage();
        // Seeded from the run's own engine, which keeps the focus draws repeatable for a given
        // seed.
        MersenneRandom draws(static_cast<uint32_t>(random_()));
        std::vector<int32_t> generators;
        for (int i = 0; i < kQuestionsPerStage; ++i) {
            generators.push_back(DrawWeightedGenerator(focus, draws));
        }
        return generators;
    }

    // The stage is as long as the pick returned; its length is not forced to `kQuestionsPerStage`.
    std::vector<int32_t> DailyStage() {
        std::vector<int32_t> generators;
        for (const PracticePick& pick : DailyPractice(NewestFirst(), model_, open_, clock_)) {
            generators.push_back(pick.generator);
        }
        return generators;
    }

    void PlayStage(int day, int stage) {
        // Set before the questions are chosen, since the daily pick reads this clock. Stage 0
        // starts at 10:00 and stage 1 at 11:00 local time, however long the earlier stage took.
        clock_.SetLocal(kFirstDayLocal + day * kTicksPerDay +
                        (10 + stage) * 3600 * kTicksPerSecond);
        std::vector<int32_t> generators;
        if (plan_ == Plan::kDailyPractice) {
            generators = DailyStage();
        } else if (plan_ == Plan::kPractiseThese && stage == 1) {
            generators = FocusStage();
        } else {
            generators = CategoryStage();
        }
        int32_t right = 0;
        // The whole stage is chosen before its first answer, so what the model learns here affects
        // only later stages.
        for (const int32_t generator : generators) right += Ask(generator);
        // At most one category opens per stage, and the size check keeps the index within the
        // catalogue.
        if (right >= kOpeningScore && open_.size() < Categories().size()) {
            open_.push_back(&Categories()[open_.size()]);
        }
    }

    bool Ask(int32_t generator) {
        // The prediction must come before `Learn` sees the answer, or the log loss would measure
        // hindsight.
        const double predicted = model_.PredictedSuccess(generator);
        const SimulatedLearner::Answer answer = learner_.Attempt(generator, random_, rates_);
        Score(predicted, answer.right);
        QuestionRecord record;
        record.id = static_cast<int64_t>(history_.size()) + 1;
        record.time = clock_.NowUtc();
        record.category = std::string(FindGenerator(generator)->category);
        record.generator = generator;
        record.verdict = answer.right ? HistoryVerdict::kRight : HistoryVerdict::kWrong;
        record.seconds = answer.seconds;
        record.points = answer.right ? 10 : 0;
        history_.push_back(record);
        model_.Learn(record);
        // The record has already taken its time, so it carries the moment the question was put;
        // the extra five seconds separate it from the next.
        clock_.AdvanceSeconds(answer.seconds + 5.0);
        return answer.right;
    }

    void Score(double predicted, bool right) {
        // Keeps the logarithm finite when a prediction is exactly 0 or 1. A prediction of 0.8 adds
        // about 0.22 when the answer is right and 1.61 when it is wrong.
        const double p = std::clamp(predicted, 1e-9, 1.0 - 1e-9);
        result_.logLoss -= right ? std::log(p) : std::log(1.0 - p);
        ++result_.questions;
        result_.right += right;
        // A prediction of 1.0 would give index 10, so it joins the last tenth.
        const int tenth = std::min(9, static_cast<int>(predicted * 10.0));
        ++result_.calibration.count[tenth];
        result_.calibration.predicted[tenth] += predicted;
        result_.calibration.right[tenth] += right;
    }

    bool HalfOfOpenMastered() const {
        int open = 0;
        int mastered = 0;
        for (const Category* category : open_) {
            for (int32_t generator = category->min; generator < category->max; ++generator) {
                ++open;
                mastered += learner_.Mastered(generator);
            }
        }
        // Doubling avoids rounding a half: of 7 open generators, 3 mastered fail (6 < 7) and 4
        // pass (8 >= 7).
        return 2 * mastered >= open;
    }

    SimulatedLearner learner_;
    std::mt19937_64 random_;
    Plan plan_;
    PlanResult& result_;
    LearningRates rates_;
    LearnerModel model_;
    std::vector<QuestionRecord> history_;  // oldest first
    // Not owned: these point at the entries behind `Categories()`.
    std::vector<const Category*> open_;
    headless::ManualClock clock_;
};

// Works on a copy, since it replaces the zeros and sorts. With `never` 31, the days 0, 3, 12, 7
// become 3, 7, 12, 31 and give 12, the upper of the two middle values.
double Median(std::vector<int> days, int never) {
    for (int& day : days) {
        if (day == 0) day = never;
    }
    std::sort(days.begin(), days.end());
    return days.empty() ? 0.0 : days[days.size() / 2];
}

void Print(const PlanResult (&results)[3], uint64_t seed, int learners, int days) {
    std::printf("Simulated learners: %d, days: %d, stages a day: %d, seed: %llu\n\n", learners,
                days, kStagesPerDay, static_cast<unsigned long long>(seed));
    std::printf("%-16s  %9s  %-22s  %8s  %9s\n", "Plan", "Mastered", "Half of open mastered",
                "Log loss", "Baseline");
    for (int p = 0; p < 3; ++p) {
        const PlanResult& r = results[p];
        const double mean = static_cast<double>(r.right) / r.questions;
        // The log loss of always predicting the plan's own mean: a mean of 0.7 gives about 0.611.
        // A model has to score lower to beat it.
        const double baseline = -(mean * std::log(mean) + (1 - mean) * std::log(1 - mean));
        int reached = 0;
        for (const int day : r.halfDay) reached += day != 0;
        // Learners who never got there count as one day past the end, so a median above `days`
        // means at least half of them did not.
        const double median = Median(r.halfDay, days + 1);
        char half[64];
        if (median > days) {
            std::snprintf(half, sizeof half, "not by day %d (%d%%)", days,
                          100 * reached / learners);
        } else {
            std::snprintf(half, sizeof half, "day %.0f (%d%% reach it)", median,
                          100 * reached / learners);
        }
        std::printf("%-16s  %8.1f%%  %-22s  %8.3f  %9.3f\n", PlanName(kPlans[p]),
                    100.0 * r.masteredShare / learners, half, r.logLoss / r.questions, baseline);
    }
    std::printf(
        "\nCalibration: questions, mean predicted and observed success by predicted tenth\n");
    std::printf("%-9s", "Predicted");
    for (int p = 0; p < 3; ++p) std::printf("  %-26s", PlanName(kPlans[p]));
    std::printf("\n");
    for (int tenth = 0; tenth < 10; ++tenth) {
        std::printf("%3d-%3d%% ", tenth * 10, tenth * 10 + 10);
        for (int p = 0; p < 3; ++p) {
            const Calibration& c = results[p].calibration;
            // A tenth with no predictions has no mean, so a dash stands in place of a division by
            // zero.
            if (c.count[tenth] == 0) {
                std::printf("  %-26s", "-");
                continue;
            }
            char cell[64];
            std::snprintf(cell, sizeof cell, "%7lld %5.1f%% %5.1f%%",
                          static_cast<long long>(c.count[tenth]),
                          100.0 * c.predicted[tenth] / c.count[tenth],
                          100.0 * c.right[tenth] / c.count[tenth]);
            std::printf("  %-26s", cell);
        }
        std::printf("\n");
    }
}

int Usage() {
    std::fprintf(stderr, "usage: learner_sim [--seed N] [--learners N] [--days N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    int learners = 1000;
    int days = 30;
    for (int i = 1; i < argc; ++i) {
        // Arguments come in pairs of flag and number, so a last flag without a value ends in the
        // usage text.
        if (i + 1 >= argc) return Usage();
        char* end = nullptr;
        const long long value = std::strtoll(argv[i + 1], &end, 10);
        // Rejects values with no digits or with trailing characters, such as "30x". The upper
        // bound also catches numbers too large for `strtoll` and lets the casts to `int` below
        // keep the value.
        if (end == argv[i + 1] || *end != '\0' || value < 1 || value > 1000000) return Usage();
        if (std::strcmp(argv[i], "--seed") == 0) {
            seed = static_cast<uint64_t>(value);
        } else if (std::strcmp(argv[i], "--learners") == 0) {
            learners = static_cast<int>(value);
        } else if (std::strcmp(argv[i], "--days") == 0) {
            days = static_cast<int>(value);
        } else {
            return Usage();
        }
        ++i;
    }
    std::mt19937_64 worldRandom(seed);
    // Drawn once, so all plans and learners share the same world.
    const World world = MakeWorld(worldRandom);
    PlanResult results[3];
    for (int p = 0; p < 3; ++p) {
        for (int learner = 0; learner < learners; ++learner) {
            // The factor exceeds the largest learner count, so different seeds never share a
            // learner seed. Seed 1 and learner 5 give 1000008.
            const uint64_t learnerSeed = seed * 1000003 + static_cast<uint64_t>(learner);
            // Multiplying by 31 leaves room for the plan index, so no two runs share a play seed:
            // learner seed 1000008 gives 31000255, 31000256 and 31000257.
            const uint64_t playSeed = learnerSeed * 31 + static_cast<uint64_t>(p) + 7;
            Run run(world, learnerSeed, playSeed, kPlans[p], results[p]);
            run.PlayDays(days);
        }
    }
    Print(results, seed, learners, days);
    return 0;
}
