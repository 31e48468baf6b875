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
    // The keypad's answer text, which a submission checks.
    std::string answerText;
};

}  // namespace aptiquiz
