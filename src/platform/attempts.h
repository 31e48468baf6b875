#pragma once
// The mock papers a player has finished, kept apart from the question
// history: blueprint, seed, start time, the marks of each section and the
// total. A front end keeps them (IndexedDB, an SQLite table); the memory
// store serves tests and front ends without one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace aptiquiz {

class SettingsStore;

struct AttemptRecord {
    int64_t id = 0;         // given out as its paper began (ReserveAttemptId)
    std::string blueprint;  // the blueprint's id
    uint32_t seed = 0;
    int64_t startedAt = 0;              // UTC file time
    std::vector<int32_t> sectionMarks;  // hundredths, in section order
    int32_t total = 0;                  // hundredths
    int32_t maxMarks = 0;               // hundredths
    int32_t stage = 0;                  // the history's stage number of its answers
};

class AttemptStore {
public:
    virtual ~AttemptStore() = default;
    // Keeps the attempt and returns its id: the attempt's own (reserved by
    // ReserveAttemptId) when no kept attempt holds it, else the next free
    // one; 0 when it could not be kept.
    virtual int64_t Append(const AttemptRecord& attempt) = 0;
    // Every attempt, oldest first.
    virtual std::vector<AttemptRecord> All() const = 0;
};

// The settings key of the last attempt id given out.
inline constexpr const char* kLastAttemptIdKey = "MockAttemptLastId";

// An id for a paper: its answers are recorded under it as each section
// ends, and the attempt is kept under it when the paper is over. Above every
// kept attempt's and every id given out before (kept in `store`), so the
// answers of a paper that was left never share an id with a later attempt.
int64_t ReserveAttemptId(SettingsStore& store, const AttemptStore& attempts);

class MemoryAttempts final : public AttemptStore {
public:
    int64_t Append(const AttemptRecord& attempt) override;
    std::vector<AttemptRecord> All() const override { return attempts_; }
    // Attempts a front end read back from its own store at start.
    void Load(std::vector<AttemptRecord> attempts);

private:
    std::vector<AttemptRecord> attempts_;
};

// One attempt as one line of text, as earlier browser builds kept them (the
// native table reads its rows through it):
// "blueprint seed startedAt total maxMarks stage m1,m2,...".
std::string AttemptLine(const AttemptRecord& attempt);
// Nothing when the line is not one.
bool ParseAttemptLine(const std::string& line, AttemptRecord& attempt);

}  // namespace aptiquiz
