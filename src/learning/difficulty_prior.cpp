/*
 * Estimates how hard each generator is by running it on fixed seeds and measuring the questions it
 * makes. WorkOutDifficultyPriors gets a load per generator from Load, which listens to the random
 * draws through RangeNotingRandom, and then scales the loads against the whole catalogue and
 * against each category. Lookups take another path: DifficultyPrior reads the built-in table
 * through DifficultyPriors and runs no generator. A change to a constant or to the load formula
 * therefore reaches players only once the table is renewed.
 */
#include "learning/difficulty_prior.h"

#include "learning/difficulty_prior_table.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "generators/catalogue.h"
#include "generators/question_preparation.h"
#include "platform/random.h"
#include "platform/services.h"

namespace aptiquiz {

namespace {

// log2 and log10 through log alone: one routine in the browser build.
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLn10 = 2.30258509299404568402;
constexpr int kSamples = 3;
constexpr int kTriesPerSample = 4;  // a question given up is drawn again
constexpr double kDigitWeight = 2.0;
constexpr double kOwnShare = 0.5;  // of a generator's difference from its category
constexpr double kWordProblemStep = 0.5;
constexpr double kSpread = 0.45;  // logits per z-score
constexpr double kCentre = -0.7;  // a pattern of average load: 67 % for a new player

// Passes draws on and adds up the information in their ranges.
class RangeNotingRandom final : public Random {
public:
    explicit RangeNotingRandom(uint32_t seed) : source_(seed) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        // A width of 8 adds 3 bits. A width of 1 would add none, and an empty range is left out
        // because its logarithm does not exist. The bounds are widened before subtracting, so
        // far-apart limits cannot overflow an int32_t.
        if (hi > lo) bits_ += std::log(static_cast<double>(hi) - static_cast<double>(lo)) / kLn2;
        return source_.Range(lo, hi);
    }
    double bits() const { return bits_; }

private:
    MersenneRandom source_;
    double bits_ = 0.0;
};

// The mean load of a generator over its samples; 0 when it never makes a
// question.
double Load(const CatalogueEntry& entry) {
    SilentLog log;
    double total = 0.0;
    int made = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        for (int attempt = 0; attempt < kTriesPerSample; ++attempt) {
            // The seed depends only on the generator, sample and attempt, so a rerun gives the
            // same load. Samples lie 31 apart, more than the four attempts, so no two tries of one
            // generator share a seed.
            const auto seed = static_cast<uint32_t>(entry.number * 7919 + sample * 31 + attempt);
            // A fresh source for each attempt keeps the bits of a question given up out of the
            // total.
            RangeNotingRandom random(seed);
            QuestionState state;
            const Preparation prepared =
                PrepareGeneratorQuestion(state, random, log, entry.generate, entry.number);
            if (prepared.gaveUp) continue;
            // Adding 1 keeps an answer of 0 at zero digits instead of minus infinity. An answer of
            // 99 or -99 counts as 2 digits and so adds 4 to the load.
            const double digits =
                std::log(std::fabs(static_cast<double>(state.answer)) + 1.0) / kLn10;
            total += random.bits() + kDigitWeight * digits;
            ++made;
            break;
        }
    }
    return made > 0 ? total / made : 0.0;
}

}  // namespace

std::vector<double> WorkOutDifficultyPriors() {
    const std::span<const CatalogueEntry> catalogue = Catalogue();
    // The vectors are indexed by generator number without a check, so catalogue numbers must lie
    // between 0 and the catalogue's size.
    std::vector<double> priors(catalogue.size() + 1, kUnknownDifficulty);
    std::vector<double> loads(priors.size(), 0.0);
    std::vector<char> built(priors.size(), 0);
    double sum = 0.0;
    double squares = 0.0;
    int count = 0;
    for (const CatalogueEntry& entry : catalogue) {
        if (entry.generate == nullptr) continue;
        const auto at = static_cast<size_t>(entry.number);
        loads[at] = Load(entry);
        built[at] = 1;
        sum += loads[at];
        squares += loads[at] * loads[at];
        ++count;
    }
    if (count == 0) return priors;
    const double mean = sum / count;
    // With equal loads the variance is zero, and rounding could even take it below. The floor of
    // 1e-9 keeps the square root and the later division finite.
    const double deviation = std::sqrt(std::max(squares / count - mean * mean, 1e-9));
    const auto z = [&](size_t at) { return (loads[at] - mean) / deviation; };
    for (const CatalogueEntry& entry : catalogue) {
        const auto at = static_cast<size_t>(entry.number);
        if (built[at] == 0) continue;
        double categorySum = 0.0;
        int categoryCount = 0;
        for (const CatalogueEntry& other : catalogue) {
            const auto there = static_cast<size_t>(other.number);
            if (built[there] == 0 || other.category != entry.category) continue;
            categorySum += z(there);
            ++categoryCount;
        }
        // The count is at least 1, since the inner loop also meets the entry itself.
        const double categoryZ = categorySum / categoryCount;
        const double ownZ = categoryZ + kOwnShare * (z(at) - categoryZ);
        const double step = entry.category == "Pattern" ? 0.0 : kWordProblemStep;
        // For a category mean of 1.0 and an own z-score of 2.0, ownZ is 1.5. That gives -0.7 +
        // 0.675 = -0.025 for a pattern and 0.475 for a word problem.
        priors[at] = kCentre + step + kSpread * ownZ;
    }
    return priors;
}

std::span<const double> DifficultyPriors() {
    return BuiltInDifficultyPriors();
}

double DifficultyPrior(int32_t generator) {
    const std::span<const double> priors = DifficultyPriors();
    if (generator < 0 || static_cast<size_t>(generator) >= priors.size()) return kUnknownDifficulty;
    return priors[static_cast<size_t>(generator)];
}

}  // namespace aptiquiz
