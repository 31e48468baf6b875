#pragma once
// Questions prepared one at a time as the quiz does, from a generator or from
// a category's range; from a category, each ten questions are a stage that
// repeats no question. Every call into question preparation is in this file's
// PrepareOnce, so the rules around it (replacing a question, say) live in one
// place.

#include <cstdint>
#include <vector>

#include "generators/catalogue.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "question_export.h"
#include "stage/asked_questions.h"
#include "stage/shared_chart.h"
#include "stage/stage_plan.h"

namespace aptiquiz::cli {

// What a question is drawn from: exactly one of the two is set.
struct QuestionOrigin {
    const CatalogueEntry* generator = nullptr;
    const Category* category = nullptr;
};

class QuestionSource {
public:
    // Without `keepLog` the questions' log lines are not captured.
    QuestionSource(QuestionOrigin origin, Random& random, bool keepLog = true)
        : origin_(origin), random_(random) {
        log_.SetListening(keepLog);
    }

    // Prepares the next question into `question`, overwriting what it held.
    // From a category, a question whose answer is 0 is replaced as a stage
    // replaces it, and one that repeats a question of its stage (the last
    // ten) is prepared again as a stage does; throws CommandError when the
    // category yields nothing but replaced questions.
    void Next(ExportedQuestion& question);

private:
    void PrepareOnce(ExportedQuestion& question);
    void PrepareUnaskedInStage(ExportedQuestion& question);

    QuestionOrigin origin_;
    Random& random_;
    headless::CapturingLog log_;
    AskedQuestions asked_;  // this stage's questions so far
    int shownInStage_ = 0;
    SharedChart sharedChart_;             // this stage's chart questions
    std::vector<int32_t> recordedDraws_;  // the last question's, for its chart
};

}  // namespace aptiquiz::cli
