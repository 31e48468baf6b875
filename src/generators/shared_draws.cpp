#include "generators/shared_draws.h"

#include <limits>
#include <numeric>

namespace aptiquiz {

int32_t EvenDraw(Random& random, int32_t hi) {
    const int32_t drawn = random.Range(2, hi);
    return drawn + drawn % 2;
}

std::optional<int32_t> CommonMultipleSearch(int32_t start, std::initializer_list<int32_t> counts) {
    // The integers that all counts divide are the multiples of their least
    // common multiple, so the first one the upward search meets is the
    // smallest multiple of it at or above `start`, if that is within the
    // bound. A common multiple beyond 2^40 is beyond any 32-bit bound; past
    // that it is only known to be large.
    constexpr int64_t kLarge = int64_t{1} << 40;
    int64_t product = 1;
    int64_t lcm = 1;
    for (int32_t count : counts) {
        if (count <= 0) return std::nullopt;
        product *= count;
        if (product > std::numeric_limits<int32_t>::max()) {
            product = std::numeric_limits<int32_t>::max();
        }
        const int64_t step = lcm / std::gcd(lcm, int64_t{count});
        lcm = step > kLarge / count ? kLarge : step * count;
    }
    // Rounded up toward +infinity: for a start at or below 0 this is at most 0.
    const int64_t quotient = start > 0 ? (start + lcm - 1) / lcm : -(-int64_t{start} / lcm);
    const int64_t first = quotient * lcm;
    if (first > product) return std::nullopt;
    return static_cast<int32_t>(first);
}

void BeginWordProblem(QuestionState& q) {
    q.number.clear();
    q.father_son = true;
    q.textIf.clear();
}

void GiveUp(QuestionState& q) {
    q.answer = 0;
    q.number.clear();
}

}  // namespace aptiquiz
