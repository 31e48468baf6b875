#include "generators/question_preparation.h"

#include "generators/catalogue.h"
#include "platform/number_text.h"

namespace aptiquiz {

void ResetQuestionSlots(QuestionState& q) {
    q.answer = 0;
    q.number.clear();
    q.textIf = "If,";
    q.textquestion.clear();
    q.textInput.clear();
    q.solveText.clear();
    q.solveText1.clear();
}

void DrawLen(QuestionState& q, Random& random) {
    q.len = random.Range(4, 6);
}

void QuestionGenerationDigit(QuestionState& q, Random& random, int32_t storedCount) {
    q.FirstValue = random.Range(1, 9);
    q.ScoundValue = random.Range(15, 25);
    q.ThirdValue = random.Range(9, 15);
    q.FourthValue = random.Range(25, 35);
    q.FifthValue = random.Range(q.FirstValue, q.ThirdValue);
    q.SixthValue = random.Range(q.ScoundValue, q.FourthValue);

    // The counter stored when the quiz screen starts is 0, so only the first
    // rule is reached; the others would give later questions larger seeds.
    if (storedCount < 4) {
        q.a = q.FirstValue;
        q.b = q.ThirdValue;
    } else if (storedCount < 8) {
        q.a = q.ScoundValue;
        q.b = q.FourthValue;
    } else if (storedCount < 10) {
        q.a = q.FifthValue;
        q.b = q.SixthValue;
    } else {
        return;
    }
    q.number.push_back(q.a);
    q.number.push_back(q.b);
}

int32_t PatternType(QuestionState& q, Random& random, DebugLog& log, int32_t min, int32_t max) {
    const int32_t n = random.Range(min, max);
    log.Write("ChoiseType is " + IntText(n));
    const CatalogueEntry* entry = FindGenerator(n);
    if (entry != nullptr && entry->generate != nullptr) entry->generate(q, random, log);
    return n;
}

void PrepareQuestion(QuestionState& q, Random& random, DebugLog& log, int32_t storedCount,
                     int32_t min, int32_t max) {
    ResetQuestionSlots(q);
    DrawLen(q, random);
    QuestionGenerationDigit(q, random, storedCount);
    PatternType(q, random, log, min, max);
}

void PrepareQuestionWith(QuestionState& q, Random& random, DebugLog& log, int32_t storedCount,
                         GeneratorFn generator) {
    ResetQuestionSlots(q);
    DrawLen(q, random);
    QuestionGenerationDigit(q, random, storedCount);
    if (generator != nullptr) generator(q, random, log);
}

}  // namespace aptiquiz
