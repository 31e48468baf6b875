#include "learning/response_score.h"

#include <algorithm>
#include <cmath>

#include "generators/catalogue.h"

namespace aptiquiz {

namespace {
constexpr int32_t kPatternSeconds = 60;
constexpr int32_t kWordProblemSeconds = 120;
// Below this edge the series d/3 - d^3/45 is exact to double precision.
constexpr double kSeriesEdge = 1e-3;
}  // namespace

int32_t TimeLimitSeconds(int32_t generator) {
    const CatalogueEntry* entry = FindGenerator(generator);
    return entry != nullptr && entry->category == "Pattern" ? kPatternSeconds : kWordProblemSeconds;
}

double ResponseScore(bool right, double seconds, double limit) {
    if (!(limit > 0.0)) return 0.0;
    const double used = std::clamp(seconds, 0.0, limit) / limit;
    // A NaN time (a broken record) counts as the whole limit.
    const double left = std::isnan(used) ? 0.0 : 1.0 - used;
    return right ? left : -left;
}

double ResponseScore(const QuestionRecord& record) {
    switch (record.verdict) {
        case HistoryVerdict::kTimeout:
        case HistoryVerdict::kHint:
            return 0.0;
        case HistoryVerdict::kRight:
            if (record.hintUsed || record.solutionUsed) return 0.0;
            return ResponseScore(true, record.seconds, TimeLimitSeconds(record.generator));
        case HistoryVerdict::kWrong:
            break;
    }
    return ResponseScore(false, record.seconds, TimeLimitSeconds(record.generator));
}

double ExpectedScore(double edge) {
    if (std::fabs(edge) < kSeriesEdge) return edge / 3.0 - edge * edge * edge / 45.0;
    // Past |d| = 20, coth(d) is 1 to double precision.
    if (edge > 20.0) return 1.0 - 1.0 / edge;
    if (edge < -20.0) return -1.0 - 1.0 / edge;
    // coth(d) = (1 + e^-2d) / (1 - e^-2d): written with exp alone, which
    // the browser build has already.
    const double e = std::exp(-2.0 * edge);
    return (1.0 + e) / (1.0 - e) - 1.0 / edge;
}

double SuccessChance(double edge) {
    return 1.0 / (1.0 + std::exp(-edge));
}

}  // namespace aptiquiz
