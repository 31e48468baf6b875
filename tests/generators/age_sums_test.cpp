/*
 * Pins five age-puzzle generators by feeding them scripted draws and comparing question, answer,
 * worked solution and log with literal text. A generator takes a gap and a total, then tries
 * divisors from 2 up to 30; a later match overwrites an earlier one, so the last decides what is
 * asked. The first tests check single scripted runs, including draws that yield no question.
 * AllDraws then walks the whole draw space, and the soak test compares its share of unanswered
 * draws with the replacement rate seen under random drawing.
 */
#include "generators/age_sums.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

// One table row: scripted draws in, expected texts out. The draws start with the gap D and the
// total, followed by the variants, so {2, 102, 2, 2, 1} means D = 2, S = 102 and three matches.
// The last variant selects the question that is checked; in 25 to 28 a 1 asks for the parent's age
// and a 2 for the child's.
struct SumsCase {
    // Becomes the suffix of the gtest test name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;  // the generator's own, one variant draw per match
    int32_t answer;
    // Includes the four leading spaces the generators write, because the whole string is compared.
    const char* question;
    const char* solveText;
    const char* solveText1;
};

class SumsTable : public ::testing::TestWithParam<SumsCase> {};

// A match replaces the text and answer of the one before it, so comparing the final state also
// shows that nothing of an earlier match is left over.
TEST_P(SumsTable, LastMatchStatesQuestionAnswerAndSolution) {
    const SumsCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
    // ASSERT leaves the test here on a draw error, before any text is compared. The streamed
    // dereference is evaluated only on failure, when there is a value to print.
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // With no draw left over, the row also fixes the number of matches: two draws for D and the
    // total, plus one for each divisor found.
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "If,");
    EXPECT_EQ(run.shown.textThen, "");
    EXPECT_TRUE(run.q.number.empty());
    // The generators set len themselves: FullPreparationReplaysSeedsAndDraws starts from len 4 and
    // also ends with 30.
    EXPECT_EQ(run.q.len, 30);
    EXPECT_EQ(run.shown.answer, c.answer);
    EXPECT_EQ(run.shown.body, c.question);
    EXPECT_EQ(run.q.solveText, c.solveText);
    EXPECT_EQ(run.q.solveText1, c.solveText1);
}

// The tails are macros because adjacent string literals are joined at compile time, which a const
// char* could not be. The leading space separates them from the multiple that ends the text before
// them.
#define MOTHER_TAIL " times the age of the daughter. What is present age of the mother?"
#define DAUGHTER_TAIL " times the age of the daughter. What is present age of the daughter?"

// Worked for D = 2, S = 102: both were 2 years younger, so the ages then add up to 102 - 2x2 = 98.
// The last divisor is i = 14, the daughter's age then, and 98 / 14 = 7 parts leave 6 for the
// mother. Today they are 14 + 2 = 16 and 6x14 + 2 = 86.
const char kSolution25[] =
    "Let us consider, 2 years ago,\n the age of daughter was=x,\nwhereas mother age was=6x\n\n"
    "Then, (6x+2)+(x+2)=102\n   or,7x=98\nThe value of x= 14\nThe present age of Daughter was= "
    "16\nThe present age of Mother was= 6x16=86\n";
// Worked for D = 5, S = 58: in 5 years the ages add up to 58 + 2x5 = 68. There i = 17 is the
// daughter's future age and 68 / 17 = 4 parts give the multiple 3, so today they are 17 - 5 = 12
// and 3x17 - 5 = 46.
const char kSolution26[] =
    "Let us consider,\n the age of daughter is=x,\nwhereas mother age is=3x\n\nThen, "
    "(3x-5)+(x-5)=58\n   or,4x=68\nThe value of x= 17\nThe present age of Daughter is= 12\nThe "
    "present age of Mother is= 3x12=46\n";
// Worked for D = 5, S = 97: the multiple holds today while the sum lies ahead, so 97 - 2x5 = 87 is
// the present sum. i = 29 is therefore already the son's present age, and 87 / 29 - 1 = 2 makes
// the father 58.
const char kSolution27[] =
    "Let us consider,\n the age of son is=x,\nwhereas father age is=2x\n\nThen, 2x+x=97-(2x5)\n"
    "    or,3x=87\nThe value of x= 29\nThe present age of son is= 29\nThe present age of father "
    "is= 2x29=58\n";
// Here the sum lies in the past, so the years are added: 77 + 2x5 = 87. That is the same present
// sum as in kSolution27, hence the same ages 29 and 58.
const char kSolution28[] =
    "Let us consider,\n the age of son is=x,\nwhereas father age is=2x\n\nThen, 2x+x=77+(2x5)\n"
    "    or,3x=87\nThe value of x= 29\nThe present age of son is= 29\nThe present age of father "
    "is= 2x29=58\n";

// Has D = 3, F = 20 and the multiple W = 2 written into it, so it fits only rows with those draws;
// DifferenceSingleDivisor, where W is 8, spells out its own text.
#define QA29                                                                                       \
    "    Different of the ages of a mother and daughter is 20. 3 years ago, The mother's age was " \
    " 2"
#define QB29                                                                                     \
    "    Different of the ages of a mother and daughter is 20. After 3 years, The mother's age " \
    "will be 2"
// The difference of two ages stays the same over time, so F = 20 is W - 1 times the daughter's age
// when the multiple held. i = 20 gives W = 20 / 20 + 1 = 2; three years ago they were 20 and 40,
// today 23 and 43. The last line is left to the row, since variants 1 and 2 end differently.
#define TA29                                                                                    \
    "Let us consider, 3 years ago,\n the age of daughter was=x,\nwhereas mother age was=2x\n\n" \
    "Then, (2x+3)-(x+3)=20\n   or,1x=20\nThe value of x= 20"
// Shared by variants 3 and 4. The ages 20 and 40 lie 3 years ahead, so the present ones are 20 - 3
// = 17 and 40 - 3 = 37.
#define TB29                                                                                    \
    "Let us consider, After3 years,\n the age of daughter will be=x,\nwhereas Mother age will " \
    "be=2x\n\nThen, (2x-3)-(x-3)=20\n    or,1x=20\nThe value of x= 20"
// Shared by variants 5 and 6, where the multiple holds today: x = 20 is B's present age and A is
// 2x20 = 40, with no years added or taken off.
#define TC29                                                                                   \
    "Let us consider,\n the age of B is=x,\nwhereas A age is=2x\n\nThen, (2x-3)-(x-3)=20\n   " \
    "or,1x=20\nThe value of x= 20"

// 25 with D = 15, S = 40: 10 is divided by 2, 5 and 10; i = 10 stands with
// d = 0. With D = 2, S = 40: seven divisors of 36, i = 18 stands with d = 1.
// 26 with D = 5, S = 58: 68 is divided by 2, 4 and 17; the daughter's present
// ages -3 and -1 of the first two matches are overwritten by i = 17.
// 27 with D = 5, S = 97 and 28 with D = 5, S = 77: 87 is divided by 3 and 29.
// 29 with D = 3, F = 20: i = 20 of the divisors 2, 4, 5, 10, 20 stands, W = 2.
INSTANTIATE_TEST_SUITE_P(
    Stories, SumsTable,
    ::testing::Values(
        // Total 98: i = 2, 7 and 14 match and 14 stands with d = 6.
        SumsCase{
            "SumAgoMother",
            MotherDaughterSumNowMultipleAgo,
            {2, 102, 2, 2, 1},
            86,
            "    Sum of the ages of a mother and daughter is 102. 2 years ago, The mother's age "
            "was  6" MOTHER_TAIL,
            kSolution25,
            "\n\n\n\n So answer is = 86"},
        SumsCase{
            "SumAgoDaughter",
            MotherDaughterSumNowMultipleAgo,
            {2, 102, 1, 1, 2},
            16,
            "    Sum of the ages of a mother and daughter is 102. 2 years ago, The mother's age "
            "was  6" DAUGHTER_TAIL,
            kSolution25,
            "\n\n\n\n So answer is = 16"},
        // Total 84 has nine divisors up to 30; i = 28 stands with d = 2.
        SumsCase{
            "SumAgoNineMatches",
            MotherDaughterSumNowMultipleAgo,
            {3, 90, 1, 1, 1, 1, 1, 1, 1, 1, 2},
            31,
            "    Sum of the ages of a mother and daughter is 90. 3 years ago, The mother's age "
            "was  2" DAUGHTER_TAIL,
            "Let us consider, 3 years ago,\n the age of daughter was=x,\nwhereas mother age "
            "was=2x\n\nThen, (2x+3)+(x+3)=90\n   or,3x=84\nThe value of x= 28\nThe present "
            "age of Daughter was= 31\nThe present age of Mother was= 2x31=59\n",
            "\n\n\n\n So answer is = 31"},
        SumsCase{"SumAheadMother",
                 MotherDaughterSumNowMultipleAhead,
                 {5, 58, 2, 2, 1},
                 46,
                 "    Sum of the ages of a mother and daughter is 58. After 5 years, The mother's "
                 "age will  3" MOTHER_TAIL,
                 kSolution26,
                 "\n\n\n\n So answer is = 46"},
        SumsCase{"SumAheadDaughter",
                 MotherDaughterSumNowMultipleAhead,
                 {5, 58, 1, 1, 2},
                 12,
                 "    Sum of the ages of a mother and daughter is 58. After 5 years, The mother's "
                 "age will  3" DAUGHTER_TAIL,
                 kSolution26,
                 "\n\n\n\n So answer is = 12"},
        SumsCase{
            "MultipleNowSumAheadFather",
            FatherSonMultipleNowSumAhead,
            {5, 97, 2, 1},
            58,
            "    Father is 2 times as old as his son. 5 years hence, The sum of their age will "
            "be  97 years. Detemine the present age of the father.",
            kSolution27,
            "\n\n\n\n So answer is = 58"},
        SumsCase{
            "MultipleNowSumAheadSon",
            FatherSonMultipleNowSumAhead,
            {5, 97, 1, 2},
            29,
            "    Father is 2 times as old as his son. 5 years hence, The sum of their age will "
            "be  97 years. Detemine the present age of his son.",
            kSolution27,
            "\n\n\n\n So answer is = 29"},
        SumsCase{
            "SumAgoMultipleNowFather",
            FatherSonSumAgoMultipleNow,
            {5, 77, 2, 1},
            58,
            "    5 years ago, The sum of their age was  77. Now Father is 2 times as old as his "
            "son. Detemine the present age of the father.",
            kSolution28,
            "\n\n\n\n So answer is = 58"},
        SumsCase{
            "SumAgoMultipleNowSon",
            FatherSonSumAgoMultipleNow,
            {5, 77, 1, 2},
            29,
            "    5 years ago, The sum of their age was  77. Now Father is 2 times as old as his "
            "son. Detemine the present age of the son.",
            kSolution28,
            "\n\n\n\n So answer is = 29"},
        SumsCase{"DifferenceAgoMother",
                 AgeDifferenceWithMultiple,
                 {3, 20, 6, 6, 6, 6, 1},
                 43,
                 QA29 MOTHER_TAIL,
                 TA29 "\nThe present age of Mother is= (2x20)+3=43\n",
                 "\n\n\n\n So Mother age is = 43"},
        SumsCase{"DifferenceAgoDaughter",
                 AgeDifferenceWithMultiple,
                 {3, 20, 1, 1, 1, 1, 2},
                 23,
                 QA29 DAUGHTER_TAIL,
                 TA29 "\nThe present age of Daughter is= (20+3)=23\n",
                 "\n\n\n\n So Daughter age is = 23"},
        SumsCase{"DifferenceAheadMother",
                 AgeDifferenceWithMultiple,
                 {3, 20, 1, 1, 1, 1, 3},
                 37,
                 QB29 " times the age of the daughter. What will be the age of the mother, after 3 "
                      "years?",
                 TB29 "\nAfter 3 years,The age of Mother will be= (2x20)-3 =37\n",
                 "\n\n\n\n So the age of Mother will be is = 37"},
        // The first match (i = 2) would ask for a present age of -1; it is
        // overwritten and the question that stands is sound.
        SumsCase{"DifferenceAheadDaughter",
                 AgeDifferenceWithMultiple,
                 {3, 20, 4, 4, 4, 4, 4},
                 17,
                 QB29 DAUGHTER_TAIL,
                 TB29 "\nThe present age of Daughter is= (20-3)=17\n",
                 "\n\n\n\n So Daughter age is = 17"},
        SumsCase{"DifferenceOfA",
                 AgeDifferenceWithMultiple,
                 {3, 20, 1, 1, 1, 1, 5},
                 40,
                 "    A is 2 as old as B.3 years ago, The difference between their age was 20 "
                 "years. How old is A today?",
                 TC29 "\nThe present age of A is= 2x20=40\n",
                 "\n\n\n\n So A age is = 40"},
        SumsCase{"DifferenceOfB",
                 AgeDifferenceWithMultiple,
                 {3, 20, 1, 1, 1, 1, 6},
                 20,
                 "    A is 2 as old as B. 3 years ago, The difference between their age was 20 "
                 "years. How old is B today?",
                 TC29 "\n",
                 "\n\n\n\n So B age is = 20"},
        // F = 49: only i = 7 divides it, W = 8.
        SumsCase{"DifferenceSingleDivisor",
                 AgeDifferenceWithMultiple,
                 {6, 49, 4},
                 1,
                 "    Different of the ages of a mother and daughter is 49. After 6 years, The "
                 "mother's age will be 8" DAUGHTER_TAIL,
                 "Let us consider, After6 years,\n the age of daughter will be=x,\nwhereas Mother "
                 "age will be=8x\n\nThen, (8x-6)-(x-6)=49\n    or,7x=49\nThe value of x= 7\nThe "
                 "present age of Daughter is= (7-6)=1\n",
                 "\n\n\n\n So Daughter age is = 1"}),
    [](const ::testing::TestParamInfo<SumsCase>& p) { return std::string(p.param.name); });

// A row for the log alone. Here name is only printed in failure messages and may contain spaces,
// unlike the one in SumsCase.
struct LogCase {
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;
    // The log lines of the match that stands, in order. The layout depends on the generator: six
    // lines for 25, which logs no variant, seven for 26 to 28, and eight for 29, which adds two
    // ages after the gap.
    std::vector<std::string> lastMatch;
    // Matches times lines per match, so 3 * 7 = 21 says that overwritten matches are logged too.
    size_t lines;
};

TEST(AgeSums, LogsEveryMatch) {
    // In the 29 row D = 8 and F = 49 match at i = 7 with W = 49 / 7 + 1 = 8. The two age lines add
    // the gap, 7 + 8 = 15 and 56 + 8 = 64, and the two "after" lines subtract it, 7 - 8 = -1 and
    // 56 - 8 = 48.
    const LogCase cases[] = {
        {"25 logs no variant",
         MotherDaughterSumNowMultipleAgo,
         {2, 102, 1, 1, 1},
         {" i is 14", " Different is 2", " Sum is 102", "Multiple is 6", " Daughter age is 16",
          "Mother age  is 86"},
         3 * 6},
        {"26",
         MotherDaughterSumNowMultipleAhead,
         {5, 58, 1, 1, 2},
         {" i is 17", " Different is 5", " Sum is 58", "Multiple is 3", " Daughter age is 12",
          "Mother age  is 46", "M is 2"},
         3 * 7},
        {"27 prints the son's and father's ages under the same labels",
         FatherSonMultipleNowSumAhead,
         {5, 97, 1, 1},
         {" i is 29", " Different is 5", " Sum is 97", "Multiple is 2", " Daughter age is 29",
          "Mother age  is 58", "M is 1"},
         2 * 7},
        {"28",
         FatherSonSumAgoMultipleNow,
         {5, 77, 2, 2},
         {" i is 29", " Different is 5", " Sum is 77", "Multiple is 2", " Daughter age is 29",
          "Mother age  is 58", "M is 2"},
         2 * 7},
        {"29",
         AgeDifferenceWithMultiple,
         {8, 49, 3},
         {" i is 7", " Different is 8", " Sum is 49", "Multiple is 8", " Daughter age is 15",
          "Mother age  is 64", "after Daughter age is -1", " after Mother age  is 48"},
         8},
    };
    for (const LogCase& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
        ASSERT_FALSE(run.drawError) << *run.drawError;
        // Has to stop the test on a mismatch: the next line steps back from the end of the log,
        // which is undefined if the log is shorter than lastMatch.
        ASSERT_EQ(run.log.size(), c.lines) << c.name;
        const std::vector<std::string> last(run.log.end() - c.lastMatch.size(), run.log.end());
        EXPECT_EQ(last, c.lastMatch) << c.name;
    }
}

// Variant 3 of 29 takes the mother's present age as its answer, the value
// its solution's last line derives.
TEST(AgeSums, DifferenceAheadMotherTakesTheDerivedAge) {
    // F = 49 matches at i = 7 with W = 8, so the mother will be 56 in 2 years and is 56 - 2 = 54
    // now.
    const auto run = RunWithDraws(AgeDifferenceWithMultiple, ContractState(), {2, 49, 3});
    EXPECT_EQ(run.shown.answer, 54);
    EXPECT_EQ(run.q.solveText1, "\n\n\n\n So the age of Mother will be is = 54");
}

// Draws whose standing question would ask for an impossible age, or whose working breaks down.
struct GiveUpCase {
    const char* why;
    GeneratorFn generator;
    std::vector<int32_t> draws;  // exactly the draws taken before giving up
    // Lines logged before the stop, which shows how far the generator got: a multiple of 7 for 27,
    // and 8 for the single match of 29.
    size_t logLines;
};

// Each fault stops the generator where it arises: no further draws, answer
// 0, and no text left from an earlier, overwritten match.
TEST(AgeSums, UnsoundStandingQuestionIsGivenUp) {
    // In 26 with {2, 58} the future sum is 62 and i = 2 is its one divisor in range, so the
    // daughter is 2 - 2 = 0; the stop comes before a variant is drawn or a line logged. In 27 with
    // {2, 30} the sum 26 matches at 2 and 13, giving 14 lines and two variants, and stops at i =
    // 26, where the multiple is 26 / 26 - 1 = 0.
    const GiveUpCase cases[] = {
        {"26: daughter just born now (i = D = 2)", MotherDaughterSumNowMultipleAhead, {2, 58}, 0},
        {"26: daughter unborn now (i = 2, D = 9)", MotherDaughterSumNowMultipleAhead, {9, 44}, 0},
        {"27: total 0, d + 1 = 0 at the first match", FatherSonMultipleNowSumAhead, {15, 30, 1}, 7},
        {"27: i = total 26, father aged 0", FatherSonMultipleNowSumAhead, {2, 30, 1, 1}, 14},
        {"29 variant 4: daughter aged 0 now", AgeDifferenceWithMultiple, {7, 49, 4}, 8},
        {"29 variant 4: daughter aged -6 now", AgeDifferenceWithMultiple, {13, 49, 4}, 8},
    };
    for (const GiveUpCase& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
        ASSERT_FALSE(run.drawError) << c.why << ": " << *run.drawError;
        EXPECT_EQ(run.unusedDraws, 0u) << c.why;
        // Answer 0 with empty texts is also what NoDivisorLeavesNothingToAsk expects, so a
        // given-up question ends in the same state as one without a match.
        EXPECT_EQ(run.shown.answer, 0) << c.why;
        EXPECT_EQ(run.q.textquestion, "") << c.why;
        EXPECT_EQ(run.q.solveText, "") << c.why;
        EXPECT_EQ(run.q.solveText1, "") << c.why;
        EXPECT_EQ(run.log.size(), c.logLines) << c.why;
        // One more draw is never taken.
        std::vector<int32_t> more = c.draws;
        // The first run cannot tell a generator that stopped from one that merely used up its
        // list; with a spare draw, exactly one must remain.
        more.push_back(1);
        EXPECT_EQ(RunWithDraws(c.generator, ContractState(), more).unusedDraws, 1u) << c.why;
    }
}

// The same stories asked otherwise stand.
TEST(AgeSums, OnlyTheUnsoundAskingIsGivenUp) {
    // The same draws as the last two give-up rows, but variant 1 places the multiple in the past
    // and adds the gap, so the mother is 13 + 56 = 69 and, in the second check, 7 + 56 = 63.
    EXPECT_EQ(RunWithDraws(AgeDifferenceWithMultiple, ContractState(), {13, 49, 1}).shown.answer,
              13 + 7 * 8);
    EXPECT_EQ(RunWithDraws(AgeDifferenceWithMultiple, ContractState(), {7, 49, 1}).shown.answer,
              7 + 7 * 8);
}

TEST(AgeSums, NoDivisorLeavesNothingToAsk) {
    // The totals left after the gap are primes above 30: 41 - 2x2 = 37 and 31 + 2x3 = 37, while 29
    // uses F unchanged. Being above 30, they are not tried as their own divisors.
    const std::pair<GeneratorFn, std::vector<int32_t>> cases[] = {
        {MotherDaughterSumNowMultipleAgo, {2, 41}},  // 37
        {FatherSonSumAgoMultipleNow, {3, 31}},       // 37
        {AgeDifferenceWithMultiple, {2, 31}},        // 31
        {AgeDifferenceWithMultiple, {13, 47}},       // 47
    };
    for (const auto& [generator, draws] : cases) {
        const auto run = RunWithDraws(generator, ContractState(), draws);
        ASSERT_FALSE(run.drawError) << *run.drawError;
        // D and the total are still drawn when nothing matches; no variant follows them.
        EXPECT_EQ(run.unusedDraws, 0u);
        EXPECT_EQ(run.shown.answer, 0);
        EXPECT_EQ(run.q.textquestion, "");
        EXPECT_EQ(run.q.solveText, "");
        EXPECT_TRUE(run.log.empty());
        // len and father_son are set even when there is no question to show.
        EXPECT_EQ(run.q.len, 30);
        EXPECT_TRUE(run.q.father_son);
    }
}

TEST(AgeSums, FullPreparationReplaysSeedsAndDraws) {
    // len 4 and six seed draws, then D, S and three variants.
    const auto run = gentest::PrepareWithDraws(MotherDaughterSumNowMultipleAgo,
                                               {4, 3, 20, 10, 30, 5, 20, 2, 102, 1, 1, 1});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    // The last match is i = 14 with variant 1, so this is the mother's age 6x14 + 2 = 86, as in
    // SumAgoMother.
    EXPECT_EQ(run.shown.answer, 86);
    EXPECT_EQ(run.shown.textIf, "If,");
    EXPECT_EQ(run.q.len, 30);
    // The first and third seed draws are still in a and b afterwards, although len has changed
    // from 4 to 30.
    EXPECT_EQ(run.q.a, 3);
    EXPECT_EQ(run.q.b, 10);
}

// Describes one generator's draw space for AllDraws and the soak test. Upper bounds are exclusive,
// matching the loops below.
struct Member {
    const char* name;
    GeneratorFn generator;
    int32_t gapHi, totalLo, totalHi;  // D in [2, gapHi), the total in [totalLo, totalHi)
    // Variants are numbered from 1 up to and including this value.
    int32_t variants;
    // If false, EveryDrawIsAskedSoundlyOrReplaced demands that givenUp is 0 for this generator.
    bool canGiveUp;
};

// The exact rate is computed over these ranges, so they have to follow the ranges the generators
// draw from; otherwise the soak comparison drifts apart.
const Member kMembers[] = {
    {"Father_son_problem_Sum", MotherDaughterSumNowMultipleAgo, 16, 40, 160, 2, true},
    {"Father_son_problem_Sum_future", MotherDaughterSumNowMultipleAhead, 10, 30, 180, 2, true},
    {"Father_son_problem_Sum_future_1", FatherSonMultipleNowSumAhead, 16, 30, 180, 2, true},
    {"Father_son_problem_Sum_1", FatherSonSumAgoMultipleNow, 16, 30, 180, 2, true},
    {"Father_son_problem_Deduct", AgeDifferenceWithMultiple, 14, 14, 50, 6, true},
};

struct Outcomes {
    int asked = 0, unmatched = 0, givenUp = 0;
    int all() const { return asked + unmatched + givenUp; }
};

// Every D, total and variant (the same variant at every match): a question is
// asked with a positive answer, has no match, or is given up.
Outcomes AllDraws(const Member& member) {
    // Weighs each combination equally. For AgeDifferenceWithMultiple that is 12 gaps, 36 totals
    // and 6 variants, or 2592 runs.
    Outcomes outcomes;
    for (int32_t D = 2; D < member.gapHi; ++D) {
        for (int32_t total = member.totalLo; total < member.totalHi; ++total) {
            for (int32_t v = 1; v <= member.variants; ++v) {
                std::vector<int32_t> draws = {D, total};
                // The divisors tried run from 2 to 30, which is 29 values, so 29 variants suffice
                // even if each of them matched.
                draws.insert(draws.end(), 29, v);
                const auto run = RunWithDraws(member.generator, ContractState(), draws);
                // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that
                // returns void.
                EXPECT_FALSE(run.drawError) << member.name;
                // All 29 left means no variant was drawn: either nothing matched or, as in 26 with
                // D = 2 and total 58, the generator stopped before its first one. The soak test
                // uses unmatched and givenUp only as a sum, so this split does not affect it.
                if (run.unusedDraws == 29u) {
                    ++outcomes.unmatched;
                    EXPECT_EQ(run.shown.answer, 0) << member.name;
                } else if (run.shown.answer == 0) {
                    ++outcomes.givenUp;
                } else {
                    ++outcomes.asked;
                    // The answer is nonzero in this branch, so the check catches negative ages.
                    EXPECT_GT(run.shown.answer, 0) << member.name << " D " << D << " " << total;
                }
            }
        }
    }
    return outcomes;
}

TEST(AgeSums, EveryDrawIsAskedSoundlyOrReplaced) {
    for (const Member& member : kMembers) {
        const Outcomes o = AllDraws(member);
        if (!member.canGiveUp) {
            EXPECT_EQ(o.givenUp, 0) << member.name;
        }
        std::cout << member.name << ": of " << o.all() << " draws " << o.unmatched << " unmatched, "
                  << o.givenUp << " given up, " << o.asked << " asked\n";
    }
}

TEST(AgeSums, SoakNeverAsksForZeroOrLess) {
    for (const Member& member : kMembers) {
        const auto soak = gentest::Soak(member.generator, 100000, 25);
        EXPECT_FALSE(soak.firstFault) << member.name << ": " << *soak.firstFault;
        const Outcomes o = AllDraws(member);
        // The cast keeps this from being an integer division, which would give 0 for any share
        // below one.
        const double exact = static_cast<double>(o.unmatched + o.givenUp) / o.all();
        const double rate = static_cast<double>(soak.replaced) / soak.questions;
        // With 100000 independent questions the standard deviation of the rate is at most about
        // 0.0016, so 0.01 leaves ample room for chance while a wrong draw range would still tend
        // to show.
        EXPECT_NEAR(rate, exact, 0.01) << member.name;
        std::cout << member.name << " replaced " << soak.replaced << "/" << soak.questions
                  << " (exact " << exact << ")\n";
    }
}

}  // namespace
}  // namespace aptiquiz
