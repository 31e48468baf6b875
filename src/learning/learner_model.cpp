/*
 * Keeps a running estimate of the player's skill and moves it with each answer. The constructor
 * lays out the ratings from the catalogue and its priors, BuildLearnerModel replays the history
 * through Learn, and the readers combine the ratings on demand. Per-generator data sits in vectors
 * indexed by generator number, and categoryOf_ leads from there to the shared category rating.
 * Because the steps shrink with the answer counts, the order in which records are fed in affects
 * the result.
 */
#include "learning/learner_model.h"

#include "generators/catalogue.h"
#include "learning/difficulty_prior.h"
#include "learning/response_score.h"

namespace aptiquiz {

namespace {
// Decides only what adds to the `right` count; how far the ratings move comes from ResponseScore.
bool Scored(HistoryVerdict verdict) {
    return verdict == HistoryVerdict::kRight || verdict == HistoryVerdict::kHint;
}
}  // namespace

// With kGeneratorStep the step is 0.4 at first, 0.2 after 20 answers and 0.1 after 60.
double StepAfter(RatingStep step, int32_t answers) {
    return step.first / (1.0 + step.shrink * static_cast<double>(answers));
}

LearnerModel::LearnerModel() {
    const std::span<const CatalogueEntry> catalogue = Catalogue();
    generators_.resize(catalogue.size() + 1);
    // A number that no entry carries keeps -1. Skill and Learn use the index unchecked, so the
    // catalogue has to number its entries from 1 without gaps.
    categoryOf_.assign(catalogue.size() + 1, -1);
    for (const CatalogueEntry& entry : catalogue) {
        const auto at = static_cast<size_t>(entry.number);
        generators_[at].difficulty = DifficultyPrior(entry.number);
        int32_t index = 0;
        while (index < static_cast<int32_t>(categories_.size()) &&
               categories_[static_cast<size_t>(index)].name != entry.category) {
            ++index;
        }
        if (index == static_cast<int32_t>(categories_.size())) {
            categories_.push_back({entry.category, 0, 0.0});
        }
        categoryOf_[at] = index;
    }
}

bool LearnerModel::Knows(int32_t generator) const {
    return generator > 0 && static_cast<size_t>(generator) < generators_.size();
}

const GeneratorSkill& LearnerModel::At(int32_t generator) const {
    // Being static, this blank record can be returned by reference; an unknown generator reads as
    // never attempted and never seen.
    static const GeneratorSkill kNone;
    return Knows(generator) ? generators_[static_cast<size_t>(generator)] : kNone;
}

double LearnerModel::Skill(int32_t generator) const {
    if (!Knows(generator)) return overall_;
    const auto at = static_cast<size_t>(generator);
    return overall_ + categories_[static_cast<size_t>(categoryOf_[at])].rating +
           generators_[at].own;
}

double LearnerModel::Difficulty(int32_t generator) const {
    return Knows(generator) ? generators_[static_cast<size_t>(generator)].difficulty
                            : kUnknownDifficulty;
}

double LearnerModel::PredictedSuccess(int32_t generator) const {
    return SuccessChance(Edge(generator));
}

void LearnerModel::SetDifficulty(int32_t generator, double difficulty) {
    if (Knows(generator)) generators_[static_cast<size_t>(generator)].difficulty = difficulty;
}

void LearnerModel::Learn(int32_t generator, double score) {
    if (!Knows(generator)) return;
    // Worked out once, before anything moves, so all four updates answer the same prediction. On a
    // fresh model a surprise of 0.5 adds 0.075, 0.125 and 0.2 to the skills and takes 0.05 off the
    // difficulty, raising the edge by 0.45.
    const double surprise = score - ExpectedScore(Edge(generator));
    GeneratorSkill& own = generators_[static_cast<size_t>(generator)];
    CategorySkill& category =
        categories_[static_cast<size_t>(categoryOf_[static_cast<size_t>(generator)])];
    overall_ += StepAfter(kOverallStep, answered_) * surprise;
    category.rating += StepAfter(kCategoryStep, category.attempts) * surprise;
    own.own += StepAfter(kGeneratorStep, own.attempts) * surprise;
    own.difficulty -= StepAfter(kDifficultyStep, own.attempts) * surprise;
    // The counts go up last, because the steps above must use the number of earlier answers.
    ++answered_;
    ++category.attempts;
    ++own.attempts;
}

void LearnerModel::Learn(const QuestionRecord& record) {
    if (!Knows(record.generator)) return;
    Learn(record.generator, ResponseScore(record));
    GeneratorSkill& own = generators_[static_cast<size_t>(record.generator)];
    if (Scored(record.verdict)) ++own.right;
    // Keeps the latest time even if records come out of time order.
    if (record.time > own.lastSeen) own.lastSeen = record.time;
}

LearnerModel BuildLearnerModel(const RecordsView& newestFirst) {
    LearnerModel model;
    // Oldest first: each answer moves the figures as it did when it was given.
    for (size_t at = newestFirst.size(); at-- > 0;) model.Learn(newestFirst[at]);
    return model;
}

}  // namespace aptiquiz
