// The learner model: the score of an answer, the expected score, and the
// ratings after hand-worked updates.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "learning/difficulty_prior.h"
#include "learning/learner_model.h"
#include "learning/response_score.h"

namespace aptiquiz {
namespace {

constexpr int32_t kPattern = 1;   // 60 s
constexpr int32_t kWordAge = 22;  // 120 s

QuestionRecord Answer(int32_t generator, HistoryVerdict verdict, double seconds) {
    QuestionRecord record;
    record.generator = generator;
    record.verdict = verdict;
    record.seconds = seconds;
    return record;
}

TEST(ResponseScoreTest, RewardsSpeedInsideTheLimit) {
    using V = HistoryVerdict;
    struct Case {
        QuestionRecord record;
        double score;
    };
    QuestionRecord hinted = Answer(kPattern, V::kRight, 6);
    hinted.hintUsed = true;
    QuestionRecord solved = Answer(kPattern, V::kRight, 6);
    solved.solutionUsed = true;
    QuestionRecord solvedWrong = Answer(kPattern, V::kWrong, 6);
    solvedWrong.solutionUsed = true;
    const std::vector<Case> cases = {
        {Answer(kPattern, V::kRight, 6), 0.9},
        {Answer(kPattern, V::kRight, 54), 0.1},
        {Answer(kPattern, V::kWrong, 6), -0.9},
        {Answer(kWordAge, V::kRight, 30), 0.75},
        {Answer(kPattern, V::kTimeout, 60), 0.0},
        {Answer(kPattern, V::kRight, 300), 0.0},
        {Answer(kPattern, V::kRight, -4), 1.0},
        {Answer(kPattern, V::kHint, 10), 0.0},
        {hinted, 0.0},
        {solved, 0.0},
        {solvedWrong, -0.9},
        {Answer(kPattern, V::kRight, NAN), 0.0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(ResponseScore(cases[i].record), cases[i].score, 1e-12) << "case " << i;
    }
}

TEST(ResponseScoreTest, ExpectedScoreAndSuccessChance) {
    EXPECT_DOUBLE_EQ(ExpectedScore(0.0), 0.0);
    EXPECT_NEAR(ExpectedScore(1.0), 1.0 / std::tanh(1.0) - 1.0, 1e-15);
    EXPECT_NEAR(ExpectedScore(-1.0), -(1.0 / std::tanh(1.0) - 1.0), 1e-15);
    // The series and the closed form meet where one hands over to the other.
    EXPECT_NEAR(ExpectedScore(0.000999), 1.0 / std::tanh(0.000999) - 1.0 / 0.000999, 1e-9);
    EXPECT_NEAR(ExpectedScore(40.0), 1.0 - 1.0 / 40.0, 1e-15);
    EXPECT_NEAR(ExpectedScore(-40.0), -1.0 + 1.0 / 40.0, 1e-15);
    EXPECT_DOUBLE_EQ(SuccessChance(0.0), 0.5);
    EXPECT_NEAR(SuccessChance(std::log(3.0)), 0.75, 1e-15);
}

// One answer from a model whose generator starts at `edge` (skill 0,
// difficulty -edge). Steps of a first answer: overall 0.15, category 0.25,
// own 0.4 (skill +0.8 per unit of surprise), difficulty 0.1.
TEST(LearnerModelTest, HandWorkedFirstUpdates) {
    using V = HistoryVerdict;
    const double e1 = 1.0 / std::tanh(1.0) - 1.0;  // expected score at edge 1: 0.313035
    struct Case {
        const char* what;
        QuestionRecord record;
        double edgeBefore;
        double skillAfter;
        double difficultyAfter;
    };
    const std::vector<Case> cases = {
        // Surprise 0.9: skill 0.8 * 0.9, difficulty -0.1 * 0.9.
        {"right, fast (6 of 60 s)", Answer(kPattern, V::kRight, 6), 0.0, 0.72, -0.09},
        {"right, slow (54 of 60 s)", Answer(kPattern, V::kRight, 54), 0.0, 0.08, -0.01},
        {"wrong, fast (6 of 60 s)", Answer(kPattern, V::kWrong, 6), 0.0, -0.72, 0.09},
        {"wrong, slow (54 of 60 s)", Answer(kPattern, V::kWrong, 54), 0.0, -0.08, 0.01},
        {"right word problem (30 of 120 s)", Answer(kWordAge, V::kRight, 30), 0.0, 0.6, -0.075},
        // Scores 0, expected 0: nothing moves.
        {"time-out at edge 0", Answer(kPattern, V::kTimeout, 60), 0.0, 0.0, 0.0},
        // Scores 0 against an expected 0.313: skill -0.8 * e1 = -0.250,
        // difficulty -1 + 0.1 * e1 = -0.969.
        {"time-out at edge 1", Answer(kPattern, V::kTimeout, 60), 1.0, -0.8 * e1, -1.0 + 0.1 * e1},
        {"right at edge 1, fast", Answer(kPattern, V::kRight, 6), 1.0, 0.8 * (0.9 - e1),
         -1.0 - 0.1 * (0.9 - e1)},
    };
    for (const Case& c : cases) {
        LearnerModel model;
        model.SetDifficulty(c.record.generator, -c.edgeBefore);
        model.Learn(c.record);
        EXPECT_NEAR(model.Skill(c.record.generator), c.skillAfter, 1e-12) << c.what;
        EXPECT_NEAR(model.Difficulty(c.record.generator), c.difficultyAfter, 1e-12) << c.what;
        EXPECT_EQ(model.At(c.record.generator).attempts, 1) << c.what;
    }
}

TEST(LearnerModelTest, StepsShrinkAndOtherGeneratorsBorrowTheCategory) {
    LearnerModel model;
    model.SetDifficulty(kPattern, 0.0);
    model.SetDifficulty(2, 0.0);
    model.Learn(kPattern, 0.9);
    // The second answer's steps: 0.15/1.01, 0.25/1.05, 0.4/1.05, 0.1/1.05.
    const double edge = model.Edge(kPattern);  // 0.72 + 0.09
    EXPECT_NEAR(edge, 0.81, 1e-12);
    const double surprise = 0.9 - ExpectedScore(edge);
    model.Learn(kPattern, 0.9);
    const double skill = 0.72 + (0.15 / 1.01 + 0.25 / 1.05 + 0.4 / 1.05) * surprise;
    EXPECT_NEAR(model.Skill(kPattern), skill, 1e-12);
    EXPECT_NEAR(model.Difficulty(kPattern), -0.09 - 0.1 / 1.05 * surprise, 1e-12);
    // Generator 2, never answered, has the overall and Pattern ratings.
    EXPECT_NEAR(model.Skill(2), 0.135 + 0.15 / 1.01 * surprise + 0.225 + 0.25 / 1.05 * surprise,
                1e-12);
    EXPECT_EQ(model.At(2).attempts, 0);
    // An Age generator has only the overall rating.
    EXPECT_NEAR(model.Skill(kWordAge), 0.135 + 0.15 / 1.01 * surprise, 1e-12);
}

TEST(LearnerModelTest, RebuiltFromTheHistoryOldestFirst) {
    std::vector<QuestionRecord> newestFirst = {Answer(kPattern, HistoryVerdict::kWrong, 10),
                                               Answer(kPattern, HistoryVerdict::kRight, 10),
                                               Answer(999, HistoryVerdict::kRight, 10)};
    newestFirst[0].time = 300;
    newestFirst[1].time = 200;
    LearnerModel byHand;
    byHand.Learn(newestFirst[1]);
    byHand.Learn(newestFirst[0]);
    const LearnerModel rebuilt = BuildLearnerModel(newestFirst);
    EXPECT_DOUBLE_EQ(rebuilt.Skill(kPattern), byHand.Skill(kPattern));
    EXPECT_DOUBLE_EQ(rebuilt.Difficulty(kPattern), byHand.Difficulty(kPattern));
    EXPECT_EQ(rebuilt.At(kPattern).attempts, 2);
    EXPECT_EQ(rebuilt.At(kPattern).right, 1);
    EXPECT_EQ(rebuilt.At(kPattern).lastSeen, 300);
    // The unknown generator moved nothing.
    EXPECT_EQ(rebuilt.answered(), 2);
    EXPECT_FALSE(rebuilt.Knows(999));
}

TEST(DifficultyPriorTest, EveryBuiltGeneratorHasAFinitePriorAndWordProblemsStartHarder) {
    double patterns = 0.0;
    double words = 0.0;
    int patternCount = 0;
    int wordCount = 0;
    for (const CatalogueEntry& entry : Catalogue()) {
        const double prior = DifficultyPrior(entry.number);
        ASSERT_TRUE(std::isfinite(prior)) << entry.number;
        EXPECT_GT(prior, -4.0) << entry.number;
        EXPECT_LT(prior, 4.0) << entry.number;
        if (entry.category == "Pattern") {
            patterns += prior;
            ++patternCount;
        } else {
            words += prior;
            ++wordCount;
        }
    }
    EXPECT_LT(patterns / patternCount, words / wordCount);
    EXPECT_EQ(DifficultyPrior(0), kUnknownDifficulty);
    EXPECT_EQ(DifficultyPrior(100000), kUnknownDifficulty);
}

// The table as difficulty_prior_table.cpp holds it.
std::string PriorTableSource(const std::vector<double>& priors) {
    std::string values;
    for (size_t i = 0; i < priors.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%.17g", priors[i]);
        values += (i % 4 == 0 ? "\n    " : " ") + std::string(number) + ",";
    }
    return "// Written by the test DifficultyPriorTest.TheBuiltInTableIsTheWorkedOutOne,\n"
           "// which prints this file anew when the worked-out priors change.\n"
           "#include \"learning/difficulty_prior_table.h\"\n\n"
           "namespace aptiquiz {\n\nnamespace {\n// By generator number, from 0 (no generator).\n"
           "constexpr double kPriors[] = {" +
           values +
           "\n};\n}  // namespace\n\n"
           "std::span<const double> BuiltInDifficultyPriors() {\n    return kPriors;\n}\n\n"
           "}  // namespace aptiquiz\n";
}

// A generator whose draws or answers change changes its prior: the table
// must follow, or the browser and the command line would start players
// elsewhere than the catalogue says.
TEST(DifficultyPriorTest, TheBuiltInTableIsTheWorkedOutOne) {
    const std::vector<double> workedOut = WorkOutDifficultyPriors();
    const std::span<const double> table = DifficultyPriors();
    bool same = table.size() == workedOut.size();
    for (size_t i = 0; same && i < table.size(); ++i)
        same = std::fabs(table[i] - workedOut[i]) < 1e-12;
    EXPECT_TRUE(same) << "src/learning/difficulty_prior_table.cpp should read:\n"
                      << PriorTableSource(workedOut);
}

}  // namespace
}  // namespace aptiquiz
