#pragma once
// A history record's question made again from its draws through its
// generator, the way `questions --replay` does: what a test compares with
// the question the record says was asked.

#include <string>

#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"
#include "platform/history.h"
#include "platform/number_text.h"
#include "platform/random.h"

namespace aptiquiz::quiztest {

// The question's lines as shown, joined by line breaks; a message in their
// place when the draws do not make a question. `answer`, when given, gets
// the settled answer.
inline std::string Replayed(const QuestionRecord& record, std::string* answer = nullptr) {
    const CatalogueEntry* entry = FindGenerator(record.generator);
    if (entry == nullptr) return "no generator " + std::to_string(record.generator);
    ScriptedRandom random(record.draws);
    headless::CapturingLog log;
    QuestionState q;
    PrepareGeneratorQuestion(q, random, log, entry->generate, entry->number);
    if (random.error()) return *random.error();
    if (random.remaining() != 0) return "draws left over";
    const Presentation shown = Settle(q);
    if (answer != nullptr) *answer = IntText(shown.answer);
    std::string text;
    for (const std::string& line : {shown.textIf, shown.body, shown.textThen}) {
        if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace aptiquiz::quiztest
