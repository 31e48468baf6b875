/*
 * Holds one chart's draws for the questions that follow it and counts the questions asked on it.
 */
#include "stage/shared_chart.h"

#include "generators/catalogue.h"
#include "generators/data_interpretation.h"

namespace aptiquiz {

void SharedChart::Asked(int32_t generator, bool fromGenerator, std::span<const int32_t> draws) {
    if (!fromGenerator || !DrawsChartFirst(generator)) {
        questions_ = 0;
    } else if (questions_++ == 0) {
        const std::span<const int32_t> chart = DataChartDraws(draws);
        draws_.assign(chart.begin(), chart.end());
    }
    // The fifth question brings the count to 5, so the sixth draws a new chart.
    if (questions_ == 0 || questions_ >= kQuestionsPerChart) Clear();
}

void SharedChart::Clear() {
    draws_.clear();
    questions_ = 0;
}

}  // namespace aptiquiz
