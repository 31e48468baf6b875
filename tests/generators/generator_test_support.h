#pragma once
// Running one generator on given draws or many random ones, for the family
// suites.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generators/presentation.h"
#include "generators/question_preparation.h"
#include "generators/question_state.h"

namespace aptiquiz::gentest {

// The state a generator finds (seeds a and b in `number`, `len`, "If,").
QuestionState ContractState(int32_t a = 3, int32_t b = 10, int32_t len = 4);

struct GeneratorRun {
    QuestionState q;                       // as the generator left it
    Presentation shown;                    // as the presentation settles it
    Preparation prepared;                  // whether it can be asked, and why not
    std::vector<std::string> log;          // the generator's own lines
    std::optional<std::string> drawError;  // a draw outside its range or with no value left
    size_t unusedDraws = 0;
};

// Runs the generator on `start` with exactly these draws (its own draws only).
GeneratorRun RunWithDraws(GeneratorFn generator, QuestionState start, std::vector<int32_t> draws);

// As the quiz screen prepares a question: the len draw, the six seed draws,
// then the generator's draws, all from `draws`.
GeneratorRun PrepareWithDraws(GeneratorFn generator, std::vector<int32_t> draws);

// One row of a word-problem table: the generator's own draws in, the
// answer and the exact texts out.
struct WordCase {
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;
    int32_t answer;
    const char* question;
    const char* solveText;
    const char* solveText1;
};

// Runs the row on the contract state: every draw used, the word-problem
// look (no opening or closing line, 120 s, no terms, no log) and its texts.
void ExpectWordProblem(const WordCase& c);

// The draws of one generator, each as its half-open range, and the answer
// that the draws are built back from (0 where the question is given up).
struct DrawSpace {
    const char* name;
    GeneratorFn generator;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    std::function<int32_t(const std::vector<int32_t>&)> answerFor;
};

// Runs the generator on every combination of its draws; with `leastAnswer`,
// every answer must also reach it.
void ExpectEveryDrawGives(const DrawSpace& space,
                          std::optional<int32_t> leastAnswer = std::nullopt);

struct SoakResult {
    int questions = 0;
    int replaced = 0;  // given up
    std::optional<std::string> firstFault;
};

// Prepares `questions` questions from random seeds; a fault is a settled
// answer below 0 or a pattern with fewer than two terms that is not replaced.
SoakResult Soak(GeneratorFn generator, int questions, uint32_t seed = 12345);

}  // namespace aptiquiz::gentest
