#pragma once
// The record of every settled question, kept so that any question can be
// shown again draw for draw and the player's progress can be worked out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aptiquiz {

enum class HistoryVerdict { kRight, kWrong, kTimeout, kHint };

// "right", "wrong", "timeout", "hint".
std::string_view HistoryVerdictName(HistoryVerdict verdict);
std::optional<HistoryVerdict> ParseHistoryVerdict(std::string_view name);

struct QuestionRecord {
    int64_t id = 0;    // given by the store: later records have larger ids
    int64_t time = 0;  // UTC file time of the verdict
    std::string category;
    int32_t generator = 0;
    // Every draw that made the question from the size draw on, the generator
    // number's draw left out: replayed through that generator they give the
    // same question again.
    std::vector<int32_t> draws;
    std::string question;  // opening line, body and closing line, as shown
    std::string answer;    // the right answer
    std::string given;     // the answer text submitted
    HistoryVerdict verdict = HistoryVerdict::kWrong;
    double seconds = 0.0;  // from the question's start to its verdict
    bool hintUsed = false;
    bool solutionUsed = false;  // opened before the verdict
    int32_t stage = 0;          // 1 for the first stage recorded, and so on
    // What the question added to its stage's score (10 for a right answer,
    // typed or chosen, 0 otherwise): a stage's score is the sum of these.
    int32_t points = 0;
    // A mock paper's question: the id its attempt is kept under (once the
    // paper is over) and the name of its section. 0 and empty for every
    // other question.
    int64_t attempt = 0;
    std::string section;
};

// Every store keeps the newest this many records; past it the oldest goes.
inline constexpr size_t kHistoryCapacity = 20000;

class HistoryStore {
public:
    virtual ~HistoryStore() = default;
    // A store that cannot keep the record loses it alone; the game goes on.
    virtual void Append(const QuestionRecord& record) = 0;
    // Up to `limit` records, newest first.
    virtual std::vector<QuestionRecord> Newest(size_t limit) const = 0;
    virtual size_t Count() const = 0;
};

}  // namespace aptiquiz
