#pragma once
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "sqlite_history.h"

namespace aptiquiz::cli {

// `aptiquiz history [--data-dir DIR] [--format text|json|csv]`: the recorded
// questions, newest first.
void AddHistoryCommand(CLI::App& app, int& exitCode);

// The history in `dataDir` (empty: the default folder), opened read-only;
// nothing when no database is there yet (reading creates none). A database
// that cannot be read is a CommandError.
std::unique_ptr<SqliteHistory> OpenHistoryForReading(const std::string& dataDir);

// One line on stderr when the reads left out rows holding a value out of
// range.
void NoteUnreadable(const SqliteHistory* history);

}  // namespace aptiquiz::cli
