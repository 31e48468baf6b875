#pragma once
// Passes every draw on to another Random and keeps the values drawn, so the
// draws that made a question can be stored and replayed.

#include <cstdint>
#include <vector>

#include "platform/random.h"

namespace aptiquiz {

class RecordingRandom final : public Random {
public:
    explicit RecordingRandom(Random& source) : source_(source) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        const int32_t value = source_.Range(lo, hi);
        values_.push_back(value);
        return value;
    }
    const std::vector<int32_t>& values() const { return values_; }

private:
    Random& source_;
    std::vector<int32_t> values_;
};

}  // namespace aptiquiz
