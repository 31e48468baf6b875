#pragma once
// What outlives a screen besides the store: owned by the app for its whole
// life and reached through every screen's context, so no controller keeps
// state in statics.

#include <cstdint>
#include <string>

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
};

}  // namespace aptiquiz
