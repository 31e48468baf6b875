#include "menus/progress_screen.h"

#include <algorithm>

#include "generators/catalogue.h"
#include "menus/history_figures.h"
#include "menus/progress.h"
#include "platform/number_text.h"
#include "platform/screen_names.h"
#include "stage/blueprint.h"

namespace aptiquiz {

ProgressScreen::ProgressScreen(ScreenContext& context)
    : progressTable(context.layout.table("progressTable")),
      stageChart(context.layout.chart("stageChart")),
      stageTable(context.layout.table("stageTable")),
      chartTitle(context.layout.label("chartTitle")),
      chartPills(context.layout.table("chartPills")),
      chartEmpty(context.layout.element("chartEmpty")),
      streakText(context.layout.label("streakText")),
      progressEmpty(context.layout.element("progressEmpty")),
      mockAttemptsTable(context.layout.table("mockAttemptsTable")),
      mockAttemptsBox(context.layout.element("mockAttemptsBox")),
      services_(context.services),
      session_(context.session),
      sound_(context.services),
      chartCategory_(kAllCategories) {
    context.actions.AddWithText("ChartCategory",
                                [this](const std::string& category) { ShowChartOf(category); });
}

namespace {
// The player reads categories by their display names ("Ages"); the
// figures, the records and the command line keep the stored names.
std::vector<std::string> ShownByDisplayName(std::vector<std::string> row, size_t column) {
    if (column < row.size()) row[column] = std::string(DisplayNameOf(row[column]));
    return row;
}
}  // namespace

void ProgressScreen::Start() {
    const HistoryStore& history = services_.history;
    HistoryFigures& figures = FiguresOf(session_);
    stages_ = figures.Stages(history);
    progressEmpty.SetActive(history.Count() == 0);
    std::vector<std::vector<std::string>> rows;
    for (const CategoryProgress& category : figures.Categories(history)) {
        rows.push_back(ShownByDisplayName(ProgressRow(category), 0));
    }
    progressTable.SetRows(ProgressHeadings(), std::move(rows));
    streakText.SetText(StreakText(DayStreakOf(figures.FinishedTimes(history), services_.clock)));
    ShowChart();
    ShowMockAttempts();
}

void ProgressScreen::ShowMockAttempts() {
    const std::vector<AttemptRecord> attempts = session_.attempts->All();
    mockAttemptsBox.SetActive(!attempts.empty());
    std::vector<std::vector<std::string>> rows;
    for (auto attempt = attempts.rbegin(); attempt != attempts.rend(); ++attempt) {
        std::string sections;
        for (const int32_t marks : attempt->sectionMarks) {
            sections += (sections.empty() ? "" : " / ") + MarksText(marks);
        }
        rows.push_back({attempt->blueprint, PaddedInt(attempt->seed, 1),
                        MarksText(attempt->total) + " of " + MarksText(attempt->maxMarks),
                        sections});
    }
    mockAttemptsTable.SetRows({"Mock test", "Seed", "Marks", "Sections"}, std::move(rows));
}

void ProgressScreen::ShowChartOf(const std::string& category) {
    // Anything but "All" and a category's name leaves the chart as it is.
    const Category* found = FindCategory(category);
    if (category != kAllCategories && found == nullptr) return;
    sound_.ButtonClick();
    chartCategory_ = found != nullptr ? std::string(found->name) : category;
    ShowChart();
}

void ProgressScreen::ShowChart() {
    const std::vector<StageSummary> stages = NewestStages(stages_, chartCategory_);
    std::vector<ChartBar> bars;
    std::vector<std::vector<std::string>> rows;
    double top = kChartTop;
    for (const StageSummary& stage : stages) {
        bars.push_back({IntText(stage.stage), static_cast<double>(stage.score)});
        rows.push_back(ShownByDisplayName(StageRow(stage), 1));
        top = std::max(top, static_cast<double>(stage.score));
    }
    stageChart.SetBars(std::move(bars), top);
    stageTable.SetRows(StageHeadings(), std::move(rows));
    chartTitle.SetText(ChartTitle(DisplayNameOf(chartCategory_)));
    chartPills.SetRows({}, {{chartCategory_}});
    chartEmpty.SetActive(stages.empty());
}

}  // namespace aptiquiz
