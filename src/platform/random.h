#pragma once
// Random integers in half-open ranges. Every draw of the game goes through
// Random::Range so that a question can be replayed draw for draw.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace aptiquiz {

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in [lo, hi); lo when the range is empty (hi <= lo).
    virtual int32_t Range(int32_t lo, int32_t hi) = 0;
};

// std::mt19937 mapped to [lo, hi) by our own rejection sampling, so one seed
// gives the same draws with libstdc++ and with libc++ (the browser build).
class MersenneRandom final : public Random {
public:
    explicit MersenneRandom(uint32_t seed);
    int32_t Range(int32_t lo, int32_t hi) override;

private:
    std::mt19937 engine_;
};

// A seed from the operating system's entropy source.
uint32_t EntropySeed();

// Replays given values in order, one per draw. A value outside its draw's
// range, or a draw with no value left, is recorded as the first error
// ("draw 9 in [1, 5): value 7 out of range") and answered with lo; when a
// fallback is given, draws with no value left come from it instead.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<int32_t> values = {}, Random* fallback = nullptr);
    int32_t Range(int32_t lo, int32_t hi) override;

    void Queue(const std::vector<int32_t>& values);
    void SetFallback(Random* fallback) { fallback_ = fallback; }
    const std::optional<std::string>& error() const { return error_; }
    // Draws answered so far (scripted or fallback).
    int draws() const { return draws_; }
    // Scripted values not yet taken.
    size_t remaining() const { return values_.size() - next_; }

private:
    void Fail(int32_t lo, int32_t hi, const std::string& what);

    std::vector<int32_t> values_;
    size_t next_ = 0;
    Random* fallback_ = nullptr;
    int draws_ = 0;
    std::optional<std::string> error_;
};

}  // namespace aptiquiz
