#pragma once
// `aptiquiz sim --soak STAGES`: a random player over every screen on the
// virtual clock (keys, submits, hints, video offers and their outcomes, pad
// strokes, back presses, clock jumps), checked after every move:
// - coins never fall below 0 and change only by the game's rules (CoinLedger);
// - a stage ends on the tenth move on from a result panel, never sooner;
// - nothing of the quiz screen (its log lines, its ticking) happens once it is gone;
// - the captured output stays bounded, and (outside sanitizer builds) the
//   process's memory stays flat from stage to stage.
// Memory and arithmetic faults are the sanitizer build's to find.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace aptiquiz::cli {

struct SoakReport {
    int64_t stages = 0;     // stages that reached the result screen
    int64_t questions = 0;  // questions answered on the quiz screen
    int64_t moves = 0;
    std::optional<std::string> failure;  // the first broken invariant
};

// Plays until `stages` stages have ended (or an invariant breaks), printing
// progress and a closing summary to `out`.
SoakReport RunSoak(int64_t stages, uint32_t seed, std::ostream& out);

}  // namespace aptiquiz::cli
