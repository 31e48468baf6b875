#pragma once
// The Progress screen's controller: per category the questions answered,
// accuracy, median seconds to a right answer and best stage; a chart of the
// last 30 stages (all, or one category's) with its table equivalent; the day
// streak. Everything is read from the history once, when the screen opens.
//
// Actions:
//   (the way back is BackToMainMenu's)
//   ChartCategory TEXT     the chart's stages: "All" or a category name
//
// The chart's filter is drawn as chartPills, a table of one row and one cell:
// the argument of the pill pressed in ("All", "Age").

#include <string>
#include <vector>

#include "menus/progress.h"
#include "platform/history.h"
#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class ProgressScreen {
public:
    // Scores run from 0 to 100 (ten questions of 10 points).
    static constexpr double kChartTop = 100.0;

    explicit ProgressScreen(ScreenContext& context);
    void Start();

    void ShowChartOf(const std::string& category);

    Table& progressTable;
    Chart& stageChart;
    Table& stageTable;
    Label& chartTitle;
    Table& chartPills;
    // "No stages yet", in place of the chart of a filter with none.
    Element& chartEmpty;
    Label& streakText;
    Element& progressEmpty;
    // The mock papers finished, newest first, and their box (hidden with none).
    Table& mockAttemptsTable;
    Element& mockAttemptsBox;

private:
    void ShowChart();
    void ShowMockAttempts();

    Services& services_;
    Session& session_;
    SoundEffects sound_;
    std::vector<StageSummary> stages_;  // every finished stage, oldest first
    std::string chartCategory_;         // "All" or a category name
};

}  // namespace aptiquiz
