// Where a chart question's chart draws lie in its record. Apart from the
// generators, so that a stage can keep a chart without their code (the
// browser runs them in a module of their own).

#include "generators/data_interpretation.h"

namespace aptiquiz {

namespace {
// The topic, the number of rows, the kind, then a value for each of the most
// rows a chart can have (6).
constexpr int32_t kChartDraws = 3 + 6;
// The preparation's draws before the generator's: the size and six seeds.
constexpr size_t kPreparationDraws = 7;
}  // namespace

int32_t DataChartDrawCount() {
    return kChartDraws;
}

std::span<const int32_t> DataChartDraws(std::span<const int32_t> recorded) {
    if (recorded.size() < kPreparationDraws + kChartDraws) return {};
    return recorded.subspan(kPreparationDraws, kChartDraws);
}

}  // namespace aptiquiz
