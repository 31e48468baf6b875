#pragma once
// What outlives a screen besides the store: owned by the app for its whole
// life and reached through every screen's context, so no controller keeps
// state in statics.

#include <cstdint>
#include <string>
#include <vector>

namespace aptiquiz {

struct Session {
    // The running stage's score: reset when a category is chosen and when a
    // stage starts, read by the category screen to open one more category.
    int32_t stageScore = 0;
    // The keypad's answer text, which a submission checks: what its input
    // line shows.
    std::string answerText;
    // The running stage at a glance, for the result screen: right answers
    // and the coins the stage has paid (answers and replaced questions).
    int32_t stageRight = 0;
    int32_t stageCoins = 0;
    // How the next stage draws its generators. A category stage draws from
    // the stored range; a mixed stage picks a random open category for each
    // question; a focus stage ("Practise these") draws from focusGenerators.
    enum class StageKind { kCategory, kMixed, kFocus };
    StageKind stageKind = StageKind::kCategory;
    // Generator numbers with their weights, for a focus stage.
    struct WeightedGenerator {
        int32_t generator = 0;
        int32_t weight = 1;
    };
    std::vector<WeightedGenerator> focusGenerators;
};

}  // namespace aptiquiz
