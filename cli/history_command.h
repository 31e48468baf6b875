#pragma once
#include <CLI/CLI.hpp>

namespace aptiquiz::cli {

// `aptiquiz history [--data-dir DIR] [--format text|json|csv]`: the recorded
// questions, newest first.
void AddHistoryCommand(CLI::App& app, int& exitCode);

}  // namespace aptiquiz::cli
