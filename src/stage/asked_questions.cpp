/*
 * Reduces a prepared question to a text key and keeps the keys in a set. PrepareUnasked only looks
 * keys up; the caller has to Add the question it finally asks.
 */
#include "stage/asked_questions.h"

#include "generators/presentation.h"
#include "platform/number_text.h"

namespace aptiquiz {

std::string AskedQuestions::KeyOf(const QuestionState& q) {
    const DisplayMode mode = DisplayModeOf(q);
    std::string key(DisplayModeName(mode));
    key += '\n';
    if (mode == DisplayMode::kWord) return key + q.textIf + '\n' + q.textquestion;
    // The comma keeps terms apart: 1, 23 and 12, 3 would otherwise share a key.
    for (int32_t term : q.number) key += IntText(term) + ",";
    return key;
}

bool AskedQuestions::Contains(const QuestionState& q) const {
    return keys_.count(KeyOf(q)) > 0;
}

void AskedQuestions::Add(const QuestionState& q) {
    keys_.insert(KeyOf(q));
}

int PrepareUnasked(QuestionState& q, const AskedQuestions& asked,
                   const std::function<void(QuestionState&)>& prepare) {
    prepare(q);
    int retries = 0;
    while (retries < AskedQuestions::kMaxRetries && asked.Contains(q)) {
        prepare(q);
        ++retries;
    }
    // A result of kMaxRetries does not tell whether the last question is still a repeat.
    return retries;
}

}  // namespace aptiquiz
