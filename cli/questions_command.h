#pragma once

#include <CLI/CLI.hpp>

namespace aptiquiz::cli {

// `aptiquiz questions`: prepares questions as the quiz screen does and prints
// them with their answers and worked solutions.
void AddQuestionsCommand(CLI::App& app, int& exitCode);

}  // namespace aptiquiz::cli
