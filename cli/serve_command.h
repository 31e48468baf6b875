#pragma once

#include <CLI/CLI.hpp>

namespace aptiquiz::cli {

// `aptiquiz serve`: serves the web app's files from one folder.
void AddServeCommand(CLI::App& app, int& exitCode);

}  // namespace aptiquiz::cli
