#pragma once
// The questions already asked in a stage, known by what the player sees of
// them: a revealed pattern by its display and term list, a word problem by
// its opening line and body. A prepared question that repeats one of them is
// prepared again from the next draws, a bounded number of times, so a stage
// seldom asks the same thing twice. Used by the quiz screen and by the
// command line's worksheets (one stage per ten questions).

#include <functional>
#include <set>
#include <string>

#include "generators/question_state.h"

namespace aptiquiz {

class AskedQuestions {
public:
    // Further preparations after the first, at most.
    static constexpr int kMaxRetries = 20;

    // What makes two prepared questions the same to the player.
    static std::string KeyOf(const QuestionState& q);

    bool Contains(const QuestionState& q) const;
    void Add(const QuestionState& q);
    void Clear() { keys_.clear(); }
    size_t size() const { return keys_.size(); }

private:
    std::set<std::string> keys_;
};

// Runs `prepare` on `q`, then again while the result repeats a question in
// `asked`, up to AskedQuestions::kMaxRetries more times (the last result
// stays, repeated or not). Returns how many times it prepared again.
int PrepareUnasked(QuestionState& q, const AskedQuestions& asked,
                   const std::function<void(QuestionState&)>& prepare);

}  // namespace aptiquiz
