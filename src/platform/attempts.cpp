#include "platform/attempts.h"

#include <algorithm>
#include <utility>

#include "platform/number_text.h"
#include "platform/settings_store.h"

namespace aptiquiz {

namespace {

int64_t LastId(const std::vector<AttemptRecord>& attempts) {
    int64_t last = 0;
    for (const AttemptRecord& attempt : attempts) last = std::max(last, attempt.id);
    return last;
}

}  // namespace

int64_t ReserveAttemptId(SettingsStore& store, const AttemptStore& attempts) {
    // Counted up as a change to the stored value: two tabs starting papers
    // at once take two ids.
    constexpr IntBounds kIds{0, 0, INT32_MAX};
    const int32_t given = store.AddInt(kLastAttemptIdKey, 1, kIds);
    const int64_t kept = LastId(attempts.All());
    if (given > kept) return given;
    // Attempts kept before ids were given out (or by another build).
    const auto behind = static_cast<int32_t>(std::min<int64_t>(kept - given + 1, INT32_MAX));
    return store.AddInt(kLastAttemptIdKey, behind, kIds);
}

int64_t MemoryAttempts::Append(const AttemptRecord& attempt) {
    AttemptRecord kept = attempt;
    bool taken = false;
    for (const AttemptRecord& other : attempts_) taken = taken || other.id == kept.id;
    if (kept.id <= 0 || taken) kept.id = LastId(attempts_) + 1;
    attempts_.push_back(std::move(kept));
    return attempts_.back().id;
}

void MemoryAttempts::Load(std::vector<AttemptRecord> attempts) {
    attempts_ = std::move(attempts);
}

std::string AttemptLine(const AttemptRecord& attempt) {
    std::string marks;
    for (const int32_t value : attempt.sectionMarks) {
        if (!marks.empty()) marks += ",";
        marks += IntText(value);
    }
    return attempt.blueprint + " " + std::to_string(attempt.seed) + " " +
           std::to_string(attempt.startedAt) + " " + IntText(attempt.total) + " " +
           IntText(attempt.maxMarks) + " " + IntText(attempt.stage) + " " +
           (marks.empty() ? "-" : marks);
}

bool ParseAttemptLine(const std::string& line, AttemptRecord& attempt) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    if (words.size() != 7 || words[0].empty()) return false;
    const auto seed = ParseInt64(words[1]);
    const auto startedAt = ParseInt64(words[2]);
    const auto total = ParseInt(words[3]);
    const auto maxMarks = ParseInt(words[4]);
    const auto stage = ParseInt(words[5]);
    if (!seed || *seed < 0 || *seed > UINT32_MAX || !startedAt || !total || !maxMarks || !stage) {
        return false;
    }
    AttemptRecord parsed;
    parsed.blueprint = words[0];
    parsed.seed = static_cast<uint32_t>(*seed);
    parsed.startedAt = *startedAt;
    parsed.total = *total;
    parsed.maxMarks = *maxMarks;
    parsed.stage = *stage;
    if (words[6] != "-") {
        size_t at = 0;
        const std::string& marks = words[6];
        while (at <= marks.size()) {
            const size_t comma = std::min(marks.find(',', at), marks.size());
            const auto value = ParseInt(marks.substr(at, comma - at));
            if (!value) return false;
            parsed.sectionMarks.push_back(*value);
            at = comma + 1;
        }
    }
    parsed.id = attempt.id;
    attempt = std::move(parsed);
    return true;
}

}  // namespace aptiquiz
