#pragma once
// Whether this build carries the learner screens: the main menu's Daily
// practice tile and the mastery map on Progress.
//
// The browser build does not yet. The learner model, the daily pick and the
// map add some 9.5 KB (Brotli) to the game's module, which the first visit
// downloads whole: 111 KB against its 100 KB. Until that code can load after
// the first screen, the tile and the map stay hidden there (their elements
// start hidden; only these controllers show them) and their actions do
// nothing, so the compiler leaves the code behind them out.

namespace aptiquiz {

#ifdef __EMSCRIPTEN__
inline constexpr bool kLearnerScreensBuilt = false;
#else
inline constexpr bool kLearnerScreensBuilt = true;
#endif

}  // namespace aptiquiz
