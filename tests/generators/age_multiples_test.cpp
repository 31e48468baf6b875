/*
 * Feeds three generators of father and son questions with scripted draws; in each question the
 * father's age is a whole multiple of the son's at two moments. A generator draws the gap or gaps
 * and one age of the son, then looks for fitting ages of the father and draws a variant for each
 * match, the last match replacing those before it. The tests therefore list one variant per match
 * and read the unused ones as a sign of how many matches there were. Going through all first draws
 * gives the exact share without a match, and a long random run is held against it.
 */
#include "generators/age_multiples.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

// Enough variant draws for any number of matches; the unused ones tell how
// many matches there were.
std::vector<int32_t> WithVariants(std::vector<int32_t> draws, int32_t v, int count = 29) {
    // draws is a copy, so the caller's list stays as it was. Each match takes one of the added
    // values, which leaves 29 minus the number of matches. EveryDrawEitherMatchesOrIsReplaced
    // compares with a literal 29 and so depends on the default count.
    draws.insert(draws.end(), count, v);
    return draws;
}

// One scripted run and the question that must stand at its end. The first draws are D and the
// son's age at the earlier moment; the generator with two gaps takes the years back, the years
// ahead and then the son's past age.
struct MultiplesCase {
    const char* name;
    GeneratorFn generator;
    // There must be as many variants as matches. In {3, 2, 4, 3, 2, 4, 1} the gap is 3, the son's
    // past age is 2 and five variants follow; the first four belong to matches that are
    // overwritten, and only the closing 1 shapes the result.
    std::vector<int32_t> draws;  // the generator's own, one variant draw per match
    // Variant 1 asks for the father's present age, 2 for the son's, 3 and 4 for the same two at
    // the other moment, which is the later one when there are two gaps. With 52 and 2 three years
    // ago and 55 and 5 now, the answers are 55, 5, 52 and 2.
    int32_t answer;
    const char* question;
    // Explains the ages of the last match whatever is asked, so the four variants of one match
    // share one text.
    const char* solveText;
};

class MultiplesTable : public ::testing::TestWithParam<MultiplesCase> {};

TEST_P(MultiplesTable, LastMatchStatesQuestionAnswerAndSolution) {
    const MultiplesCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "If,");
    EXPECT_EQ(run.shown.textThen, "");
    EXPECT_EQ(run.shown.timeLimit, 120);
    EXPECT_TRUE(run.q.number.empty());
    // The full preparation test starts with a drawn 5 and also ends with 30, so the drawn value
    // does not last.
    EXPECT_EQ(run.q.len, 30);
    EXPECT_EQ(run.shown.answer, c.answer);
    EXPECT_EQ(run.shown.body, c.question);
    EXPECT_EQ(run.q.solveText, c.solveText);
    // Unlike solveText, this closing line follows the variant, so it is built from the expected
    // answer.
    EXPECT_EQ(run.q.solveText1, "\n\n\n\n So answer is = " + std::to_string(c.answer));
}

// x is the son's present age. From 11x - 3 = 26x - 78 follows 15x = 75, so x = 5 and the father is
// 55. Three years ago they were 2 and 52, and 52 = 26 * 2.
const char kSolution22[] =
    "Let us consider,\n the age of son is=x,\nwhereas father age is=11x\n\nThen, (11x-3)=26(x-3)\n"
    "   or,15x=75\nThe value of x= 5\nThe present age of son is= 5\nThe present age of father "
    "is= 11x5=55\n";
// x is again the son's present age, but the second moment lies ahead: 26x + 3 = 11x + 33 gives 15x
// = 30 and x = 2. After 3 years the ages are 5 and 55, and 55 = 11 * 5.
const char kSolution23[] =
    "Let us consider,\n the age of son is=x,\nwhereas father age is=26x\n\nThen, (26x+3)=11(x+3)\n"
    "   or,15x=30\nThe value of x= 2\nThe present age of son is= 2\nThe present age of father "
    "is= 26x2=52\n";
// Here x is the son's age at the later moment, not the present one, and 7 is the whole span of 3 +
// 4 years. From 7x - 7 = 28x - 196 follows x = 9 with a father of 63; seven years earlier they
// were 2 and 56 = 28 * 2.
const char kSolution24[] =
    "Let us consider, after 4 years,\n the age of son will be=x,\nwhereas father age will be=7x\n\n"
    "Then, (7x-7)=28(x-7)\n   or,21x=189\nThe value of x= 9\nThe present age of son will be= 9\n"
    "The present age of father will be= 7x9=63\n";

// 22 with D = 3, sPast = 2 matches five times, 23 with D = 3, sNow = 2 five
// times, 24 with A = 3, B = 4, sPast = 2 three times; the last match stands.
INSTANTIATE_TEST_SUITE_P(
    Stories, MultiplesTable,
    ::testing::Values(
        MultiplesCase{"AgoFatherNow",
                      FatherSonMultiplesAgoAndNow,
                      {3, 2, 4, 3, 2, 4, 1},
                      55,
                      "    3 years ago, Father was 26 times aged than son. Now Father is aged 11 "
                      "times more than his son. What is present age of father?",
                      kSolution22},
        MultiplesCase{"AgoSonNow",
                      FatherSonMultiplesAgoAndNow,
                      {3, 2, 1, 1, 1, 1, 2},
                      5,
                      "    3 years ago, Father was 26 times aged than son. Now Father is aged 11 "
                      "times more than his son. What is present age of son?",
                      kSolution22},
        MultiplesCase{"AgoFatherThen",
                      FatherSonMultiplesAgoAndNow,
                      {3, 2, 1, 1, 1, 1, 3},
                      52,
                      "    3 years ago, Father was 26 times aged than son. Now Father is aged 11 "
                      "times more than his son. 3 years ago, what was aged of father?",
                      kSolution22},
        MultiplesCase{"AgoSonThen",
                      FatherSonMultiplesAgoAndNow,
                      {3, 2, 1, 1, 1, 1, 4},
                      2,
                      "    3 years ago, Father was 26 times aged than son. Now Father is aged 11 "
                      "times more than his son. 3 years ago, what was aged of son?",
                      kSolution22},
        // (156, 153) and larger would match too, but a present age above 149
        // is never used.
        MultiplesCase{"AgoOldestFatherKept",
                      FatherSonMultiplesAgoAndNow,
                      {3, 9, 2, 3, 1},
                      120,
                      "    3 years ago, Father was 13 times aged than son. Now Father is aged 10 "
                      "times more than his son. What is present age of father?",
                      "Let us consider,\n the age of son is=x,\nwhereas father age is=10x\n\n"
                      "Then, (10x-3)=13(x-3)\n   or,3x=36\nThe value of x= 12\nThe present age "
                      "of son is= 12\nThe present age of father is= 10x12=120\n"},
        MultiplesCase{"AheadFatherNow",
                      FatherSonMultiplesNowAndAhead,
                      {3, 2, 1, 1, 1, 1, 1},
                      52,
                      "    Father is aged 26 times more than his son. After 3 years, Father will "
                      "be aged 11 times more than his son. What is present age of father?",
                      kSolution23},
        MultiplesCase{"AheadSonNow",
                      FatherSonMultiplesNowAndAhead,
                      {3, 2, 1, 1, 1, 1, 2},
                      2,
                      "    Father is aged 26 times more than his son. After 3 years, Father will "
                      "be aged 11 times more than his son. What is present age of son?",
                      kSolution23},
        MultiplesCase{"AheadFatherThen",
                      FatherSonMultiplesNowAndAhead,
                      {3, 2, 1, 1, 1, 1, 3},
                      55,
                      "    Father is aged 26 times more than his son. After 3 years, Father will "
                      "be aged 11 times more than his son. After 3 years, what will be aged of "
                      "father?",
                      kSolution23},
        MultiplesCase{"AheadSonThen",
                      FatherSonMultiplesNowAndAhead,
                      {3, 2, 1, 1, 1, 1, 4},
                      5,
                      "    Father is aged 26 times more than his son. After 3 years, Father will "
                      "be aged 11 times more than his son. After 3 years, what will be aged of "
                      "son?",
                      kSolution23},
        MultiplesCase{"BothFatherNow",
                      FatherSonMultiplesAgoAndAhead,
                      {3, 4, 2, 1, 1, 1},
                      59,
                      "    3 years ago, Father was 28 times aged than son. After 4 years, Father "
                      "will aged 7 times more than his son. What is present age of father?",
                      kSolution24},
        MultiplesCase{"BothSonNow",
                      FatherSonMultiplesAgoAndAhead,
                      {3, 4, 2, 1, 1, 2},
                      5,
                      "    3 years ago, Father was 28 times aged than son. After 4 years, Father "
                      "is aged 7 times more than his son. What is present age of son?",
                      kSolution24},
        MultiplesCase{"BothFatherLater",
                      FatherSonMultiplesAgoAndAhead,
                      {3, 4, 2, 1, 1, 3},
                      63,
                      "    3 years ago, Father was 28 times aged than son. After 4 years, Father "
                      "will aged 7 times more than his son. After 4 years, what will be the age "
                      "of father?",
                      kSolution24},
        MultiplesCase{"BothSonLater",
                      FatherSonMultiplesAgoAndAhead,
                      {3, 4, 2, 1, 1, 4},
                      9,
                      "    3 years ago, Father was 28 times aged than son. After 4 years, Father "
                      "is aged 7 times more than his son. After 4 what will be the age of son?",
                      kSolution24}),
    [](const ::testing::TestParamInfo<MultiplesCase>& p) { return std::string(p.param.name); });

// A run whose log is checked at both ends; the matches in between are covered only by the number
// of lines.
struct LogCase {
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;
    // In 23 the multiple of the later moment is logged first: 11 belongs to the time after 3
    // years, 26 to now. In 24 the difference line shows the 3 years back both times, and the 4
    // years ahead are not logged.
    std::vector<std::string> expected;  // the three start lines, then the last match's five
    // Three start lines and five for each match, so 3 + 5 * 5 = 28 for five matches and 3 + 3 * 5
    // = 18 for three.
    size_t lines;
};

TEST(AgeMultiples, LogsStartAndEveryMatch) {
    const LogCase cases[] = {
        {"22",
         FatherSonMultiplesAgoAndNow,
         {3, 2, 1, 1, 1, 1, 1},
         {"Son past age is 2", "Diffrent age is 3", "Son present age is 5", "1st multiple  is 26",
          "2nd multiple  is 11", "father past age is 52", "Diffrent age is 3",
          "father present age is 55"},
         3 + 5 * 5},
        {"23",
         FatherSonMultiplesNowAndAhead,
         {3, 2, 1, 1, 1, 1, 1},
         {"Son future age is 5", "Diffrent age is 3", "Son present age is 2", "1st multiple  is 11",
          "2nd multiple  is 26", "father future age is 55", "Diffrent age is 3",
          "father present age is 52"},
         3 + 5 * 5},
        {"24",
         FatherSonMultiplesAgoAndAhead,
         {3, 4, 2, 1, 1, 1},
         {"Son past age is 2", "Diffrent age is 3", "Son present age is 9", "1st multiple  is 28",
          "2nd multiple  is 7", "father past age is 56", "Diffrent age is 3",
          "father future age is 63"},
         3 + 3 * 5},
    };
    for (const LogCase& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
        // Has to be an assertion that stops the test: on a log with fewer lines, the iterators
        // begin() + 3 and end() - 5 below could leave the vector.
        ASSERT_EQ(run.log.size(), c.lines) << c.name;
        std::vector<std::string> shown(run.log.begin(), run.log.begin() + 3);
        shown.insert(shown.end(), run.log.end() - 5, run.log.end());
        EXPECT_EQ(shown, c.expected) << c.name;
    }
    // The first match of 22 (fNow 15, fPast 12) comes first after the start.
    const auto run =
        RunWithDraws(FatherSonMultiplesAgoAndNow, ContractState(), {3, 2, 1, 1, 1, 1, 1});
    // Index 3 is the first line after the start block. The son was 2 then, so a father of 12 gives
    // the multiple 12 / 2 = 6.
    EXPECT_EQ(run.log[3], "1st multiple  is 6");
    EXPECT_EQ(run.log[5], "father past age is 12");
}

// D = 7, sPast = 9 (sNow = 16): no multiple of 16 up to 149 is 7 more than a
// multiple of 9 from 18 on. Nothing is written and the question is replaced.
TEST(AgeMultiples, NoMatchLeavesNothingToAsk) {
    // Two draws are enough, because a variant is drawn only on a match. The father's age 16 would
    // be 9 seven years ago, but that is one times the son's age and does not count; the next fit,
    // 160, lies above 149.
    const auto run = RunWithDraws(FatherSonMultiplesAgoAndNow, ContractState(), {7, 9});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, 0);
    EXPECT_EQ(run.q.textquestion, "");
    EXPECT_EQ(run.q.solveText, "");
    EXPECT_EQ(run.q.solveText1, "");
    EXPECT_EQ(run.q.len, 30);
    EXPECT_TRUE(run.q.father_son);
    // A match would have added five more lines to the three start lines.
    EXPECT_EQ(run.log.size(), 3u);
}

// After the seven draws of the preparation come the same gap and past age as in the Ago stories,
// so the last match is again 52 then and 55 now, and variant 1 asks for the 55.
TEST(AgeMultiples, FullPreparationReplaysSeedsAndDraws) {
    // len 5 and six seed draws, then D, sPast and five variants.
    const auto run = gentest::PrepareWithDraws(FatherSonMultiplesAgoAndNow,
                                               {5, 3, 20, 10, 30, 5, 20, 3, 2, 1, 1, 1, 1, 1});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, 55);
    EXPECT_EQ(run.shown.textIf, "If,");
    EXPECT_EQ(run.q.len, 30);
    // a and b equal the first and third seed draws, still in place after the generator has run.
    EXPECT_EQ(run.q.a, 3);
    EXPECT_EQ(run.q.b, 10);
    EXPECT_TRUE(run.q.number.empty());
}

// Half open: hi itself is not drawn, so {3, 16} stands for the 13 values from 3 to 15.
struct DrawRange {
    int32_t lo, hi;
};

// A generator with the figures that the exhaustive test confirms and the random test then uses as
// its expected rate.
struct Member {
    const char* name;
    GeneratorFn generator;
    // Must be in the generator's own draw order, since each combination is replayed as the start
    // of a script.
    std::vector<DrawRange> firstDraws;  // the draws before the first variant
    int unmatched;                      // combinations of them with no match at all
    // The product of the range sizes: 13 * 8 = 104 with one gap, 13 * 13 * 8 = 1352 with two. A
    // changed range needs new values here and in unmatched.
    int combinations;
};

const Member kMembers[] = {
    {"Father_son_problem", FatherSonMultiplesAgoAndNow, {{3, 16}, {2, 10}}, 13, 104},
    {"Father_son_problem_future", FatherSonMultiplesNowAndAhead, {{3, 16}, {2, 10}}, 10, 104},
    {"Father_son_problem_Both_beforefuture",
     FatherSonMultiplesAgoAndAhead,
     {{3, 16}, {3, 16}, {2, 10}},
     437,
     1352},
};

std::vector<std::vector<int32_t>> AllCombinations(const std::vector<DrawRange>& ranges) {
    // Starts with one empty list, not with none; without a prefix to extend, the result would stay
    // empty.
    std::vector<std::vector<int32_t>> all = {{}};
    // Each round extends every prefix by every value of one range, so {2, 4} and {5, 7} give {2,
    // 5}, {2, 6}, {3, 5} and {3, 6}. A range without values would empty the whole result.
    for (const DrawRange& range : ranges) {
        std::vector<std::vector<int32_t>> longer;
        for (const std::vector<int32_t>& prefix : all) {
            for (int32_t value = range.lo; value < range.hi; ++value) {
                longer.push_back(prefix);
                longer.back().push_back(value);
            }
        }
        all = std::move(longer);
    }
    return all;
}

// Every combination of the gap(s) and the son's age, with every variant: the
// unmatched ones are exactly the counted ones, and every matched question
// asks a positive age.
TEST(AgeMultiples, EveryDrawEitherMatchesOrIsReplaced) {
    for (const Member& member : kMembers) {
        const auto combinations = AllCombinations(member.firstDraws);
        int unmatched = 0;
        for (const std::vector<int32_t>& first : combinations) {
            for (int32_t v = 1; v < 5; ++v) {
                const auto run =
                    RunWithDraws(member.generator, ContractState(), WithVariants(first, v));
                ASSERT_FALSE(run.drawError) << *run.drawError;
                // All 29 variants left over means that no match asked for one.
                const bool matched = run.unusedDraws < 29u;
                // Whether ages match does not depend on the variant, so a combination is counted
                // in the first of its four runs only.
                if (v == 1 && !matched) ++unmatched;
                if (matched) {
                    EXPECT_GT(run.shown.answer, 0) << member.name << " " << first[0];
                } else {
                    EXPECT_EQ(run.shown.answer, 0) << member.name;
                }
            }
        }
        // An exact count: moving an age limit or a draw range in the generator can shift it even
        // when the questions still read well.
        EXPECT_EQ(unmatched, member.unmatched) << member.name;
        EXPECT_EQ(combinations.size(), static_cast<size_t>(member.combinations)) << member.name;
    }
}

TEST(AgeMultiples, SoakNeverAsksForZeroOrLess) {
    for (const Member& member : kMembers) {
        const auto soak = gentest::Soak(member.generator, 100000, 22);
        EXPECT_FALSE(soak.firstFault) << member.name << ": " << *soak.firstFault;
        const double rate = static_cast<double>(soak.replaced) / soak.questions;
        // The casts keep both divisions from being cut down to whole numbers. The expected shares
        // are 13/104 = 0.125, 10/104, about 0.096, and 437/1352, about 0.323.
        const double exact = static_cast<double>(member.unmatched) / member.combinations;
        // For 100000 independent draws the standard deviation of these shares is at most about
        // 0.0015, so a tolerance of 0.01 leaves more than six of them and chance hardly ever fails
        // the test.
        EXPECT_NEAR(rate, exact, 0.01) << member.name;
        std::cout << member.name << " replaced " << soak.replaced << "/" << soak.questions
                  << " (exact " << member.unmatched << "/" << member.combinations << ")\n";
    }
}

}  // namespace
}  // namespace aptiquiz
