#include "generator_test_support.h"

#include <gtest/gtest.h>

#include "generators/question_preparation.h"
#include "platform/headless/headless.h"

namespace aptiquiz::gentest {

QuestionState ContractState(int32_t a, int32_t b, int32_t len) {
    QuestionState q;
    ResetQuestionSlots(q);
    q.len = len;
    q.a = a;
    q.b = b;
    q.number = {a, b};
    return q;
}

namespace {
GeneratorRun Finish(QuestionState q, Preparation prepared, headless::CapturingLog& log,
                    ScriptedRandom& random) {
    GeneratorRun run;
    run.prepared = std::move(prepared);
    run.shown = Settle(q);
    run.q = std::move(q);
    run.log.assign(log.Lines().begin(), log.Lines().end());
    run.drawError = random.error();
    run.unusedDraws = random.remaining();
    return run;
}
}  // namespace

GeneratorRun RunWithDraws(GeneratorFn generator, QuestionState start, std::vector<int32_t> draws) {
    ScriptedRandom random(std::move(draws));
    headless::CapturingLog log;
    Preparation prepared = RunGenerator(start, random, log, generator);
    return Finish(std::move(start), std::move(prepared), log, random);
}

GeneratorRun PrepareWithDraws(GeneratorFn generator, std::vector<int32_t> draws) {
    ScriptedRandom random(std::move(draws));
    headless::CapturingLog log;
    QuestionState q;
    Preparation prepared = PrepareGeneratorQuestion(q, random, log, generator);
    return Finish(std::move(q), std::move(prepared), log, random);
}

SoakResult Soak(GeneratorFn generator, int questions, uint32_t seed) {
    SoakResult result;
    MersenneRandom random(seed);
    headless::CapturingLog log;
    QuestionState q;
    for (int i = 0; i < questions; ++i) {
        log.Clear();
        const Preparation prepared = PrepareGeneratorQuestion(q, random, log, generator);
        const Presentation shown = Settle(q);
        ++result.questions;
        if (prepared.gaveUp) {
            ++result.replaced;
            continue;
        }
        if (!result.firstFault && shown.answer < 0) {
            result.firstFault = "question " + std::to_string(i) + ": answer " +
                                std::to_string(shown.answer) + " for \"" + shown.body + "\"";
        }
    }
    return result;
}

void ExpectWordProblem(const WordCase& c) {
    const GeneratorRun run = RunWithDraws(c.generator, ContractState(), c.draws);
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_EQ(run.shown.textThen, "");
    EXPECT_EQ(run.shown.timeLimit, 120);
    EXPECT_TRUE(run.q.number.empty());
    EXPECT_TRUE(run.log.empty());
    EXPECT_EQ(run.shown.answer, c.answer);
    EXPECT_EQ(run.shown.body, c.question);
    EXPECT_EQ(run.q.solveText, c.solveText);
    EXPECT_EQ(run.q.solveText1, c.solveText1);
}

void ExpectEveryDrawGives(const DrawSpace& space, std::optional<int32_t> leastAnswer) {
    std::vector<int32_t> draws;
    for (const auto& range : space.ranges) draws.push_back(range.first);
    while (true) {
        const auto run = RunWithDraws(space.generator, ContractState(), draws);
        ASSERT_FALSE(run.drawError) << space.name << ": " << *run.drawError;
        ASSERT_EQ(run.unusedDraws, 0u) << space.name;
        ASSERT_EQ(run.shown.answer, space.answerFor(draws))
            << space.name << " draws " << ::testing::PrintToString(draws);
        if (leastAnswer) {
            ASSERT_GE(run.shown.answer, *leastAnswer) << space.name;
        }
        size_t i = draws.size();
        while (i > 0 && ++draws[i - 1] == space.ranges[i - 1].second) {
            draws[i - 1] = space.ranges[i - 1].first;
            --i;
        }
        if (i == 0) return;
    }
}

}  // namespace aptiquiz::gentest
