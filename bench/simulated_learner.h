#pragma once
// A simulated learner for comparing study plans. It has a hidden skill per
// generator (an ability, plus an offset per category and per generator);
// each generator has a hidden difficulty near its built-in prior. Its chance
// of a right answer is 1 / (1 + e^-(skill - difficulty)), and its answers
// follow the same speed-and-accuracy law the learner model assumes: the
// score (2 * right - 1) * (1 - t / limit) is drawn with density
// proportional to e^(edge * score) on [-1, 1], which gives exactly that
// chance of a right answer and faster answers the surer it is.
//
// It learns a little from every attempt (its skill at that generator rises,
// and a fifth as much at the rest of the category), and more from the worked
// solution it reads after a mistake.

#include <cstdint>
#include <random>
#include <vector>

#include "platform/history.h"

namespace aptiquiz::sim {

struct LearningRates {
    double perAttempt = 0.05;
    double fromSolution = 0.10;  // added after a mistake
    double categoryShare = 0.2;  // of a generator's gain, to its category
};

// Draws shared by the whole run: each generator's hidden difficulty.
struct World {
    std::vector<double> difficulty;  // by generator number
    std::vector<int32_t> category;   // by generator number: index in the catalogue's categories
    int32_t categories = 0;
};
World MakeWorld(std::mt19937_64& random);

// A standard normal draw (Box-Muller on the engine's raw bits, the same
// with every standard library).
double Normal(std::mt19937_64& random);
double Uniform(std::mt19937_64& random);

class SimulatedLearner {
public:
    SimulatedLearner(const World& world, std::mt19937_64& random);

    double Edge(int32_t generator) const;
    double Success(int32_t generator) const;
    bool Mastered(int32_t generator) const;  // hidden success of 90 % or more

    // One question: a right or wrong answer and its seconds, and the
    // learning that follows.
    struct Answer {
        bool right = false;
        double seconds = 0.0;
    };
    Answer Attempt(int32_t generator, std::mt19937_64& random, const LearningRates& rates);

private:
    const World& world_;
    std::vector<double> skill_;  // by generator number
};

// The score drawn with density proportional to e^(edge * s) on [-1, 1].
double DrawScore(double edge, double uniform);

}  // namespace aptiquiz::sim
