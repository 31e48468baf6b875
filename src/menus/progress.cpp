#include "menus/progress.h"

#include <algorithm>
#include <cmath>

#include "generators/catalogue.h"
#include "platform/checked_math.h"
#include "platform/number_text.h"
#include "stage/stage_plan.h"

namespace aptiquiz {

namespace {

constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

// Whole local days since the clock's epoch; floor division keeps days apart
// on both sides of it.
int64_t LocalDay(int64_t local) {
    int64_t day = local / kTicksPerDay;
    if (local % kTicksPerDay < 0) --day;
    return day;
}

// A category as the player reads it; other names (Mixed) as they are.
std::string ShownName(std::string_view category) {
    const Category* found = FindCategory(category);
    return std::string(found != nullptr ? found->shownName : category);
}

std::string FigureOrNone(const std::optional<std::string>& text) {
    return text.value_or(std::string(kNoFigure));
}

// The numbers of the stages that reached their end, sorted (oldest first).
// Every question a stage settles is a record, so a stage left before its
// end has fewer records than the stage has questions; the stages of the
// game ask kQuestionsPerStage (a paper more). A stage's records come one
// after another, so they are counted in runs, and the runs sorted and
// joined once at the end: no map or set per stage (far less browser code),
// and no insertion at the front of a vector per stage (newest first, every
// new stage number is the smallest yet).
std::vector<int32_t> FinishedStageNumbers(const RecordsView& newestFirst) {
    struct Run {
        int32_t stage;
        int32_t records;
    };
    std::vector<Run> runs;
    for (const QuestionRecord& record : newestFirst) {
        if (runs.empty() || runs.back().stage != record.stage) runs.push_back({record.stage, 0});
        ++runs.back().records;
    }
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.stage < b.stage; });
    std::vector<int32_t> numbers;
    for (size_t at = 0; at < runs.size();) {
        int32_t records = 0;
        const int32_t stage = runs[at].stage;
        for (; at < runs.size() && runs[at].stage == stage; ++at) records += runs[at].records;
        if (records >= kQuestionsPerStage) numbers.push_back(stage);
    }
    return numbers;
}

// The place of `stage` among stages sorted by number, or none; `hint` (the
// place found last) is tried first and moved to what is found.
std::optional<size_t> PlaceOfStage(const std::vector<StageSummary>& stages, int32_t stage,
                                   size_t& hint) {
    if (hint < stages.size() && stages[hint].stage == stage) return hint;
    const auto place = std::lower_bound(
        stages.begin(), stages.end(), stage,
        [](const StageSummary& summary, int32_t number) { return summary.stage < number; });
    if (place == stages.end() || place->stage != stage) return std::nullopt;
    hint = static_cast<size_t>(place - stages.begin());
    return hint;
}

}  // namespace

bool IsRightVerdict(HistoryVerdict verdict) {
    return verdict == HistoryVerdict::kRight || verdict == HistoryVerdict::kHint;
}

std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                     values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    const double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2.0;
}

std::vector<StageSummary> StageSummaries(const RecordsView& newestFirst) {
    const std::vector<int32_t> numbers = FinishedStageNumbers(newestFirst);
    std::vector<StageSummary> summaries(numbers.size());
    for (size_t index = 0; index < numbers.size(); ++index) summaries[index].stage = numbers[index];
    std::vector<char> mixed(numbers.size());  // records of more than one category
    size_t hint = 0;
    for (const QuestionRecord& record : newestFirst) {
        const std::optional<size_t> index = PlaceOfStage(summaries, record.stage, hint);
        if (!index) continue;  // left unfinished
        StageSummary& stage = summaries[*index];
        // Points come from a store: a sum that leaves 32 bits stops at the edge.
        stage.score = SaturatingAdd(stage.score, record.points);
        if (IsRightVerdict(record.verdict)) ++stage.right;
        if (record.category.empty() || record.category == stage.category) continue;
        if (stage.category.empty()) {
            stage.category = record.category;
        } else {
            mixed[*index] = 1;
        }
    }
    for (size_t index = 0; index < summaries.size(); ++index) {
        if (mixed[index] != 0) summaries[index].category = std::string(kMixedCategory);
    }
    return summaries;
}

std::vector<StageSummary> NewestStages(const std::vector<StageSummary>& stages,
                                       std::string_view category, size_t count) {
    const bool all = category.empty() || category == kAllCategories;
    std::vector<StageSummary> chosen;
    for (auto stage = stages.rbegin(); stage != stages.rend() && chosen.size() < count; ++stage) {
        if (all || stage->category == category) chosen.push_back(*stage);
    }
    std::reverse(chosen.begin(), chosen.end());
    return chosen;
}

std::vector<StageSummary> LastStages(const RecordsView& newestFirst, std::string_view category,
                                     size_t count) {
    return NewestStages(StageSummaries(newestFirst), category, count);
}

std::vector<CategoryProgress> CategoryFigures(const RecordsView& newestFirst) {
    return CategoryFigures(newestFirst, StageSummaries(newestFirst));
}

std::vector<CategoryProgress> CategoryFigures(const RecordsView& newestFirst,
                                              const std::vector<StageSummary>& stages) {
    std::vector<CategoryProgress> figures;
    for (const Category& category : Categories()) {
        CategoryProgress entry;
        entry.category = std::string(category.name);
        figures.push_back(std::move(entry));
    }
    std::vector<std::vector<double>> rightSeconds(figures.size());  // beside figures
    // Records of one stage share a category: the last one found is tried first.
    CategoryProgress* last = nullptr;
    const auto find = [&figures, &last](std::string_view name) -> CategoryProgress* {
        if (last != nullptr && last->category == name) return last;
        for (CategoryProgress& entry : figures) {
            if (entry.category == name) return last = &entry;
        }
        return nullptr;
    };
    for (const QuestionRecord& record : newestFirst) {
        CategoryProgress* entry = find(record.category);
        if (entry == nullptr) continue;
        ++entry->answered;
        if (!IsRightVerdict(record.verdict)) continue;
        ++entry->right;
        rightSeconds[static_cast<size_t>(entry - figures.data())].push_back(record.seconds);
    }
    for (size_t index = 0; index < figures.size(); ++index) {
        if (!rightSeconds[index].empty()) {
            figures[index].medianRightSeconds = Median(std::move(rightSeconds[index]));
        }
    }
    for (const StageSummary& stage : stages) {
        CategoryProgress* entry = find(stage.category);
        if (entry == nullptr) continue;
        entry->bestStage = std::max(entry->bestStage.value_or(stage.score), stage.score);
    }
    return figures;
}

int32_t DayStreak(const RecordsView& newestFirst, const LocalClock& clock) {
    return DayStreakOf(FinishedStageTimes(newestFirst, StageSummaries(newestFirst)), clock);
}

std::vector<int64_t> FinishedStageTimes(const RecordsView& newestFirst,
                                        const std::vector<StageSummary>& stages) {
    std::vector<int64_t> times;
    times.reserve(newestFirst.size());
    size_t hint = 0;
    for (const QuestionRecord& record : newestFirst) {
        if (PlaceOfStage(stages, record.stage, hint)) times.push_back(record.time);
    }
    return times;
}

int32_t DayStreakOf(const std::vector<int64_t>& finishedTimes, const LocalClock& clock) {
    const int64_t today = LocalDay(clock.NowLocal());
    // played[n]: a record on the day n days before today. A streak has at
    // most one day per record (and may start yesterday), so older days
    // cannot matter.
    const int64_t reach = static_cast<int64_t>(finishedTimes.size()) + 1;
    std::vector<char> played(static_cast<size_t>(reach) + 1);
    for (const int64_t time : finishedTimes) {
        const int64_t daysAgo = today - LocalDay(clock.UtcToLocal(time));
        if (daysAgo >= 0 && daysAgo <= reach) played[static_cast<size_t>(daysAgo)] = true;
    }
    size_t day = played[0] ? 0 : 1;
    int32_t streak = 0;
    while (day < played.size() && played[day]) {
        ++streak;
        ++day;
    }
    return streak;
}

std::string PercentText(int32_t part, int32_t whole) {
    if (whole <= 0) return std::string(kNoFigure);
    const double percent = 100.0 * static_cast<double>(part) / static_cast<double>(whole);
    return FixedText(percent, 0) + "%";
}

std::string SecondsText(double seconds) {
    return FixedText(seconds, 1);
}

std::vector<std::string> ProgressHeadings() {
    return {"Category", "Answered", "Accuracy", "Median seconds (right)", "Best stage"};
}

std::vector<std::string> ProgressRow(const CategoryProgress& figures) {
    std::optional<std::string> median;
    if (figures.medianRightSeconds) median = SecondsText(*figures.medianRightSeconds);
    std::optional<std::string> best;
    if (figures.bestStage) best = IntText(*figures.bestStage);
    return {ShownName(figures.category), IntText(figures.answered),
            PercentText(figures.right, figures.answered), FigureOrNone(median), FigureOrNone(best)};
}

std::vector<std::string> StageHeadings() {
    return {"Stage", "Category", "Score", "Right"};
}

std::vector<std::string> StageRow(const StageSummary& stage) {
    const std::string category =
        stage.category.empty() ? std::string(kNoFigure) : ShownName(stage.category);
    return {IntText(stage.stage), category, IntText(stage.score), IntText(stage.right)};
}

std::string ChartTitle(std::string_view category) {
    const std::string shown = category.empty() ? std::string(kAllCategories) : ShownName(category);
    return "Last " + IntText(static_cast<int32_t>(kChartStages)) + " stages: " + shown;
}

std::string StreakText(int32_t days) {
    return "Day streak: " + IntText(days);
}

}  // namespace aptiquiz
