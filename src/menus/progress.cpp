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
// game ask kQuestionsPerStage (a paper more). Counted in place beside the
// numbers: no map or set per stage, far less browser code.
std::vector<int32_t> FinishedStageNumbers(const std::vector<QuestionRecord>& newestFirst) {
    std::vector<int32_t> numbers;
    std::vector<int32_t> records;  // beside numbers
    for (const QuestionRecord& record : newestFirst) {
        const auto place = std::lower_bound(numbers.begin(), numbers.end(), record.stage);
        const auto index = place - numbers.begin();
        if (place == numbers.end() || *place != record.stage) {
            numbers.insert(place, record.stage);
            records.insert(records.begin() + index, 0);
        }
        ++records[static_cast<size_t>(index)];
    }
    size_t kept = 0;
    for (size_t index = 0; index < numbers.size(); ++index) {
        if (records[index] >= kQuestionsPerStage) numbers[kept++] = numbers[index];
    }
    numbers.resize(kept);
    return numbers;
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

std::vector<StageSummary> StageSummaries(const std::vector<QuestionRecord>& newestFirst) {
    const std::vector<int32_t> numbers = FinishedStageNumbers(newestFirst);
    std::vector<StageSummary> summaries(numbers.size());
    std::vector<char> mixed(numbers.size());  // records of more than one category
    for (const QuestionRecord& record : newestFirst) {
        const auto place = std::lower_bound(numbers.begin(), numbers.end(), record.stage);
        if (place == numbers.end() || *place != record.stage) continue;  // left unfinished
        const auto index = static_cast<size_t>(place - numbers.begin());
        StageSummary& stage = summaries[index];
        stage.stage = record.stage;
        // Points come from a store: a sum that leaves 32 bits stops at the edge.
        stage.score = SaturatingAdd(stage.score, record.points);
        if (IsRightVerdict(record.verdict)) ++stage.right;
        if (record.category.empty() || record.category == stage.category) continue;
        if (stage.category.empty()) {
            stage.category = record.category;
        } else {
            mixed[index] = 1;
        }
    }
    for (size_t index = 0; index < summaries.size(); ++index) {
        if (mixed[index] != 0) summaries[index].category = std::string(kMixedCategory);
    }
    return summaries;
}

std::vector<StageSummary> LastStages(const std::vector<QuestionRecord>& newestFirst,
                                     std::string_view category, size_t count) {
    const bool all = category.empty() || category == kAllCategories;
    std::vector<StageSummary> chosen;
    for (StageSummary& stage : StageSummaries(newestFirst)) {
        if (all || stage.category == category) chosen.push_back(std::move(stage));
    }
    if (chosen.size() > count) {
        chosen.erase(chosen.begin(), chosen.end() - static_cast<std::ptrdiff_t>(count));
    }
    return chosen;
}

std::vector<CategoryProgress> CategoryFigures(const std::vector<QuestionRecord>& newestFirst) {
    std::vector<CategoryProgress> figures;
    for (const Category& category : Categories()) {
        CategoryProgress entry;
        entry.category = std::string(category.name);
        figures.push_back(std::move(entry));
    }
    std::vector<std::vector<double>> rightSeconds(figures.size());  // beside figures
    const auto find = [&figures](std::string_view name) -> CategoryProgress* {
        for (CategoryProgress& entry : figures) {
            if (entry.category == name) return &entry;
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
    for (const StageSummary& stage : StageSummaries(newestFirst)) {
        CategoryProgress* entry = find(stage.category);
        if (entry == nullptr) continue;
        entry->bestStage = std::max(entry->bestStage.value_or(stage.score), stage.score);
    }
    return figures;
}

int32_t DayStreak(const std::vector<QuestionRecord>& newestFirst, const LocalClock& clock) {
    const int64_t today = LocalDay(clock.NowLocal());
    // played[n]: a record on the day n days before today. A streak has at
    // most one day per record (and may start yesterday), so older days
    // cannot matter.
    const int64_t reach = static_cast<int64_t>(newestFirst.size()) + 1;
    std::vector<char> played(static_cast<size_t>(reach) + 1);
    const std::vector<int32_t> finished = FinishedStageNumbers(newestFirst);
    for (const QuestionRecord& record : newestFirst) {
        if (!std::binary_search(finished.begin(), finished.end(), record.stage)) continue;
        const int64_t daysAgo = today - LocalDay(clock.UtcToLocal(record.time));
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
