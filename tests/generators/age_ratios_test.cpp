/*
 * Drives the three generators that tell two ages as ratios at two moments, and pins down the
 * texts, answer and log lines they leave. Two parameterized tables feed scripted draws through
 * RunWithDraws: one holds stories that become questions, the other holds stories left unasked. A
 * sweep then calls the generators directly on every combination of story draws, and a soak runs
 * them through the shared test support. The order of the draws matters throughout, since a script
 * is only a list of numbers: gaps first, then r1, the step, k and the variants. An answer of 0 is
 * the sign of an unasked story that the table and the sweep both rely on.
 */
#include "generators/age_ratios.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "generator_test_support.h"
#include "platform/number_text.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

struct RatioCase {
    // Becomes the last part of the test's name, so it must be unique within the table and made of
    // letters and digits, as GoogleTest requires.
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;  // gaps, r1, the r2 step, k, then one variant per match
    int32_t answer;
    const char* question;
    const char* solution;  // nullptr: not checked here
};

class RatioTable : public ::testing::TestWithParam<RatioCase> {};

// The generator tries divisors in rising order and each match overwrites the question before it,
// so the last variant in the script decides what is asked: 1 for X's present age, 2 for Y's, 3 for
// the sum.
TEST_P(RatioTable, TheLargestCommonDivisorStands) {
    const RatioCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
    // Stops the case here, because the texts mean nothing once the script and the draws disagree.
    // The message is evaluated only on failure, so drawError is not dereferenced when it is empty.
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // Ties the number of variants in the script to the number of matches: a common divisor that
    // the search no longer finds would leave a draw over.
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, c.answer);
    EXPECT_EQ(run.q.textquestion, c.question);
    if (c.solution != nullptr) {
        EXPECT_EQ(run.q.solveText, c.solution);
    }
    EXPECT_EQ(run.q.solveText1, "\n\n\n\n So answer is = " + IntText(c.answer));
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "If,");
    EXPECT_TRUE(run.q.number.empty());
    EXPECT_EQ(run.q.len, 60);
}

// In BothMomentsX, r1 = 1, r2 = 1 + 1 = 2 and k = 4 make Y 4 and X 8 two years ago. Adding both
// gaps gives E1 = 8 and E2 = 12, and dividing by the last match, 4, gives the later ratio, told
// with X first as 3:2. X's present age adds only the first gap: 8 + 2 = 10. The solution solves
// back to k: 2(2x+4) = 3(1x+4) leaves 1x = 4.
INSTANTIATE_TEST_SUITE_P(
    Members, RatioTable,
    ::testing::Values(
        // E1 = 8, E2 = 12: i = 2 and i = 4 match; the second variant draw stands.
        RatioCase{
            "BothMomentsX",
            RatiosAgoAndAhead,
            {2, 2, 1, 1, 4, 3, 1},
            10,
            "    2 years ago the ratio between X and Y was 2:1. 2 years hence the ration of "
            "their age will be 3:2. What is present age of X?",
            "Let us consider, 2 years ago,\n the age of Y was=1x\nwhereas X age was=2x\nThen, "
            "(2x+4)/(1x+4)=3/2\nor, 2(2x+4)=3(1x+4)\n or,1x=4\nThe value of x= 4\nThe present "
            "age of Y is= (1x4+2)=6\nThe present age of X is= (2x4+2)=10\n"},
        RatioCase{"BothMomentsY",
                  RatiosAgoAndAhead,
                  {2, 2, 1, 1, 4, 1, 2},
                  6,
                  "    2 years ago the ratio between X and Y was 2:1. 2 years hence the ration of "
                  "their age will be 3:2. What is present age of Y?",
                  nullptr},
        RatioCase{"BothMomentsSum",
                  RatiosAgoAndAhead,
                  {2, 2, 1, 1, 4, 2, 3},
                  16,
                  "    2 years ago the ratio between X and Y was 2:1. 2 years hence the ration of "
                  "their age will be 3:2. What is the sum of their present age?",
                  nullptr},
        // E1 = 65, E2 = 130: the divisor 65 lies above the bound, so 13 stands
        // and the ratio keeps a factor 5.
        RatioCase{
            "GreatestDivisorAboveTheBound",
            RatiosAgoAndAhead,
            {2, 11, 4, 5, 13, 1, 3},
            173,
            "    2 years ago the ratio between X and Y was 9:4. 11 years hence the ration of "
            "their age will be 10:5. What is the sum of their present age?",
            "Let us consider, 2 years ago,\n the age of Y was=4x\nwhereas X age was=9x\nThen, "
            "(9x+13)/(4x+13)=10/5\nor, 5(9x+13)=10(4x+13)\n or,5x=65\nThe value of x= "
            "13\nThe present age of Y is= (4x13+2)=54\nThe present age of X is= "
            "(9x13+2)=119\n"},
        // The top of every range: E1 = 195, E2 = 290 share only 5.
        RatioCase{
            "LargestDraws",
            RatiosAgoAndAhead,
            {12, 12, 9, 5, 19, 1},
            278,
            "    12 years ago the ratio between X and Y was 14:9. 12 years hence the ration of "
            "their age will be 58:39. What is present age of X?",
            "Let us consider, 12 years ago,\n the age of Y was=9x\nwhereas X age was=14x\nThen, "
            "(14x+24)/(9x+24)=58/39\nor, 39(14x+24)=58(9x+24)\n or,24x=456\nThe value of x= "
            "19\nThe present age of Y is= (9x19+12)=183\nThe present age of X is= "
            "(14x19+12)=278\n"},
        RatioCase{
            "AgoAndNow",
            RatiosAgoAndNow,
            {4, 1, 1, 4, 1, 2},
            8,
            "    Now the ration of their age is 3:2. 4 years ago the ratio between X and Y was "
            "2:1. What is present age of Y?",
            "Let us consider, 4 years ago,\n the age of Y was=1x\nwhereas X age was=2x\nThen, "
            "(2x+4)/(1x+4)=3/2\nor, 2(2x+4)=3(1x+4)\n or,1x=4\nThe value of x= 4\nThe present "
            "age of Y is= (1x4+4)=8\nThe present age of X is= (2x4+4)=12\n"},
        RatioCase{
            "AgoAndNowSum",
            RatiosAgoAndNow,
            {4, 1, 1, 4, 2, 3},
            20,
            "    Now the ration of their age is 3:2. 4 years ago the ratio between X and Y was "
            "2:1. What is the sum of their present age?",
            nullptr},
        RatioCase{
            "AheadAndNow",
            RatiosAheadAndNow,
            {2, 2, 1, 4, 3},
            16,
            "    After 2 years the ratio between X and Y will be 3:2. Now the ration of their "
            "age is 5:3. What is the sum of their present age?",
            "Let us consider, After 2 years,\n the age of Y will be=2x\nwhereas X age will "
            "be=3x\nThen, (3x-2)/(2x-2)=5/3\nor, 3(3x-2)=5(2x-2)\n or,1x=4\nThe value of x= "
            "4\nThe present age of Y is= (2x4-2)=6\nThe present age of X is= (3x4-2)=10\n"},
        RatioCase{
            "AheadAndNowX",
            RatiosAheadAndNow,
            {2, 2, 1, 4, 1},
            10,
            "    After 2 years the ratio between X and Y will be 3:2. Now the ration of their "
            "age is 5:3. What is present age of X?",
            nullptr}),
    [](const ::testing::TestParamInfo<RatioCase>& p) { return std::string(p.param.name); });

// Three lines give k and the two later ages, then each match adds seven lines. For i = 2 the ages
// 8 and 12 become 4 and 6, for i = 4 they become 2 and 3, while ratio1 and ratio2 repeat the drawn
// r1 = 1 and r2 = 2. The whole list is compared, so order and spacing count too.
TEST(AgeRatios, LogsTheAgesAndEveryMatch) {
    const auto run = RunWithDraws(RatiosAgoAndAhead, ContractState(), {2, 2, 1, 1, 4, 3, 1});
    const std::vector<std::string> expected = {
        " value is 4",   " Equation 1 is 8", " Equation 2 is 12", " ratio 3 is 4",
        " ratio 4 is 6", " i is 2",          " Different is 2",   " Different 1 is 2",
        " ratio1 is 1",  "ratio2 is 2",      " ratio 3 is 2",     " ratio 4 is 3",
        " i is 4",       " Different is 2",  " Different 1 is 2", " ratio1 is 1",
        "ratio2 is 2"};
    EXPECT_EQ(run.log, expected);
}

// With r1 = 2, r2 = 3 and k = 4 the ages after 2 years are 8 and 12, so they are 6 and 10 now.
// Only i = 2 divides both, which gives a single block of six lines, without the one for a second
// gap.
TEST(AgeRatios, OneGapGeneratorsLogNoSecondGap) {
    const auto run = RunWithDraws(RatiosAheadAndNow, ContractState(), {2, 2, 1, 4, 3});
    const std::vector<std::string> expected = {
        " value is 4", " Equation 1 is 6", " Equation 2 is 10", " ratio 3 is 3", " ratio 4 is 5",
        " i is 2",     " Different is 2",  " ratio1 is 2",      "ratio2 is 3"};
    EXPECT_EQ(run.log, expected);
}

struct UnaskedCase {
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;
    // Shows where the story was dropped: three lines mean that both ages were worked out and no
    // divisor matched, one line means that it ended before the ages were logged.
    std::vector<std::string> log;
};

// No question: nothing written, the answer left at 0, and no variant drawn.
class UnaskedTable : public ::testing::TestWithParam<UnaskedCase> {};

TEST_P(UnaskedTable, LeavesTheQuestionToBeReplaced) {
    const UnaskedCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, 0);
    EXPECT_EQ(run.q.textquestion, "");
    EXPECT_EQ(run.q.solveText, "");
    EXPECT_EQ(run.q.solveText1, "");
    EXPECT_TRUE(run.q.father_son);
    EXPECT_EQ(run.q.len, 60);
    EXPECT_EQ(run.log, c.log);
}

// The ahead story subtracts its gap, so a low k can push Y to 0 or below. With A = 2, r1 = 1 and
// step 1, k = 3 gives present ages 1 and 4, which share no divisor from 2 up. With k = 2 they are
// 0 and 2, which do share 2, so the search alone would accept them; that is why the check on Y's
// age has to come first.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnaskedTable,
    ::testing::Values(
        // Present ages 5 and 8 share no divisor.
        UnaskedCase{"AgoCoprime",
                    RatiosAgoAndNow,
                    {2, 1, 1, 3},
                    {" value is 3", " Equation 1 is 5", " Equation 2 is 8"}},
        UnaskedCase{"BothMomentsCoprime",
                    RatiosAgoAndAhead,
                    {2, 3, 1, 1, 2},
                    {" value is 2", " Equation 1 is 7", " Equation 2 is 9"}},
        // Y's present age 1 is the smallest kept: the search runs and finds nothing.
        UnaskedCase{"AheadYoungestKept",
                    RatiosAheadAndNow,
                    {2, 1, 1, 3},
                    {" value is 3", " Equation 1 is 1", " Equation 2 is 4"}},
        // Y's present age 2 * 1 - 2 = 0: given up before the search.
        UnaskedCase{"AheadYJustBorn", RatiosAheadAndNow, {2, 1, 1, 2}, {" value is 2"}},
        // Y's present age 3 * 1 - 12 = -9.
        UnaskedCase{"AheadYUnborn", RatiosAheadAndNow, {12, 1, 2, 3}, {" value is 3"}}),
    [](const ::testing::TestParamInfo<UnaskedCase>& p) { return std::string(p.param.name); });

// The ages 1 * 4 and 2 * 4 grow by A = 4 to 8 and 12, and the last variant, 1, asks for X. The
// second moment of this story is the present, so X's answer is 12 itself with no further gap to
// add.
TEST(AgeRatios, FullPreparationAsksTheWordProblem) {
    // len 4 and the six seeds, then A = 4, r1 = 1, step 1, k = 4 and the
    // variants of the matches i = 2 and i = 4.
    const auto run =
        gentest::PrepareWithDraws(RatiosAgoAndNow, {4, 3, 20, 10, 30, 5, 20, 4, 1, 1, 4, 1, 1});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "If,");
    EXPECT_EQ(run.shown.textThen, "");
    EXPECT_EQ(run.shown.timeLimit, 120);
    EXPECT_EQ(run.shown.body,
              "    Now the ration of their age is 3:2. 4 years ago the ratio between X and Y was "
              "2:1. What is present age of X?");
    EXPECT_EQ(run.shown.answer, 12);
    EXPECT_TRUE(run.q.number.empty());
    // The preparation drew 4 for len, so 60 here shows that the drawn value has been replaced by
    // the end of the run.
    EXPECT_EQ(run.q.len, 60);
}

// Answers every draw with the next value of its range, wrapping: the variant
// draws after the scripted values.
class CyclingRandom final : public Random {
public:
    int32_t Range(int32_t lo, int32_t hi) override {
        // An empty range returns lo without using up a step, and keeps the remainder below from
        // dividing by zero.
        if (hi <= lo) return lo;
        // The upper end is excluded: successive calls of Range(1, 4) give 1, 2, 3, 1.
        return lo + static_cast<int32_t>(next_++ % static_cast<uint32_t>(hi - lo));
    }

private:
    // Unsigned, so that running past the largest value wraps round instead of overflowing.
    uint32_t next_ = 0;
};

// The sweep makes up to 98010 generator calls and checks no log lines, so they are dropped rather
// than stored.
class QuietLog final : public DebugLog {
public:
    void Write(const std::string&) override {}
};

// The count of questions includes the replaced ones, so replaced / questions is a share of all the
// draws.
struct Sweep {
    int questions = 0;
    int replaced = 0;
};

// Runs the generator on every combination of its equally likely draws and
// checks each standing question: a positive answer and x = k.
Sweep SweepAll(GeneratorFn generator, bool secondGap) {
    Sweep sweep;
    // Shared by all stories of the sweep, so the cycle carries on from one to the next and the
    // variants vary instead of starting at 1 each time.
    CyclingRandom variants;
    QuietLog quiet;
    for (int32_t A = 2; A < 13; ++A) {
        // Without a second gap B is unused, and the loop runs once so that no story is counted
        // twice.
        for (int32_t B = 2; B < (secondGap ? 13 : 3); ++B) {
            for (int32_t r1 = 1; r1 < 10; ++r1) {
                for (int32_t step = 1; step < 6; ++step) {
                    for (int32_t k = 2; k < 20; ++k) {
                        std::vector<int32_t> draws = {A, r1, step, k};
                        // The second gap is drawn directly after the first, before r1.
                        if (secondGap) draws.insert(draws.begin() + 1, B);
                        ScriptedRandom random(draws, &variants);
                        // A fresh state for each story, so that an answer from the one before
                        // cannot hide an unasked one.
                        QuestionState q = ContractState();
                        generator(q, random, quiet);
                        ++sweep.questions;
                        if (q.answer == 0) {
                            ++sweep.replaced;
                            continue;
                        }
                        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions can only
                        // be used in functions that return void.
                        EXPECT_GT(q.answer, 0) << q.textquestion;
                        // The line break after the number makes it match whole: for k = 4, a
                        // solution ending in 40 would not pass.
                        EXPECT_NE(q.solveText.find("\nThe value of x= " + IntText(k) + "\n"),
                                  std::string::npos)
                            << q.solveText;
                    }
                }
            }
        }
    }
    return sweep;
}

TEST(AgeRatios, EveryDrawGivesAWholeAnswerOrNone) {
    const Sweep both = SweepAll(RatiosAgoAndAhead, true);
    const Sweep ago = SweepAll(RatiosAgoAndNow, false);
    const Sweep after = SweepAll(RatiosAheadAndNow, false);
    // The cast comes before the division, which would otherwise be done in integers and give 0 for
    // any share below 1.
    const auto share = [](const Sweep& s) { return double(s.replaced) / s.questions; };
    std::cout << "replaced over all draws: 30 " << share(both) << ", 31 " << share(ago) << ", 32 "
              << share(after) << "\n";
    // The sweep covers each combination once and the variant does not affect whether a story is
    // asked, so the share is a fixed number and not a sample. The tolerance only allows for the
    // rounded figure.
    EXPECT_NEAR(share(both), 0.48, 0.01);
    EXPECT_NEAR(share(ago), 0.47, 0.01);
    // The ahead story also loses the draws where Y is not yet born now.
    EXPECT_GT(share(after), share(ago));
}

TEST(AgeRatios, SoakFindsNoFault) {
    const std::pair<int, GeneratorFn> members[] = {
        {30, RatiosAgoAndAhead}, {31, RatiosAgoAndNow}, {32, RatiosAheadAndNow}};
    for (const auto& [number, member] : members) {
        const auto soak = gentest::Soak(member, 100000);
        EXPECT_FALSE(soak.firstFault) << number << ": " << *soak.firstFault;
        std::cout << "generator " << number << " replaced " << soak.replaced << "/"
                  << soak.questions << "\n";
        // Both outcomes must occur: a run in which every story was replaced would report no fault
        // without having tested a question.
        EXPECT_GT(soak.replaced, 0);
        EXPECT_LT(soak.replaced, soak.questions);
    }
}

}  // namespace
}  // namespace aptiquiz
