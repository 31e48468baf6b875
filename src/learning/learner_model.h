#pragma once
// The learner model: an Elo-style estimate of the player's skill at every
// generator, recomputed from the history (oldest record first) whenever it
// is needed, so there is nothing stored to fall out of step with it.
//
// The player's skill at a generator is the sum of three ratings: one for the
// player overall, one for the generator's category and one for the generator
// itself, so a generator never met borrows what its category and the player
// have shown. Each generator has a difficulty, starting at its prior
// (difficulty_prior.h). The edge is skill minus difficulty, in logits; the
// chance of a right answer is 1 / (1 + e^-edge).
//
// Each settled question moves every rating by its step times (score -
// expected score) (response_score.h): the three skill ratings up, the
// difficulty down, the difficulty with the smallest step. A step shrinks
// as its rating gathers answers, step = first / (1 + shrink * answers), so
// the first answers move an estimate a lot and later ones refine it. The
// steps were chosen on bench/learner_sim's simulated learners, for the
// lowest log loss of the predictions.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/history.h"

namespace aptiquiz {

struct RatingStep {
    double first;   // the step of a rating with no answers yet
    double shrink;  // how fast it shrinks with every answer
};

inline constexpr RatingStep kOverallStep{0.15, 0.01};
inline constexpr RatingStep kCategoryStep{0.25, 0.05};
inline constexpr RatingStep kGeneratorStep{0.4, 0.05};
inline constexpr RatingStep kDifficultyStep{0.1, 0.05};

double StepAfter(RatingStep step, int32_t answers);

struct GeneratorSkill {
    int32_t attempts = 0;
    int32_t right = 0;        // scored: typed right, or chosen right after the hint
    double own = 0.0;         // the generator's own skill rating
    double difficulty = 0.0;  // its prior, moved by the player's answers
    int64_t lastSeen = 0;     // UTC file time of the newest record; 0: never
};

struct CategorySkill {
    std::string_view name;
    int32_t attempts = 0;
    double rating = 0.0;
};

class LearnerModel {
public:
    // Nothing answered: every rating 0, every difficulty at its prior.
    LearnerModel();

    // One settled question (records in the order they were settled).
    // Records of a generator the catalogue does not know are passed over.
    void Learn(const QuestionRecord& record);
    // The same update for an answer worth `score` (response_score.h).
    void Learn(int32_t generator, double score);

    bool Knows(int32_t generator) const;
    // Skill (overall + category + own) at a catalogue generator.
    double Skill(int32_t generator) const;
    double Difficulty(int32_t generator) const;
    double Edge(int32_t generator) const { return Skill(generator) - Difficulty(generator); }
    // The chance of a right answer; any number outside the catalogue reads
    // as an unknown generator of the player's overall skill.
    double PredictedSuccess(int32_t generator) const;

    // Indexed by generator number (entry 0 unused).
    const std::vector<GeneratorSkill>& generators() const { return generators_; }
    const GeneratorSkill& At(int32_t generator) const;
    const std::vector<CategorySkill>& categories() const { return categories_; }
    double overall() const { return overall_; }
    int32_t answered() const { return answered_; }

    // For tests and simulations: a generator's difficulty set outright.
    void SetDifficulty(int32_t generator, double difficulty);

private:
    double overall_ = 0.0;
    int32_t answered_ = 0;
    std::vector<CategorySkill> categories_;
    std::vector<GeneratorSkill> generators_;
    std::vector<int32_t> categoryOf_;  // by generator number: index in categories_
};

// The model after every record, given newest first (as HistoryStore::Newest
// gives them): worked from the oldest on.
LearnerModel BuildLearnerModel(const RecordsView& newestFirst);

}  // namespace aptiquiz
