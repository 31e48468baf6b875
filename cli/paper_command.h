#pragma once
// `aptiquiz paper --blueprint ID|FILE --seed S [--format markdown|json|html]`:
// a mock paper printed with every category open.

#include <CLI/CLI.hpp>

namespace aptiquiz::cli {

void AddPaperCommand(CLI::App& app, int& exitCode);

}  // namespace aptiquiz::cli
