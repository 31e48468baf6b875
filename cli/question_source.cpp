#include "question_source.h"

#include <string>

#include "command_error.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"

namespace aptiquiz::cli {

namespace {

// Give up on a category that cannot produce anything but replaced questions
// rather than loop for ever.
constexpr int kMaxReplacements = 10000;

// A stage asks this many questions.
constexpr int kQuestionsPerStage = 10;

}  // namespace

void QuestionSource::Next(ExportedQuestion& question) {
    if (origin_.generator != nullptr) return PrepareOnce(question);
    if (shownInStage_ == kQuestionsPerStage) {
        asked_.Clear();
        shownInStage_ = 0;
    }
    for (int attempt = 0; attempt < kMaxReplacements; ++attempt) {
        PrepareUnaskedInStage(question);
        if (question.prepared.gaveUp) continue;
        if (question.shown.answer != 0) asked_.Add(question.state);
        ++shownInStage_;
        return;
    }
    throw CommandError("category " + std::string(origin_.category->name) + " produced no question");
}

// As the quiz screen prepares a question: again from the next draws while it
// repeats one this stage has asked.
void QuestionSource::PrepareUnaskedInStage(ExportedQuestion& question) {
    PrepareUnasked(question.state, asked_, [&](QuestionState&) { PrepareOnce(question); });
}

void QuestionSource::PrepareOnce(ExportedQuestion& question) {
    // A fresh state each time: the slot reset leaves some fields alone, and a
    // question must not depend on the one before it.
    question.state = QuestionState{};
    question.drawsUsed = 0;
    log_.Clear();
    if (origin_.generator != nullptr) {
        question.prepared = PrepareGeneratorQuestion(
            question.state, random_, log_, origin_.generator->generate, origin_.generator->number);
        question.generator = origin_.generator->number;
        question.name = origin_.generator->name;
        question.shown = Settle(question.state);
        const headless::CapturedLines& lines = log_.Lines();
        question.log.assign(lines.begin(), lines.end());
        return;
    }
    ResetQuestionSlots(question.state);
    DrawLen(question.state, random_);
    DrawSeeds(question.state, random_, 0);
    question.prepared = RunDrawnGenerator(question.state, random_, log_, origin_.category->min,
                                          origin_.category->max);
    question.generator = question.prepared.generator;
    const CatalogueEntry* entry = FindGenerator(question.generator);
    question.name = entry != nullptr ? entry->name : std::string_view();
    question.shown = Settle(question.state);
    // The game's own log line is not the generator's.
    const headless::CapturedLines& lines = log_.Lines();
    question.log.assign(lines.empty() ? lines.end() : lines.begin() + 1, lines.end());
}

}  // namespace aptiquiz::cli
