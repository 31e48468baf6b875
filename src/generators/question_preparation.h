#pragma once
// Preparing one question: the slot reset, the size draw, the six seed draws
// and the generator, in the order the quiz screen runs them, and what the
// preparation came to.

#include <cstdint>
#include <string>
#include <vector>

#include "generators/presentation.h"
#include "generators/question_state.h"

namespace aptiquiz {

// What preparing a question came to. A question given up cannot be asked
// (its settled answer would be 0): the quiz replaces it,
// paying the player for the replacement, and the command line draws again.
struct Preparation {
    int32_t generator = 0;  // the generator number drawn or given
    bool gaveUp = false;
    std::string reason;  // why it was given up; empty when it can be asked
};

// What to prepare: a given generator, or one drawn from a range.
struct QuestionRequest {
    int32_t generator = 0;  // a catalogue number; 0: draw one in [min, max)
    int32_t min = 0;
    int32_t max = 0;
    // The stored question counter the seeding reads (see DrawSeeds).
    int32_t storedCount = 0;
    // Logs "ChoiseType is " + n for a given generator too, as a stage does
    // for every question; a replay of a recorded question stays quiet.
    bool logGivenChoice = false;
    // A chart generator's first draws, taken from here ahead of fresh ones
    // (a stage asking again on the chart of its last question: draws from a
    // chart question's record, which every chart generator draws alike);
    // other generators ignore them.
    std::vector<int32_t> chartDraws;
};

// A prepared question: what the preparation came to and its finished look.
struct PreparedQuestion {
    Preparation preparation;
    Presentation shown;
    // Whether a catalogue generator ran (the seeds alone make a question
    // outside the catalogue, or for a family not built).
    bool fromGenerator = false;
};

// The one way every caller prepares a question: the slot reset, the size
// draw, the six seed draws, the generator (given or drawn), the give-up
// check and the settled look. The answer is settled into `q` at once, so a
// submission during a reveal is checked against it. With `draws` the values
// drawn are kept, without the draw of the generator number: a question
// replays through its generator from exactly those.
PreparedQuestion PrepareQuestion(QuestionState& q, Random& random, DebugLog& log,
                                 const QuestionRequest& request,
                                 std::vector<int32_t>* draws = nullptr);

// answer 0, no terms, "If," opening, empty body, input and solution slots,
// no stated figures, no chart, and the display flags cleared. The closing line is left alone: the
// presentation sets it.
void ResetQuestionSlots(QuestionState& q);

// `len` := a draw in [4, 6).
void DrawLen(QuestionState& q, Random& random);

// The six seeds, then `a` := first seed, `b` := third seed and the term list
// [a, b]; the other four seeds are drawn (the draw order depends on them) but
// seed nothing. A stored question counter of 10 or more seeds nothing at all.
void DrawSeeds(QuestionState& q, Random& random, int32_t storedCount);

// Draws n in [min, max), logs "ChoiseType is " + n and runs generator n when
// it exists (otherwise the two seeds alone make a pattern question).
Preparation RunDrawnGenerator(QuestionState& q, Random& random, DebugLog& log, int32_t min,
                              int32_t max);

// Runs `generator` (numbered `number` in the catalogue; nothing when it is
// nullptr) on the seeded state.
Preparation RunGenerator(QuestionState& q, Random& random, DebugLog& log, GeneratorFn generator,
                         int32_t number = 0);

// Reset, len, seeds, then the drawn generator: what the quiz screen does
// before presenting a question.
Preparation PrepareDrawnQuestion(QuestionState& q, Random& random, DebugLog& log, int32_t min,
                                 int32_t max);

// The same with a given generator instead of a drawn number.
Preparation PrepareGeneratorQuestion(QuestionState& q, Random& random, DebugLog& log,
                                     GeneratorFn generator, int32_t number = 0);

}  // namespace aptiquiz
