#include "stats_command.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_error.h"
#include "history_command.h"
#include "learner_commands.h"
#include "learner_input.h"
#include "menus/progress.h"
#include "sqlite_history.h"
#include "system_clock.h"
#include "terminal_text.h"

namespace aptiquiz::cli {

namespace {

struct StatsOptions {
    std::string dataDir;
    std::string format = "text";
    bool mastery = false;
};

using Rows = std::vector<std::vector<std::string>>;

// Columns on screen: one per code point (the figures' dash is one).
size_t Width(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Columns padded to their widest cell, two spaces apart.
void WriteTable(const std::vector<std::string>& headings, const Rows& rows, std::ostream& out) {
    std::vector<size_t> widths;
    for (const std::string& heading : headings) widths.push_back(Width(heading));
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], Width(row[i]));
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (size_t i = 0; i < cells.size(); ++i) {
            text += cells[i];
            if (i + 1 < cells.size()) text += std::string(widths[i] - Width(cells[i]) + 2, ' ');
        }
        out << text << "\n";
    };
    line(headings);
    for (const auto& row : rows) line(row);
}

void WriteText(const std::vector<QuestionRecord>& records, const LocalClock& clock,
               std::ostream& out) {
    if (records.empty()) {
        out << "No questions recorded yet.\n";
        return;
    }
    Rows categories;
    for (const CategoryProgress& figures : CategoryFigures(records)) {
        std::vector<std::string> row = ProgressRow(figures);
        for (std::string& cell : row) cell = Printable(cell);
        categories.push_back(std::move(row));
    }
    WriteTable(ProgressHeadings(), categories, out);
    out << "\n" << ChartTitle(kAllCategories) << "\n";
    Rows stages;
    for (const StageSummary& stage : LastStages(records, kAllCategories)) {
        std::vector<std::string> row = StageRow(stage);
        for (std::string& cell : row) cell = Printable(cell);
        stages.push_back(std::move(row));
    }
    WriteTable(StageHeadings(), stages, out);
    out << "\n" << StreakText(DayStreak(records, clock)) << "\n";
}

nlohmann::json OrNull(const auto& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json StatsJson(const std::vector<QuestionRecord>& records, const LocalClock& clock) {
    nlohmann::json categories = nlohmann::json::array();
    for (const CategoryProgress& figures : CategoryFigures(records)) {
        std::optional<double> accuracy;
        if (figures.answered > 0) accuracy = double(figures.right) / double(figures.answered);
        categories.push_back({{"category", figures.category},
                              {"answered", figures.answered},
                              {"right", figures.right},
                              {"accuracy", OrNull(accuracy)},
                              {"medianRightSeconds", OrNull(figures.medianRightSeconds)},
                              {"bestStage", OrNull(figures.bestStage)}});
    }
    nlohmann::json stages = nlohmann::json::array();
    for (const StageSummary& stage : LastStages(records, kAllCategories)) {
        stages.push_back({{"stage", stage.stage},
                          {"category", stage.category},
                          {"score", stage.score},
                          {"right", stage.right}});
    }
    return {{"categories", categories},
            {"stages", stages},
            {"streak", DayStreak(records, clock)},
            {"recorded", records.size()}};
}

void Run(const StatsOptions& options) {
    if (options.mastery) {
        WriteMastery(ReadEveryRecord(options.dataDir), SystemClock(), options.format, std::cout);
        return;
    }
    const std::unique_ptr<SqliteHistory> history = OpenHistoryForReading(options.dataDir);
    // Only the columns the figures use: the texts are most of each row.
    std::vector<QuestionRecord> records;
    if (history && !history->ForEachNewest(
                       SqliteHistory::kCapacity, SqliteHistory::Fields::kFigures,
                       [&records](const QuestionRecord& record) { records.push_back(record); })) {
        throw CommandError(history->ReadFailure());
    }
    NoteUnreadable(history.get());
    const SystemClock clock;
    if (options.format == "json") {
        std::cout << StatsJson(records, clock)
                         .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                  << "\n";
    } else {
        WriteText(records, clock, std::cout);
    }
}

}  // namespace

void AddStatsCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<StatsOptions>();
    CLI::App* stats = app.add_subcommand(
        "stats", "Print the progress table: per category, the last 30 stages, the day streak");
    stats->add_option("--data-dir", options->dataDir,
                      "Read the history in this folder (default $XDG_DATA_HOME/aptiquiz)");
    stats->add_flag("--mastery", options->mastery,
                    "Per generator: attempts, accuracy, rating and predicted success");
    stats->add_option("--format", options->format, "text or json")
        ->check(CLI::IsMember({"text", "json"}));
    stats->callback([options, &exitCode] { exitCode = RunCommand([&] { Run(*options); }); });
}

}  // namespace aptiquiz::cli
