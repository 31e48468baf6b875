#pragma once
#include <CLI/CLI.hpp>

namespace aptiquiz::cli {

// `aptiquiz sim [--seed N] [--data-dir DIR] FILE...`: plays scenario files
// headless. Exit 0 when every expectation holds, 1 on the first that does not,
// 2 on a malformed file.
void AddSimCommand(CLI::App& app, int& exitCode);

}  // namespace aptiquiz::cli
