/*
 * Keeps the list of attempts in memory and passes each new one to the shell as packed text. Load
 * reads such records back and merges them with what is already held, while Append settles an id
 * before packing. PackAttempt and UnpackAttempt share one field order, so a change to either must
 * be made in both.
 */
#include "web_attempts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "packed_text.h"
#include "platform/number_text.h"
#include "web_services.h"

namespace aptiquiz::web {

namespace {

// Must equal the number of texts PackAttempt lists.
constexpr size_t kFieldCount = 8;
// startedAt counts ticks of 100 nanoseconds.
constexpr int64_t kTicksPerMillisecond = 10'000;

bool Holds(const std::vector<AttemptRecord>& attempts, int64_t id) {
    return std::any_of(attempts.begin(), attempts.end(),
                       [id](const AttemptRecord& attempt) { return attempt.id == id; });
}

}  // namespace

// The start time leaves as whole milliseconds since the Unix epoch, so a smaller remainder is
// lost: 12,345 ticks past it come back as 10,000. Marks 3, 0, 5 become "3,0,5", and no marks an
// empty last field.
std::string PackAttempt(const AttemptRecord& attempt) {
    std::string marks;
    for (const int32_t value : attempt.sectionMarks) {
        if (!marks.empty()) marks += ',';
        marks += IntText(value);
    }
    std::string out;
    AppendPackedFields(
        out, {PaddedInt(attempt.id, 1), attempt.blueprint, PaddedInt(attempt.seed, 1),
              PaddedInt((attempt.startedAt - kUnixEpochFileTime) / kTicksPerMillisecond, 1),
              IntText(attempt.total), IntText(attempt.maxMarks), IntText(attempt.stage), marks});
    return out;
}

// Fills attempt only on success; a refused record leaves it as it was.
bool UnpackAttempt(std::string_view packed, AttemptRecord& attempt) {
    std::array<std::string_view, kFieldCount> fields;
    for (size_t i = 0; i < kFieldCount; ++i) {
        const size_t end = packed.find(kFieldSeparator);
        // A separator must follow every field but the last, so a record with too few or too many
        // fields is refused.
        if ((end == std::string_view::npos) != (i + 1 == kFieldCount)) return false;
        fields[i] = packed.substr(0, end);
        if (end != std::string_view::npos) packed.remove_prefix(end + 1);
    }
    const auto id = ParseInt64(fields[0]);
    const auto seed = ParseInt64(fields[2]);
    const auto millis = ParseInt64(fields[3]);
    const auto total = ParseInt(fields[4]);
    const auto maxMarks = ParseInt(fields[5]);
    const auto stage = ParseInt(fields[6]);
    // The latest time that can be turned back into ticks without overflowing int64_t.
    constexpr int64_t kLatestMillis = (INT64_MAX - kUnixEpochFileTime) / kTicksPerMillisecond;
    // The tests for missing numbers come first, so the dereferences after them are reached only
    // with values present. The seed's range makes the later cast to 32 bits lossless.
    if (!id || !seed || !millis || !total || !maxMarks || !stage || *id < 1 || fields[1].empty() ||
        *seed < 0 || *seed > UINT32_MAX || *millis < 0 || *millis > kLatestMillis) {
        return false;
    }
    AttemptRecord read;
    for (std::string_view marks = fields[7]; !marks.empty();) {
        const size_t comma = std::min(marks.find(','), marks.size());
        const std::optional<int32_t> value = ParseInt(marks.substr(0, comma));
        if (!value) return false;
        read.sectionMarks.push_back(*value);
        // The last mark has no comma after it, and removing more than the view holds is undefined,
        // hence the limit.
        marks.remove_prefix(std::min(comma + 1, marks.size()));
    }
    read.id = *id;
    read.blueprint.assign(fields[1]);
    read.seed = static_cast<uint32_t>(*seed);
    read.startedAt = kUnixEpochFileTime + *millis * kTicksPerMillisecond;
    read.total = *total;
    read.maxMarks = *maxMarks;
    read.stage = *stage;
    attempt = std::move(read);
    return true;
}

// Returns how many records could not be read; they are skipped and the rest still load. An empty
// record between two separators counts as unreadable.
size_t WebAttempts::Load(std::string_view packed) {
    size_t unreadable = 0;
    std::vector<AttemptRecord> loaded;
    while (!packed.empty()) {
        const size_t end = std::min(packed.find(kRecordSeparator), packed.size());
        AttemptRecord attempt;
        if (UnpackAttempt(packed.substr(0, end), attempt)) {
            loaded.push_back(std::move(attempt));
        } else {
            ++unreadable;
        }
        packed.remove_prefix(std::min(end + 1, packed.size()));
    }
    // Attempts appended before the load are kept after the loaded ones, unless a loaded one has
    // the same id, which then wins.
    for (AttemptRecord& mine : attempts_) {
        if (!Holds(loaded, mine.id)) loaded.push_back(std::move(mine));
    }
    attempts_ = std::move(loaded);
    return unreadable;
}

int64_t WebAttempts::Append(const AttemptRecord& attempt) {
    AttemptRecord kept = attempt;
    // A missing or taken id is replaced by the highest plus one: 2 and 5 held give 6, an empty
    // list gives 1. Callers must therefore use the returned id.
    if (kept.id <= 0 || Holds(attempts_, kept.id)) {
        int64_t last = 0;
        for (const AttemptRecord& other : attempts_) last = std::max(last, other.id);
        kept.id = last + 1;
    }
    // The shell keeps it under this id unless another tab took it meanwhile.
    Shell().call<void>("attemptAppend", PackAttempt(kept));
    attempts_.push_back(std::move(kept));
    return attempts_.back().id;
}

}  // namespace aptiquiz::web
