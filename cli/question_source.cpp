#include "question_source.h"

#include <string>

#include "command_error.h"
#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/question_preparation.h"

namespace aptiquiz::cli {

namespace {

// Give up on a category that cannot produce anything but replaced questions
// rather than loop for ever.
constexpr int kMaxReplacements = 10000;

}  // namespace

void QuestionSource::Next(ExportedQuestion& question) {
    if (origin_.generator != nullptr) return PrepareOnce(question);
    if (shownInStage_ == kQuestionsPerStage) {
        asked_.Clear();
        sharedChart_.Clear();
        shownInStage_ = 0;
    }
    for (int attempt = 0; attempt < kMaxReplacements; ++attempt) {
        PrepareUnaskedInStage(question);
        if (question.prepared.gaveUp) continue;
        if (question.shown.answer != 0) asked_.Add(question.state);
        sharedChart_.Asked(question.generator, question.fromGenerator, recordedDraws_);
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
    QuestionRequest request;
    // A category of chart questions asks several on one chart, as a stage
    // does; only there are the draws recorded.
    std::vector<int32_t>* recorded = nullptr;
    if (origin_.generator != nullptr) {
        request.generator = origin_.generator->number;
    } else {
        request.min = origin_.category->min;
        request.max = origin_.category->max;
        if (DrawsChartFirst(request.min)) {
            request.chartDraws = sharedChart_.Draws();
            recordedDraws_.clear();
            recorded = &recordedDraws_;
        }
    }
    const PreparedQuestion prepared =
        PrepareQuestion(question.state, random_, log_, request, recorded);
    question.fromGenerator = prepared.fromGenerator;
    question.prepared = prepared.preparation;
    question.shown = prepared.shown;
    question.generator = question.prepared.generator;
    const CatalogueEntry* entry = FindGenerator(question.generator);
    question.name = entry != nullptr ? entry->name : std::string_view();
    // A drawn question's first log line is the game's own, not the generator's.
    const headless::CapturedLines& lines = log_.Lines();
    const bool drawn = origin_.generator == nullptr;
    question.log.assign(drawn && !lines.empty() ? lines.begin() + 1 : lines.begin(), lines.end());
}

}  // namespace aptiquiz::cli
