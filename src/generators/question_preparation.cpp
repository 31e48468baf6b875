#include "generators/question_preparation.h"

#include <iterator>

#include "generators/bridged_generators.h"
#include "generators/catalogue.h"
#include "generators/presentation.h"
#include "generators/text_pieces.h"
#include "platform/recording_random.h"

namespace aptiquiz {

namespace {

constexpr int32_t kUnseededCount = 10;

// The one place that reads a give-up from the state: a generator that cannot
// ask its question leaves an answer that settles to 0.
Preparation Outcome(const QuestionState& q, int32_t number) {
    if (SettledAnswer(q) != 0) return {number, false, {}};
    if (DisplayModeOf(q) == DisplayMode::kWord) {
        return {number, true, "no question can be asked for these draws"};
    }
    return {number, true, q.number.empty() ? "the pattern has no terms" : "the asked term is 0"};
}

}  // namespace

void ResetQuestionSlots(QuestionState& q) {
    q.answer = 0;
    q.number.clear();
    q.patternABC = false;
    q.patternABC_value = false;
    q.father_son = false;
    q.textIf = "If,";
    q.textquestion.clear();
    q.textInput.clear();
    q.solveText.clear();
    q.solveText1.clear();
    q.facts.clear();
    q.chart = {};
}

void DrawLen(QuestionState& q, Random& random) {
    q.len = random.Range(4, 6);
}

void DrawSeeds(QuestionState& q, Random& random, int32_t storedCount) {
    q.firstSeed = random.Range(1, 9);
    q.secondSeed = random.Range(15, 25);
    q.thirdSeed = random.Range(9, 15);
    q.fourthSeed = random.Range(25, 35);
    q.fifthSeed = random.Range(q.firstSeed, q.thirdSeed);
    q.sixthSeed = random.Range(q.secondSeed, q.fourthSeed);
    // The quiz stores its counter as 0 when its screen starts and reads it
    // back here, so every question takes the first and third seeds. Only a
    // store that reads back 10 or more (the zero-answer tests use one) leaves
    // the question without seeds.
    if (storedCount >= kUnseededCount) return;
    q.a = q.firstSeed;
    q.b = q.thirdSeed;
    q.number.push_back(q.a);
    q.number.push_back(q.b);
}

Preparation RunDrawnGenerator(QuestionState& q, Random& random, DebugLog& log, int32_t min,
                              int32_t max) {
    const int32_t n = random.Range(min, max);
    LineWriter(log).Write("ChoiseType is ", n);
    // Outside the catalogue nothing runs: the seeds alone make the question.
    const CatalogueEntry* entry = FindGenerator(n);
    return RunGenerator(q, random, log, entry != nullptr ? entry->generate : nullptr, n);
}

Preparation RunGenerator(QuestionState& q, Random& random, DebugLog& log, GeneratorFn generator,
                         int32_t number) {
    if (generator == BridgedGenerator) {
        RunBridged(number, q, random, log);
    } else if (generator != nullptr) {
        generator(q, random, log);
    }
    return Outcome(q, number);
}

Preparation PrepareDrawnQuestion(QuestionState& q, Random& random, DebugLog& log, int32_t min,
                                 int32_t max) {
    ResetQuestionSlots(q);
    DrawLen(q, random);
    DrawSeeds(q, random, 0);
    return RunDrawnGenerator(q, random, log, min, max);
}

Preparation PrepareGeneratorQuestion(QuestionState& q, Random& random, DebugLog& log,
                                     GeneratorFn generator, int32_t number) {
    ResetQuestionSlots(q);
    DrawLen(q, random);
    DrawSeeds(q, random, 0);
    return RunGenerator(q, random, log, generator, number);
}

namespace {

// A chart generator handed chart draws takes them first, then draws from
// `random`; those values are not among `random`'s (PrepareQuestion records
// them in their place).
Preparation RunNumbered(QuestionState& q, Random& random, DebugLog& log,
                        const QuestionRequest& request, int32_t number) {
    const CatalogueEntry* entry = FindGenerator(number);
    const GeneratorFn generator = entry != nullptr ? entry->generate : nullptr;
    if (request.chartDraws.empty() || !DrawsChartFirst(number)) {
        return RunGenerator(q, random, log, generator, number);
    }
    ScriptedRandom leading(request.chartDraws, &random);
    return RunGenerator(q, leading, log, generator, number);
}

Preparation RunRequested(QuestionState& q, Random& random, DebugLog& log,
                         const QuestionRequest& request) {
    if (request.generator == 0) {
        const int32_t n = random.Range(request.min, request.max);
        LineWriter(log).Write("ChoiseType is ", n);
        return RunNumbered(q, random, log, request, n);
    }
    if (request.logGivenChoice) LineWriter(log).Write("ChoiseType is ", request.generator);
    return RunNumbered(q, random, log, request, request.generator);
}

Preparation DrawAndRun(QuestionState& q, Random& random, DebugLog& log,
                       const QuestionRequest& request) {
    ResetQuestionSlots(q);
    DrawLen(q, random);
    DrawSeeds(q, random, request.storedCount);
    return RunRequested(q, random, log, request);
}

}  // namespace

PreparedQuestion PrepareQuestion(QuestionState& q, Random& random, DebugLog& log,
                                 const QuestionRequest& request, std::vector<int32_t>* draws) {
    PreparedQuestion prepared;
    if (draws == nullptr) {
        prepared.preparation = DrawAndRun(q, random, log, request);
    } else {
        RecordingRandom recording(random);
        prepared.preparation = DrawAndRun(q, recording, log, request);
        *draws = recording.values();
        // Chart draws handed to the generator go in where it took them:
        // after the size, seed and generator draws.
        if (DrawsChartFirst(prepared.preparation.generator) && !request.chartDraws.empty()) {
            const std::ptrdiff_t at = request.generator == 0 ? 8 : 7;
            if (std::ssize(*draws) >= at) {
                draws->insert(draws->begin() + at, request.chartDraws.begin(),
                              request.chartDraws.end());
            }
        }
        // The size draw and the six seed draws come first; a drawn generator's
        // number is the next one, which a replay through the generator skips.
        constexpr std::ptrdiff_t kGeneratorDraw = 7;
        if (request.generator == 0 && std::ssize(*draws) > kGeneratorDraw) {
            draws->erase(draws->begin() + kGeneratorDraw);
        }
    }
    const CatalogueEntry* entry = FindGenerator(prepared.preparation.generator);
    prepared.fromGenerator = entry != nullptr && entry->generate != nullptr;
    prepared.shown = Settle(q);
    q.answer = prepared.shown.answer;
    return prepared;
}

}  // namespace aptiquiz
