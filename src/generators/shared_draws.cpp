#include "generators/shared_draws.h"

#include <limits>

namespace aptiquiz {

int32_t EvenDraw(Random& random, int32_t hi) {
    const int32_t drawn = random.Range(2, hi);
    return drawn + drawn % 2;
}

std::optional<int32_t> CommonMultipleSearch(int32_t start, std::initializer_list<int32_t> counts) {
    int64_t product = 1;
    for (int32_t count : counts) {
        if (count <= 0) return std::nullopt;
        product *= count;
        if (product > std::numeric_limits<int32_t>::max()) {
            product = std::numeric_limits<int32_t>::max();
        }
    }
    for (int64_t i = start; i <= product; ++i) {
        bool allDivide = true;
        for (int32_t count : counts) allDivide = allDivide && i % count == 0;
        if (allDivide) return static_cast<int32_t>(i);
    }
    return std::nullopt;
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
