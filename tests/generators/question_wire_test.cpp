// What the browser's second module hands back: every newer generator's
// output crosses as text and comes back field for field (the stated figures
// stay behind), and a damaged text is refused.

#include "generators/question_wire.h"

#include <gtest/gtest.h>

#include "generators/catalogue.h"
#include "generators/newer_families.h"
#include "generators/question_preparation.h"
#include "generators/shared_draws.h"
#include "platform/headless/headless.h"

namespace aptiquiz {
namespace {

void ExpectSameOutput(const QuestionState& got, const QuestionState& want) {
    EXPECT_EQ(got.answer, want.answer);
    EXPECT_EQ(got.father_son, want.father_son);
    EXPECT_EQ(got.textIf, want.textIf);
    EXPECT_EQ(got.textquestion, want.textquestion);
    EXPECT_EQ(got.solveText, want.solveText);
    EXPECT_EQ(got.solveText1, want.solveText1);
    EXPECT_EQ(got.number, want.number);
    EXPECT_EQ(got.chart, want.chart);
}

TEST(QuestionWireTest, EveryNewerGeneratorsOutputCrossesWhole) {
    headless::CapturingLog log;
    for (int32_t number = kFirstNewerGenerator; number <= kLastNewerGenerator; ++number) {
        SCOPED_TRACE(number);
        ASSERT_EQ(NewerGenerator(number), FindGenerator(number)->generate);
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            MersenneRandom random(seed);
            QuestionState made;
            QuestionRequest request;
            request.generator = number;
            PrepareQuestion(made, random, log, request);
            // As the browser's bridge receives it.
            QuestionState crossed;
            ResetQuestionSlots(crossed);
            BeginWordProblem(crossed);
            ASSERT_TRUE(DecodeGeneratorOutput(EncodeGeneratorOutput(made), crossed));
            ExpectSameOutput(crossed, made);
        }
    }
    EXPECT_EQ(NewerGenerator(94), nullptr);
    EXPECT_EQ(NewerGenerator(143), nullptr);
}

TEST(QuestionWireTest, ADamagedTextIsRefused) {
    QuestionState q;
    q.chart.title = "Sales";
    q.chart.rows = {{"2019", 340}, {"2020", 410}};
    q.textquestion = "What is the total?";
    q.answer = 750;
    const std::string good = EncodeGeneratorOutput(q);
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),  // cut short
        good + "extra\x1f",               // more than the fields
        "x" + good,                       // an answer that is no number
        // one field more ahead: the chart's kind is read from its unit
        good.substr(0, good.find('\x1f')) + "\x1f" + "7" + good.substr(good.find('\x1f')),
    };
    for (const std::string& text : cases) {
        QuestionState decoded;
        EXPECT_FALSE(DecodeGeneratorOutput(text, decoded)) << text;
    }
    QuestionState back;
    back.textIf = q.textIf;
    ASSERT_TRUE(DecodeGeneratorOutput(good, back));
    ExpectSameOutput(back, q);
}

}  // namespace
}  // namespace aptiquiz
