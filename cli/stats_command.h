#pragma once
#include <CLI/CLI.hpp>

namespace aptiquiz::cli {

// `aptiquiz stats [--data-dir DIR] [--format text|json]`: the progress table
// of the recorded history (per category answered, accuracy, median seconds
// to a right answer, best stage), the last 30 stages and the day streak by
// this machine's local clock. With --mastery, the learner model's figures
// per generator instead (learner_commands.h).
void AddStatsCommand(CLI::App& app, int& exitCode);

}  // namespace aptiquiz::cli
