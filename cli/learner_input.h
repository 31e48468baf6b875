#pragma once
// What the learner commands (stats --mastery, practice --plan) read: every
// recorded question and the stored settings, both opened read-only.

#include <memory>
#include <string>
#include <vector>

#include "platform/history.h"
#include "platform/settings_store.h"

namespace aptiquiz::cli {

// Every record in `dataDir` (empty: the default folder), newest first;
// none when no database is there yet. A history that cannot be read is a
// CommandError; rows out of range are left out and noted on stderr.
std::vector<QuestionRecord> ReadEveryRecord(const std::string& dataDir);

// A copy of the stored settings (empty when there are none yet), read
// without changing the database. One that cannot be read is a CommandError.
std::unique_ptr<SettingsStore> ReadStoredSettings(const std::string& dataDir);

}  // namespace aptiquiz::cli
