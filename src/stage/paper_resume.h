#pragma once
// A mock paper in progress, kept in the settings store after every change
// and every second of its clock, so a reload resumes it: which paper (its
// blueprint, seed and the categories open when it began), when it began,
// the id its answers are recorded and its attempt kept under, and the
// stage's snapshot. Removed when the paper ends or is left.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/settings_store.h"

namespace aptiquiz {

inline constexpr const char* kPaperInProgressKey = "MockInProgress";

struct PaperInProgress {
    std::string blueprint;
    uint32_t seed = 0;
    uint32_t categories = 0;  // CategoryMask of the categories open at the start
    int64_t startedAt = 0;
    std::string snapshot;  // Stage::Snapshot
    int64_t attempt = 0;   // 0: none given out yet (no answer recorded)
};

void KeepPaperInProgress(SettingsStore& store, const PaperInProgress& paper);
std::optional<PaperInProgress> PaperInProgressOf(const SettingsStore& store);
void ForgetPaperInProgress(SettingsStore& store);

}  // namespace aptiquiz
