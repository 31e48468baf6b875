/*
 * Supplies integers in half-open ranges, either from a seeded Mersenne Twister or from a prepared
 * list. The list is read through next_, and once it runs out draws go to the fallback or are
 * answered with lo and an error.
 */
#include "platform/random.h"

namespace aptiquiz {

MersenneRandom::MersenneRandom(uint32_t seed) : engine_(seed) {}

int32_t MersenneRandom::Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    // Subtracted in 64 bits, as hi - lo can exceed int32_t.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    // Reject the low values that would make some residues more likely.
    const uint32_t threshold = static_cast<uint32_t>(-span) % span;
    uint32_t x = 0;
    // For a span of 3 the threshold is 1: dropping x = 0 leaves 4294967295 values, a multiple of
    // 3.
    do {
        x = static_cast<uint32_t>(engine_());
    } while (x < threshold);
    return static_cast<int32_t>(static_cast<int64_t>(lo) + x % span);
}

uint32_t EntropySeed() {
    std::random_device device;
    return device();
}

ScriptedRandom::ScriptedRandom(std::vector<int32_t> values, Random* fallback)
    : values_(std::move(values)), fallback_(fallback) {}

void ScriptedRandom::Queue(const std::vector<int32_t>& values) {
    // Drops the values already taken, so next_ can restart at 0.
    values_.erase(values_.begin(), values_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    values_.insert(values_.end(), values.begin(), values.end());
}

void ScriptedRandom::Fail(int32_t lo, int32_t hi, const std::string& what) {
    if (error_) return;
    error_ = "draw " + std::to_string(draws_) + " in [" + std::to_string(lo) + ", " +
             std::to_string(hi) + "): " + what;
}

int32_t ScriptedRandom::Range(int32_t lo, int32_t hi) {
    ++draws_;
    if (next_ >= values_.size()) {
        if (fallback_ != nullptr) return fallback_->Range(lo, hi);
        Fail(lo, hi, "no value left");
        return lo;
    }
    const int32_t value = values_[next_++];
    // An empty range accepts only lo, the answer Random::Range promises for it.
    const bool inRange = hi <= lo ? value == lo : (value >= lo && value < hi);
    if (!inRange) {
        Fail(lo, hi, "value " + std::to_string(value) + " out of range");
        return lo;
    }
    return value;
}

}  // namespace aptiquiz
