#include "generators/catalogue.h"

#include <gtest/gtest.h>

#include "generator_test_support.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"

namespace aptiquiz {
namespace {

// A generator writes its question and nothing else: the seeds, the typed
// input and the closing line belong to the quiz screen.
TEST(Catalogue, WordProblemsLeaveTheSeedsTheInputAndTheClosingLineAlone) {
    for (int32_t number = 1; number <= 94; ++number) {
        const CatalogueEntry* entry = FindGenerator(number);
        ASSERT_NE(entry, nullptr) << number;
        ASSERT_NE(entry->generate, nullptr) << number;
        if (std::string_view(entry->category) == "Pattern") continue;
        SCOPED_TRACE(entry->name);
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            QuestionState q = gentest::ContractState(5, 12, 5);
            q.firstSeed = 5;
            q.secondSeed = 21;
            q.thirdSeed = 12;
            q.fourthSeed = 30;
            q.fifthSeed = 7;
            q.sixthSeed = 26;
            q.textThen = "Whats the next?";
            q.textInput = "42";
            MersenneRandom random(seed);
            headless::CapturingLog log;
            entry->generate(q, random, log);
            EXPECT_EQ(q.a, 5);
            EXPECT_EQ(q.b, 12);
            EXPECT_EQ(q.firstSeed, 5);
            EXPECT_EQ(q.secondSeed, 21);
            EXPECT_EQ(q.thirdSeed, 12);
            EXPECT_EQ(q.fourthSeed, 30);
            EXPECT_EQ(q.fifthSeed, 7);
            EXPECT_EQ(q.sixthSeed, 26);
            EXPECT_EQ(q.textThen, "Whats the next?");
            EXPECT_EQ(q.textInput, "42");
            EXPECT_TRUE(q.father_son);
            EXPECT_FALSE(q.patternABC || q.patternABC_value);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Counts the draws it passes on, so two runs can be compared draw for draw.
class CountingRandom final : public Random {
public:
    explicit CountingRandom(uint32_t seed) : random_(seed) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        ++draws_;
        return random_.Range(lo, hi);
    }
    int draws() const { return draws_; }

private:
    MersenneRandom random_;
    int draws_ = 0;
};

// A log nobody reads must change nothing but the lines: the same draws, the
// same texts and answer as with every line kept.
TEST(Catalogue, ALogNobodyReadsLeavesEveryQuestionAsItIs) {
    for (const CatalogueEntry& entry : Catalogue()) {
        ASSERT_NE(entry.generate, nullptr) << entry.number;
        SCOPED_TRACE(entry.name);
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            CountingRandom keptRandom(seed);
            CountingRandom silentRandom(seed);
            headless::CapturingLog kept;
            SilentLog silent;
            QuestionState withLines;
            QuestionState withoutLines;
            const Preparation a =
                PrepareGeneratorQuestion(withLines, keptRandom, kept, entry.generate);
            const Preparation b =
                PrepareGeneratorQuestion(withoutLines, silentRandom, silent, entry.generate);
            EXPECT_EQ(keptRandom.draws(), silentRandom.draws());
            EXPECT_EQ(a.gaveUp, b.gaveUp);
            EXPECT_EQ(withLines.answer, withoutLines.answer);
            EXPECT_EQ(withLines.number, withoutLines.number);
            EXPECT_EQ(withLines.textIf, withoutLines.textIf);
            EXPECT_EQ(withLines.textquestion, withoutLines.textquestion);
            EXPECT_EQ(withLines.solveText, withoutLines.solveText);
            EXPECT_EQ(withLines.solveText1, withoutLines.solveText1);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace aptiquiz
