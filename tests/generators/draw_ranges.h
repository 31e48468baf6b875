#pragma once
// Records the range of every draw a generator asks for, in order, so a suite
// can check a generator's draw order and ranges, not only the values it was
// given.

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "generator_test_support.h"
#include "platform/headless/headless.h"
#include "platform/random.h"

namespace aptiquiz::gentest {

struct DrawRange {
    int32_t lo;
    int32_t hi;
    bool operator==(const DrawRange& other) const { return lo == other.lo && hi == other.hi; }
};

inline std::ostream& operator<<(std::ostream& out, const DrawRange& range) {
    return out << "[" << range.lo << ", " << range.hi << ")";
}

// Passes each draw on to the scripted values and notes its range.
class RangeRecorder final : public Random {
public:
    explicit RangeRecorder(std::vector<int32_t> values) : scripted_(std::move(values)) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        ranges_.push_back({lo, hi});
        return scripted_.Range(lo, hi);
    }
    const std::vector<DrawRange>& ranges() const { return ranges_; }

private:
    ScriptedRandom scripted_;
    std::vector<DrawRange> ranges_;
};

// The ranges `generator` asks for when given `draws`.
inline std::vector<DrawRange> RangesDrawn(GeneratorFn generator, std::vector<int32_t> draws) {
    RangeRecorder random(std::move(draws));
    headless::CapturingLog log;
    QuestionState q = ContractState();
    generator(q, random, log);
    return random.ranges();
}

}  // namespace aptiquiz::gentest
