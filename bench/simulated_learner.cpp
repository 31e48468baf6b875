/*
 * Draws a world of hidden difficulties, then a learner whose hidden skills are set against them.
 * The caller's engine feeds the draws, so their order decides what a seed produces. MakeWorld
 * comes first, because a learner keeps a reference to its World, which must outlive it. Attempt
 * turns the gap between skill and difficulty into a score, reads the answer and its time off that
 * score, and then raises the skills.
 */
#include "simulated_learner.h"

#include <cmath>

#include "generators/catalogue.h"
#include "learning/difficulty_prior.h"
#include "learning/response_score.h"

namespace aptiquiz::sim {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kAbilitySpread = 0.8;
constexpr double kCategorySpread = 0.5;
constexpr double kGeneratorSpread = 0.4;
constexpr double kDifficultyNoise = 0.5;          // hidden difficulty about the prior
constexpr double kMastered = 2.1972245773362196;  // ln 9: 90 %
}  // namespace

double Uniform(std::mt19937_64& random) {
    // 53 random bits in (0, 1).
    return (static_cast<double>(random() >> 11) + 0.5) / 9007199254740992.0;
}

double Normal(std::mt19937_64& random) {
    // Two statements fix the order of the draws; within one expression the compiler could pick
    // either. Uniform adds half a step, so u is above 0 and its logarithm finite.
    const double u = Uniform(random);
    const double v = Uniform(random);
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * kPi * v);
}

World MakeWorld(std::mt19937_64& random) {
    World world;
    const auto catalogue = Catalogue();
    // Generator numbers index directly and start at 1, so slot 0 stays unused.
    world.difficulty.assign(catalogue.size() + 1, 0.0);
    world.category.assign(catalogue.size() + 1, 0);
    std::vector<std::string_view> names;
    for (const CatalogueEntry& entry : catalogue) {
        const auto at = static_cast<size_t>(entry.number);
        world.difficulty[at] = DifficultyPrior(entry.number) + kDifficultyNoise * Normal(random);
        int32_t index = 0;
        while (index < static_cast<int32_t>(names.size()) &&
               names[static_cast<size_t>(index)] != entry.category) {
            ++index;
        }
        if (index == static_cast<int32_t>(names.size())) names.push_back(entry.category);
        world.category[at] = index;
    }
    world.categories = static_cast<int32_t>(names.size());
    return world;
}

SimulatedLearner::SimulatedLearner(const World& world, std::mt19937_64& random) : world_(world) {
    const double ability = kAbilitySpread * Normal(random);
    std::vector<double> categories(static_cast<size_t>(world.categories));
    for (double& offset : categories) offset = kCategorySpread * Normal(random);
    skill_.assign(world.difficulty.size(), 0.0);
    for (size_t at = 1; at < skill_.size(); ++at) {
        skill_[at] = ability + categories[static_cast<size_t>(world.category[at])] +
                     kGeneratorSpread * Normal(random);
    }
}

double SimulatedLearner::Edge(int32_t generator) const {
    const auto at = static_cast<size_t>(generator);
    return skill_[at] - world_.difficulty[at];
}

double SimulatedLearner::Success(int32_t generator) const {
    return SuccessChance(Edge(generator));
}

bool SimulatedLearner::Mastered(int32_t generator) const {
    return Edge(generator) >= kMastered;
}

// For edge 2 and uniform 0.5 the logarithm is of 0.5 + 0.5 * e^-4, about 0.509, and the score 1 -
// 0.675 / 2, about 0.66. Near edge 0 the formula would divide by zero; the density is flat there.
double DrawScore(double edge, double uniform) {
    if (std::fabs(edge) < 1e-9) return 2.0 * uniform - 1.0;
    // Mirrored: a negative edge draws the positive one's score, negated.
    if (edge < 0.0) return -DrawScore(-edge, 1.0 - uniform);
    // The inverse of F(s) = (e^(d s) - e^-d) / (e^d - e^-d), written so a
    // large edge keeps its digits.
    return 1.0 + std::log(uniform + (1.0 - uniform) * std::exp(-2.0 * edge)) / edge;
}

SimulatedLearner::Answer SimulatedLearner::Attempt(int32_t generator, std::mt19937_64& random,
                                                   const LearningRates& rates) {
    const double score = DrawScore(Edge(generator), Uniform(random));
    Answer answer;
    answer.right = score > 0.0;
    answer.seconds = (1.0 - std::fabs(score)) * TimeLimitSeconds(generator);
    const double gain = rates.perAttempt + (answer.right ? 0.0 : rates.fromSolution);
    const auto at = static_cast<size_t>(generator);
    // The loop below reaches this generator too, so its two parts add up to the whole gain. By
    // default a mistake gains 0.15: 0.12 here and 0.03 below, where the rest of the category also
    // gets 0.03.
    skill_[at] += gain * (1.0 - rates.categoryShare);
    const int32_t category = world_.category[at];
    for (size_t other = 1; other < skill_.size(); ++other) {
        if (world_.category[other] == category) skill_[other] += gain * rates.categoryShare;
    }
    return answer;
}

}  // namespace aptiquiz::sim
