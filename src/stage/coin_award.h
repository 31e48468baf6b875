#pragma once
// The coins a correct answer earns for the time left on its countdown.

#include <cstdint>
#include <string>

namespace aptiquiz {

struct CoinAward {
    int32_t coins;
    std::string text;  // as the result panel shows it: "15", "10", "05", "03", "01", "00"
};

// Reads the whole time left, 60 x minutes + seconds, against the thresholds
// (52, 42, 32, 22, 12 seconds), so a faster answer never earns less: 1:00
// left earns 15 like 0:59 does, and so does a word problem with two minutes
// left. Negative parts (never produced by the countdown) earn nothing.
CoinAward CoinAwardFor(int32_t minutes, int32_t seconds);

}  // namespace aptiquiz
