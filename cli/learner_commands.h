#pragma once
#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/history.h"
#include "platform/settings_store.h"

namespace aptiquiz::cli {

// `stats --mastery`: per generator of the catalogue its attempts, accuracy,
// rating, difficulty, predicted success, mastery band and when it was last
// seen, from the learner model over the records (newest first).
void WriteMastery(const std::vector<QuestionRecord>& records, const LocalClock& clock,
                  const std::string& format, std::ostream& out);

// `aptiquiz practice --plan [--data-dir DIR] [--format text|json]`: the next
// daily practice's generators, in order, with why each was picked.
void AddPracticeCommand(CLI::App& app, int& exitCode);

// The plan as `practice --plan` prints it.
void WritePracticePlan(const std::vector<QuestionRecord>& records, const SettingsStore& store,
                       const LocalClock& clock, const std::string& format, std::ostream& out);

}  // namespace aptiquiz::cli
