// What preparing a question comes to: asked, or given up with a reason, as
// the quiz and the command line read it.

#include <gtest/gtest.h>

#include "generators/age_multiples.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"

namespace aptiquiz {
namespace {

// len 4 and the six seeds (a = 3, b = 10) before the generator's own draws.
std::vector<int32_t> Seeded(std::vector<int32_t> own) {
    std::vector<int32_t> draws = {4, 3, 20, 10, 30, 5, 20};
    draws.insert(draws.end(), own.begin(), own.end());
    return draws;
}

struct PreparationCase {
    const char* name;
    std::vector<int32_t> ownDraws;
    bool gaveUp;
    int32_t answer;
};

class PreparationTable : public ::testing::TestWithParam<PreparationCase> {};

TEST_P(PreparationTable, ReportsWhetherTheQuestionCanBeAsked) {
    const PreparationCase& c = GetParam();
    ScriptedRandom random(Seeded(c.ownDraws));
    headless::CapturingLog log;
    QuestionState q;
    const Preparation prepared =
        PrepareGeneratorQuestion(q, random, log, FatherSonMultiplesAgoAndNow, 22);
    ASSERT_FALSE(random.error()) << *random.error();
    EXPECT_EQ(prepared.generator, 22);
    EXPECT_EQ(prepared.gaveUp, c.gaveUp);
    EXPECT_EQ(prepared.reason.empty(), !c.gaveUp);
    EXPECT_EQ(q.answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(Preparation, PreparationTable,
                         ::testing::Values(
                             // Five matches, the last one stands.
                             PreparationCase{"Asked", {3, 2, 1, 1, 1, 1, 1}, false, 55},
                             // No pair of candidate ages is 7 years apart.
                             PreparationCase{"NoMatch", {7, 9}, true, 0}),
                         [](const ::testing::TestParamInfo<PreparationCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(Preparation, NumberOutsideTheCatalogueAsksTheSeedsAlone) {
    ScriptedRandom random(Seeded({}));
    headless::CapturingLog log;
    QuestionState q;
    const Preparation prepared = PrepareDrawnQuestion(q, random, log, 0, 0);
    EXPECT_EQ(prepared.generator, 0);
    EXPECT_FALSE(prepared.gaveUp);
    EXPECT_EQ(q.number, (std::vector<int32_t>{3, 10}));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ChoiseType is 0"}));
}

TEST(Preparation, PatternWhoseAskedTermIsZeroIsGivenUp) {
    ScriptedRandom random(Seeded({}));
    headless::CapturingLog log;
    QuestionState q;
    const Preparation prepared =
        PrepareGeneratorQuestion(q, random, log, [](QuestionState& s, Random&, DebugLog&) {
            s.number = {4, 2, 0};
        });
    EXPECT_TRUE(prepared.gaveUp);
    EXPECT_EQ(prepared.reason, "the asked term is 0");
}

TEST(Preparation, ResetClearsTheDisplayFlagsAStoppedRevealLeft) {
    QuestionState q;
    q.patternABC = q.patternABC_value = q.father_son = true;
    ResetQuestionSlots(q);
    EXPECT_FALSE(q.patternABC || q.patternABC_value || q.father_son);
}

}  // namespace
}  // namespace aptiquiz
