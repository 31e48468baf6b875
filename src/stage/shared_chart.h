#pragma once
// Data interpretation questions come several to a chart, as on a paper:
// after a question on a chart, the next ones (up to kQuestionsPerChart in
// all) are handed that chart's draws, so they ask about the same chart.
// A stage and the command line's export share this rule.

#include <cstdint>
#include <span>
#include <vector>

namespace aptiquiz {

class SharedChart {
public:
    static constexpr int32_t kQuestionsPerChart = 5;

    // The chart draws the next question takes first; none: a chart of its own.
    const std::vector<int32_t>& Draws() const { return draws_; }

    // After a question was asked: its generator (`fromGenerator` false for
    // one made by no generator) and the draws recorded for it.
    void Asked(int32_t generator, bool fromGenerator, std::span<const int32_t> draws);

    // A new stage: its first chart question draws a chart of its own.
    void Clear();

private:
    std::vector<int32_t> draws_;
    int32_t questions_ = 0;
};

}  // namespace aptiquiz
