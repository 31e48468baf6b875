#pragma once
// The player's progress worked out from the history: pure functions over
// records newest first (as HistoryStore::NewestView gives them), shared by the
// Progress screen and the command line's `stats`.
//
// A right answer is one that scored: typed right or chosen right after
// buying the hint. A stage is every record carrying its stage number; its
// score is the sum of its records' points. A stage whose questions all came
// from one category belongs to that category; one drawn from several is
// "Mixed" and counts for no category's best stage. A stage left before its
// end (fewer records than the game's stage has questions) keeps its answers
// in the category figures but is no stage: not in the stage rows, the best
// stage or the day streak.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/history.h"

namespace aptiquiz {

inline constexpr size_t kChartStages = 30;
inline constexpr std::string_view kAllCategories = "All";
inline constexpr std::string_view kMixedCategory = "Mixed";
// What a figure with nothing to show reads.
inline constexpr std::string_view kNoFigure = "\u2014";

bool IsRightVerdict(HistoryVerdict verdict);

struct CategoryProgress {
    std::string category;
    int32_t answered = 0;
    int32_t right = 0;
    std::optional<double> medianRightSeconds;  // none without a right answer
    std::optional<int32_t> bestStage;          // none without a stage of its own
};

struct StageSummary {
    int32_t stage = 0;
    std::string category;  // the category, kMixedCategory, or empty (no generator)
    int32_t score = 0;
    int32_t right = 0;
    friend bool operator==(const StageSummary&, const StageSummary&) = default;
};

// The middle value, or the mean of the two middle values; none when empty.
std::optional<double> Median(std::vector<double> values);

// Every finished stage in the records, oldest first (by stage number).
std::vector<StageSummary> StageSummaries(const RecordsView& newestFirst);

// One entry per category of the catalogue, in its order, unplayed ones too.
// The second form takes the records' StageSummaries where the caller has
// them already: a screen works them out once for every figure it shows.
std::vector<CategoryProgress> CategoryFigures(const RecordsView& newestFirst);
std::vector<CategoryProgress> CategoryFigures(const RecordsView& newestFirst,
                                              const std::vector<StageSummary>& stages);

// The newest `count` stages, oldest first; only those of `category` unless
// it is empty or kAllCategories.
std::vector<StageSummary> LastStages(const RecordsView& newestFirst, std::string_view category,
                                     size_t count = kChartStages);
// The same, chosen from the records' StageSummaries.
std::vector<StageSummary> NewestStages(const std::vector<StageSummary>& stages,
                                       std::string_view category, size_t count = kChartStages);

// Consecutive local days, by `clock`, with at least one question settled in
// a finished stage, counted back from today, or from yesterday when nothing
// is settled yet today (a streak lasts until a whole day goes by without
// play); 0 when the newest day played is older than yesterday. Records dated
// after today (a clock set back) are left out.
int32_t DayStreak(const RecordsView& newestFirst, const LocalClock& clock);
// The times of the records in the records' finished stages, in their order;
// and the streak counted from such times alone.
std::vector<int64_t> FinishedStageTimes(const RecordsView& newestFirst,
                                        const std::vector<StageSummary>& stages);
int32_t DayStreakOf(const std::vector<int64_t>& finishedTimes, const LocalClock& clock);

// "75%" (rounded to the nearest whole percent), or kNoFigure when `whole` is 0.
std::string PercentText(int32_t part, int32_t whole);
// "6.5": one decimal.
std::string SecondsText(double seconds);

// The progress table as the screen and `stats` show it.
std::vector<std::string> ProgressHeadings();
std::vector<std::string> ProgressRow(const CategoryProgress& figures);
std::vector<std::string> StageHeadings();
std::vector<std::string> StageRow(const StageSummary& stage);
// "Last 30 stages: All", "Last 30 stages: Age".
std::string ChartTitle(std::string_view category);
// "Day streak: 3".
std::string StreakText(int32_t days);

}  // namespace aptiquiz
