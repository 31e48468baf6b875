// What the browser's second module hands back: every newer generator's
// output crosses as text and comes back field for field, and a damaged
// text is refused without touching the state.

#include "generators/question_wire.h"

#include <gtest/gtest.h>

#include "generators/catalogue.h"
#include "generators/newer_families.h"
#include "generators/question_preparation.h"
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
    ASSERT_EQ(got.facts.size(), want.facts.size());
    for (size_t i = 0; i < got.facts.size(); ++i) {
        EXPECT_EQ(got.facts[i].name, want.facts[i].name);
        EXPECT_EQ(got.facts[i].value, want.facts[i].value);
        EXPECT_EQ(got.facts[i].kind, want.facts[i].kind);
        EXPECT_EQ(got.facts[i].places, want.facts[i].places);
    }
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
            QuestionState crossed;
            ResetQuestionSlots(crossed);
            ASSERT_TRUE(DecodeGeneratorOutput(EncodeGeneratorOutput(made), crossed));
            ExpectSameOutput(crossed, made);
        }
    }
    EXPECT_EQ(NewerGenerator(94), nullptr);
    EXPECT_EQ(NewerGenerator(143), nullptr);
}

TEST(QuestionWireTest, ADamagedTextLeavesTheStateAlone) {
    QuestionState q;
    q.chart.title = "Sales";
    q.chart.rows = {{"2019", 340}, {"2020", 410}};
    q.facts = {{"firstRow", 1, FigureKind::kInteger, 0}};
    q.textquestion = "What is the total?";
    q.answer = 750;
    const std::string good = EncodeGeneratorOutput(q);
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),  // cut short
        good + "extra\x1f",               // more than the fields
        "x" + good,                       // an answer that is no number
        good.substr(0, good.find('\x1f')) + "\x1f" + "7" + good.substr(good.find('\x1f')),
    };
    for (const std::string& text : cases) {
        QuestionState untouched;
        untouched.textquestion = "kept";
        EXPECT_FALSE(DecodeGeneratorOutput(text, untouched)) << text;
        EXPECT_EQ(untouched.textquestion, "kept");
    }
    QuestionState back;
    ASSERT_TRUE(DecodeGeneratorOutput(good, back));
    ExpectSameOutput(back, q);
}

}  // namespace
}  // namespace aptiquiz
