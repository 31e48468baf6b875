#pragma once
// The record of every settled question, kept so that any question can be
// shown again draw for draw and the player's progress can be worked out.

#include <cstddef>
#include <cstdint>
#include <iterator>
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

// A history's records, newest first, read in place: what a screen's figures
// are worked out from without copying every record's texts (20,000 of them
// in a full history). A view of a store stays valid until the store next
// changes; a view of a vector, while the vector lives.
class RecordsView {
public:
    RecordsView() = default;
    // The records of a vector, in its order (a copy such as Newest gives).
    RecordsView(const std::vector<QuestionRecord>& records)  // NOLINT(google-explicit-constructor)
        : base_(records.data()), size_(records.size()) {}
    explicit RecordsView(std::vector<const QuestionRecord*> records)
        : refs_(std::move(records)), size_(refs_.size()) {}

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const QuestionRecord& operator[](size_t i) const {
        return base_ != nullptr ? base_[i] : *refs_[i];
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QuestionRecord;
        using difference_type = std::ptrdiff_t;
        using pointer = const QuestionRecord*;
        using reference = const QuestionRecord&;
        Iterator() = default;
        Iterator(const RecordsView* view, size_t at) : view_(view), at_(at) {}
        reference operator*() const { return (*view_)[at_]; }
        pointer operator->() const { return &(*view_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const RecordsView* view_ = nullptr;
        size_t at_ = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

private:
    const QuestionRecord* base_ = nullptr;
    std::vector<const QuestionRecord*> refs_;
    size_t size_ = 0;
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
    // The same records in place, where the store keeps them in memory; a
    // store that does not gives a view of a copy it keeps until the next call.
    virtual RecordsView NewestView(size_t limit) const;
    virtual size_t Count() const = 0;

private:
    mutable std::vector<QuestionRecord> viewedCopy_;
};

}  // namespace aptiquiz
