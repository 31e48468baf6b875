/*
 * Feeds six question generators scripted random draws and checks the question text, worked
 * solution, answer and log that come out. RunWithDraws carries a generator through one run and
 * hands back the question, the shown values, the log and the number of draws left over. Table rows
 * pin exact outputs, including those where a generator gives up, which shows as answer 0 with
 * empty texts. Sweeps over whole ranges of N then check that text and answer appear together, one
 * test goes through the full preparation, and a soak runs the generators in bulk.
 */
#include "generators/percentage_one.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

// Rows fill these fields by position. The question and the two solution strings are neighbours of
// the same type, so swapping them still compiles and shows up only as a failing comparison. The
// anonymous namespace keeps this type apart from the WordCase in percentage_two_test.cpp, which
// has different fields.
struct WordCase {
    // Becomes the last part of the generated test name, so it must be unique within its
    // instantiation and hold only letters, digits and underscores.
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;  // the generator's own draws
    int32_t answer;              // 0: given up, nothing written
    std::string question;
    std::string solve;
    std::string solve1;
    // Expected even when the generator gives up: the {51} rows pair one log line with three empty
    // texts. The Percentage_fail rows expect no log at all.
    std::vector<std::string> log;
};

// The fatal ASSERT_FALSE needs a function returning void and leaves only this helper, not the test
// calling it. Steps added after a call to it would still run when the draws have failed.
void ExpectWordQuestion(const WordCase& c) {
    const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
    // The message is evaluated only when the assertion fails, so drawError is dereferenced only
    // when it holds a value. Stopping here avoids a string of misleading text mismatches after a
    // broken run.
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // Pins how many draws are used, and so the point where a generator gives up. A row that fails
    // in the search lists no variant draw, while one that fails on the computed result must list
    // it.
    EXPECT_EQ(run.unusedDraws, 0u) << "draws left over";
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_TRUE(run.q.number.empty());
    EXPECT_EQ(run.q.textIf, "");
    EXPECT_EQ(run.shown.answer, c.answer);
    EXPECT_EQ(run.q.textquestion, c.question);
    EXPECT_EQ(run.q.solveText, c.solve);
    EXPECT_EQ(run.q.solveText1, c.solve1);
    EXPECT_EQ(run.log, c.log);
}

class PercentageOneTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(PercentageOneTable, WritesTheQuestionAndItsAnswer) {
    ExpectWordQuestion(GetParam());
}

const std::string kOf5Solve = "\n \n 60 of 5%\n= 60 of 5x(1/100) \n= (60x5x1)/100 \n";
// Shared by the three Percentage_multiple_2 rows, which word the same equation differently: X x
// 5/100 = 3, so X = 300/5 = 60. Texts are compared character by character, spacing and line breaks
// included.
const std::string kNumberOf3Solve =
    "Let us consider,\n The number is=X \n\n X of 5% =3\nor, X of 5x(1/100) =3\nor, "
    "(Xx5x1)/100=3\nor, 5X=3x100 \nor, X=(3x100)/5\nThe value of X= 60\n";
// Works back from the part to the percentage: 3 x 100 / 60 = 5. Both Percentage_multiple_3 rows
// expect it, since only their questions differ.
const std::string kPercentOf60Solve =
    "\n \n =3/60\n= 3/60x(100/100) [Multiple by 100] \n= (3x100/60)x(1/100) \n= 5% \n";

// The first draw is N, and the search takes the first percentage p, from 3 upward, for which N x p
// is a multiple of 100. For 100 that is 3 at once. 52 = 4 x 13 needs p to be a multiple of 25,
// giving 52 x 25 / 100 = 13. 498 shares only the factor 2 with 100 and would need p = 50, so its
// row also shows that the search stops short of 50. In DearnessAllowance the third draw scales the
// result: 60 x 30 = 1800 and 3 x 30 = 90.
INSTANTIATE_TEST_SUITE_P(
    WholePercentSearch, PercentageOneTable,
    ::testing::Values(
        // 60: 3 and 4 fail, 5 is the first whole percentage.
        WordCase{"Of60",
                 Percentage_multiple,
                 {60, 1},
                 3,
                 "    What is 5% of 60?",
                 kOf5Solve,
                 " So answer is = 3",
                 {" Different is 60"}},
        WordCase{"Of100TakesThree",
                 Percentage_multiple,
                 {100, 1},
                 3,
                 "    What is 3% of 100?",
                 "\n \n 100 of 3%\n= 100 of 3x(1/100) \n= (100x3x1)/100 \n",
                 " So answer is = 3",
                 {" Different is 100"}},
        WordCase{"Of52TakesTwentyFive",
                 Percentage_multiple,
                 {52, 1},
                 13,
                 "    What is 25% of 52?",
                 "\n \n 52 of 25%\n= 52 of 25x(1/100) \n= (52x25x1)/100 \n",
                 " So answer is = 13",
                 {" Different is 52"}},
        WordCase{"DearnessAllowance",
                 Percentage_multiple,
                 {60, 2, 30},
                 90,
                 "A person got 5% of his monthly salary as dearness allowance. If his monthly "
                 "income is TK 1800 . what is his dearness allowance?",
                 "As 5 dearness allowance, So \n\n100 TK dearness allowance is 5 Tk\n1 TK dearness "
                 "allowance is =5/100 Tk\n1800 TK dearness allowance is =(5x1800)/100 Tk\n",
                 "\nSo dearness allowance is = 90 Tk",
                 {" Different is 60"}},
        WordCase{"FindTheNumber",
                 Percentage_multiple_2,
                 {60, 1},
                 60,
                 "Find the number whose 5% is 3?",
                 kNumberOf3Solve,
                 "\n\n So answer is = 60",
                 {" Different is 60"}},
        WordCase{"PartIsPercentOf",
                 Percentage_multiple_2,
                 {60, 2},
                 60,
                 "3 is 5% of what number?",
                 kNumberOf3Solve,
                 "\n\n So answer is = 60",
                 {" Different is 60"}},
        WordCase{"NumberIsPercentOf",
                 Percentage_multiple_2,
                 {60, 3},
                 60,
                 "Number 3 is 5% of what number?",
                 kNumberOf3Solve,
                 "\n\n So answer is = 60",
                 {" Different is 60"}},
        WordCase{"HowMuchPercent",
                 Percentage_multiple_3,
                 {60, 1},
                 5,
                 "How much percent is 3 of 60?",
                 kPercentOf60Solve,
                 " So the percent is = 5",
                 {" Different is 60"}},
        WordCase{"OldPriceOfNew",
                 Percentage_multiple_3,
                 {60, 2},
                 5,
                 "If the price of an iteam increases from TK 3 to 60. The old price is what % of "
                 "the new price?",
                 kPercentOf60Solve,
                 " So the percent is = 5",
                 {" Different is 60"}},
        // 51 is neither a multiple of 4 nor of 5: no whole percentage, no variant draw.
        WordCase{"NoWholePercent", Percentage_multiple, {51}, 0, "", "", "", {" Different is 51"}},
        WordCase{
            "NoWholePercent2", Percentage_multiple_2, {51}, 0, "", "", "", {" Different is 51"}},
        WordCase{
            "NoWholePercent3", Percentage_multiple_3, {498}, 0, "", "", "", {" Different is 498"}}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

const std::string kRatio2nd =
    "If 1st number is  60% of 2nd number. Compared the ration of two number whats the ratio of 2nd "
    "number?";
// Dividing 60:100 by 20 gives 3:5. The solution does not depend on which side is asked for, so
// both LastDivisorStands rows use it.
const std::string kRatio60Solve =
    "\n If 1st number is 60%\nSo 2nd number is 100. \n\n 1st number : 2nd number = 60:100\nThe "
    "ration of two number is = 3:5 \n";

// Each shared divisor overwrites the question and draws a new variant, where 1 asks for the second
// number and 2 for the first. The LastDivisorStands rows give the final draw a different value
// from the earlier ones, so keeping an earlier variant would fail them. 50 shares 2, 5, 10 and 25
// with 100 and so takes four variant draws; the last divisor gives 50/25 : 100/25 = 2:4.
INSTANTIATE_TEST_SUITE_P(
    Ratio, PercentageOneTable,
    ::testing::Values(
        // 60 shares 2, 4, 5, 10 and 20 with 100: five variant draws, the last stands.
        WordCase{"LastDivisorStandsSecond",
                 Percentage_ratio,
                 {60, 2, 2, 2, 2, 1},
                 5,
                 kRatio2nd,
                 kRatio60Solve,
                 " So the answer is = 5",
                 {" number1 is 60"}},
        WordCase{"LastDivisorStandsFirst",
                 Percentage_ratio,
                 {60, 1, 1, 1, 1, 2},
                 3,
                 "If 1st number is  60% of 2nd number. Compared the ration of two number whats "
                 "the ratio of 1st number?",
                 kRatio60Solve,
                 " So the answer is = 3",
                 {" number1 is 60"}},
        // 50 ends at 25 and shows the ratio unreduced.
        WordCase{"Unreduced",
                 Percentage_ratio,
                 {50, 1, 1, 1, 2},
                 2,
                 "If 1st number is  50% of 2nd number. Compared the ration of two number whats "
                 "the ratio of 1st number?",
                 "\n If 1st number is 50%\nSo 2nd number is 100. \n\n 1st number : 2nd number = "
                 "50:100\nThe ration of two number is = 2:4 \n",
                 " So the answer is = 2",
                 {" number1 is 50"}},
        WordCase{"NoCommonDivisor", Percentage_ratio, {51}, 0, "", "", "", {" number1 is 51"}}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// Serves both the Profit and the Book row, as each sets 510 against 1000: 1000 - 510 = 490, and
// 490 x 100 / 1000 = 49.
const std::string kProfit490Solve =
    "According to the question,\n Profit is = 1000-510\n =490\n1000 sell to get profit =490\n1 "
    "sell to get profit =490/1000\n100 sell to get profit =(490x100)/1000\n= 49\n";

// The search adds steps of 0, 1, 2, 3 and so on to the start until it meets a multiple of 10, so
// 507 + 0 + 1 + 2 = 510. The offsets from the start are 0, 1, 3, 6, 10, 15, 21, 28 and onward, and
// 28 is what takes 982 to 1010 and 972 to 1000. These offsets end only in 0, 1, 3, 5, 6 or 8,
// while a start ending in 1, 3, 6 or 8 would need 9, 7, 4 or 2. The PastTheTotal rows list two
// draws because the variant is still drawn before the question is given up.
INSTANTIATE_TEST_SUITE_P(
    Applicants, PercentageOneTable,
    ::testing::Values(
        // 507 is tested twice, then 508, then 510 passes.
        WordCase{"Appeared",
                 Percentage_fail,
                 {507, 1},
                 51,
                 "Out of 1000 applicant for a test, 490 failed to apears for the test. What "
                 "percent of the total applicant did apear to the test?",
                 "According to the question,\n The passed number of applicant=1000-490\n "
                 "=510\nAmong 1000 applicants, passed =510\nAmong 1 applicants, passed "
                 "=510/1000\nAmong 100 applicants, passed =(510x100)/1000\n= 51\n",
                 "\n\n\n So the percent of the total applicants did apears for the test is = 51",
                 {}},
        WordCase{"MobileDecrease",
                 Percentage_fail,
                 {507, 2},
                 49,
                 "If the price of a mobile phone decreases from TK 1000 to 510. The new price is "
                 "what % of decreases compared to the old price?",
                 "According to the question,\n The Decreases price of mobile= 1000-510\n "
                 "=490\n1000 decreases price of mobile =490\n1 decreases price of mobile "
                 "=490/1000\n100 decreases price of mobile =(490x100)/1000\n= 49\n",
                 "\n\n\n So the percent of the new price decreases compared to the old price is "
                 "= 49",
                 {}},
        WordCase{"Profit",
                 Percentage_fail,
                 {507, 3},
                 49,
                 "If the buying price of an iteam is TK 510 and selling price is 1000. What is the "
                 "percentage of profit?",
                 kProfit490Solve,
                 "\n\n\n So the percentage of profit is = 49",
                 {}},
        WordCase{"Book",
                 Percentage_fail,
                 {507, 4},
                 49,
                 "A book is sold for TK 510 at 1000% of the actual price . What is the percentage "
                 "of actual price?",
                 kProfit490Solve,
                 "\n\n\n So the percentage of profit is = 49",
                 {}},
        // A start ending in 1, 3, 6 or 8 never reaches a multiple of 10.
        WordCase{"SearchFails", Percentage_fail, {501}, 0, "", "", "", {}},
        // 982 runs to 1010: -10 applicants failed, and a price "decrease" of -1%.
        WordCase{"PastTheTotalAppeared", Percentage_fail, {982, 1}, 0, "", "", "", {}},
        WordCase{"PastTheTotalMobile", Percentage_fail, {982, 2}, 0, "", "", "", {}},
        WordCase{"PastTheTotalProfit", Percentage_fail, {982, 3}, 0, "", "", "", {}},
        WordCase{"PastTheTotalBook", Percentage_fail, {982, 4}, 0, "", "", "", {}},
        // 972 runs to exactly 1000: nobody failed to appear.
        WordCase{"AtTheTotalAppeared", Percentage_fail, {972, 1}, 0, "", "", "", {}}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// The first draw is the percentage, the second multiplies it into the known amount and the third
// picks the variant: 29 x 9 = 261, and 100 x 261 / 29 = 900. Variant 3 needs a fourth draw, the
// amount evaporated, and is the one whose division may leave a remainder. With {5, 2, 3, 2} the
// amount is 10, 5 x 10 = 50, 10 - 2 = 8 and 100 x 50 / 8 = 625. With {3, 3, 3, 2} it is 9, so 2700
// is divided by 9 - 2 = 7.
INSTANTIATE_TEST_SUITE_P(
    SeaWater, PercentageOneTable,
    ::testing::Values(
        WordCase{"SaltToSeaWater",
                 Percentage_13,
                 {3, 3, 1},
                 300,
                 "Sea water contains 3% salt. How much sea water in kg is to be evaporated to "
                 "produce 9 kg salt?",
                 "\n3 kg salt have sea water =100 \n1 kg salt have sea water =100/3 \n9 kg salt "
                 "have sea water =(100x9)/3 \n",
                 "\n So 9 kg salt have sea water = 300",
                 {" percentage is 3"}},
        WordCase{"MaleChildren",
                 Percentage_13,
                 {3, 3, 2},
                 300,
                 "3% of the population of a ward are male children. If the number of male "
                 "children  be 9. What is the total population?",
                 "\n3 male children within =100 people\n1 male children within =100/3 people \n9 "
                 "male children within =(100x9)/3 people \n",
                 "\n So 9 male children within = 300 people",
                 {" percentage is 3"}},
        WordCase{"Apples",
                 Percentage_13,
                 {29, 9, 4},
                 900,
                 "261 apple are distribution among 29% of the total people and nobody gets more "
                 "than one apple. What is the total number of peoples?",
                 "\n29 people get apple within people =100 \n1 people get apple within people "
                 "=100/29 \n261 people get apple within people =(100x261)/29 \n",
                 "\n So 261 people get apple within people = 900",
                 {" percentage is 29"}},
        WordCase{"EvaporatedWhole",
                 Percentage_13,
                 {5, 2, 3, 2},
                 625,
                 "Sea water contains 5% salt. How much sea water, If 2 lit is to need evaporated "
                 "from 10 lit salt?",
                 "According to the question,\n10 lit has salt = 5x10=50\n AS 2 lit is to need "
                 "evaporated, So salt =10-2=8\n8 lit salt have sea water = 50\n1 lit salt have "
                 "sea water =50/8 \n100 lit salt have sea water =(100x50)/8 \n",
                 "\n\n So 10 lit salt have sea water = 625",
                 {" percentage is 5"}},
        // 2700 / 7 is not whole: the truncated 385 would be a wrong answer.
        WordCase{
            "EvaporatedNotWhole", Percentage_13, {3, 3, 3, 2}, 0, "", "", "", {" percentage is 3"}},
        // All 4 litres evaporate: nothing left to divide by.
        WordCase{"EverythingEvaporated",
                 Percentage_13,
                 {2, 2, 3, 4},
                 0,
                 "",
                 "",
                 "",
                 {" percentage is 2"}}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

TEST(PercentageFail, ReachingExactlyTheTotalLeavesNoPriceChange) {
    // 985 also runs to 1000: the price variants ask about a change of 0% and
    // the question is replaced.
    for (int32_t v = 2; v <= 4; ++v) {
        // 985 + 1 + 2 + 3 + 4 + 5 = 1000, so the change is 1000 - 1000 = 0. Answer 0 is also the
        // mark of a question given up, so a true result of 0% could not be told from it. Variant 1
        // at the same total is covered by the AtTheTotalAppeared row.
        const auto run = RunWithDraws(Percentage_fail, ContractState(), {985, v});
        ASSERT_FALSE(run.drawError);
        EXPECT_EQ(run.unusedDraws, 0u);
        EXPECT_EQ(run.shown.answer, 0) << "variant " << v;
    }
}

TEST(PercentageOne, GivingUpWritesNoTextAndEveryOtherQuestionIsComplete) {
    // Every N with its first variant: a question either stands whole with a
    // positive answer or leaves all four slots empty.
    struct Range {
        GeneratorFn generator;
        int32_t lo, hi;
    };
    // The upper bounds are exclusive, matching the loop below, so the last values tried are 499
    // and 989.
    const Range ranges[] = {{Percentage_multiple, 50, 500},
                            {Percentage_multiple_2, 50, 500},
                            {Percentage_multiple_3, 50, 500},
                            {Percentage_fail, 500, 990}};
    for (const Range& r : ranges) {
        for (int32_t n = r.lo; n < r.hi; ++n) {
            // When the search fails, the variant draw stays unread. Leftover draws are therefore
            // expected for some N, and this test does not check their count.
            const auto run = RunWithDraws(r.generator, ContractState(), {n, 1});
            ASSERT_FALSE(run.drawError) << n;
            const bool written = !run.q.textquestion.empty();
            // Ties the text to the answer in both directions: 52 must give a question with a
            // positive answer, 51 must give neither.
            EXPECT_EQ(written, run.shown.answer > 0) << n;
            EXPECT_EQ(written, !run.q.solveText.empty() && !run.q.solveText1.empty()) << n;
        }
    }
}

TEST(PercentageRatio, DrawsOnceForEveryDivisorSharedWithAHundred) {
    // The divisors of 100 in 2..36 are 2, 4, 5, 10, 20 and 25; each one that
    // also divides N costs a variant draw, and none at all gives the question up.
    const int32_t shared[] = {2, 4, 5, 10, 20, 25};
    for (int32_t n = 50; n < 500; ++n) {
        size_t divisors = 0;
        for (int32_t i : shared) divisors += n % i == 0 ? 1 : 0;
        // Six variant draws are supplied because N = 100 shares all six divisors and uses every
        // one. For other N the leftovers count the divisors not shared: 60 leaves one draw, 51
        // leaves all six.
        const auto run = RunWithDraws(Percentage_ratio, ContractState(), {n, 1, 1, 1, 1, 1, 1});
        ASSERT_FALSE(run.drawError) << n;
        EXPECT_EQ(run.unusedDraws, 6 - divisors) << n;
        EXPECT_EQ(run.shown.answer > 0, divisors > 0) << n;
        EXPECT_EQ(run.q.textquestion.empty(), divisors == 0) << n;
    }
}

TEST(PercentageOne, FullPreparationReachesTheGeneratorAfterTheSeeds) {
    // len 4, the six seeds, then N = 60 and variant 1.
    const auto run =
        gentest::PrepareWithDraws(Percentage_multiple, {4, 3, 20, 10, 30, 5, 20, 60, 1});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_EQ(run.shown.textThen, "");
    EXPECT_EQ(run.shown.timeLimit, 120);
    EXPECT_EQ(run.shown.body, "    What is 5% of 60?");
    EXPECT_EQ(run.shown.answer, 3);
    EXPECT_TRUE(run.q.number.empty());
}

TEST(PercentageOne, SoakNeverAsksForLessThanOne) {
    struct Member {
        const char* name;
        GeneratorFn generator;
    };
    const Member members[] = {{"Percentage_multiple", Percentage_multiple},
                              {"Percentage_multiple_2", Percentage_multiple_2},
                              {"Percentage_multiple_3", Percentage_multiple_3},
                              {"Percentage_ratio", Percentage_ratio},
                              {"Percentage_fail", Percentage_fail},
                              {"Percentage_13", Percentage_13}};
    for (const Member& m : members) {
        const auto soak = gentest::Soak(m.generator, 100000);
        // As with drawError, the fault text is read only on failure, when firstFault holds a
        // value.
        EXPECT_FALSE(soak.firstFault) << m.name << ": " << *soak.firstFault;
        // Some replaced questions are expected, since these generators give up on certain draws.
        // The count has to stay below the total, so that at least one question survives.
        EXPECT_LT(soak.replaced, soak.questions) << m.name;
        // Checks nothing; it prints the share of replaced questions so that a shift after a change
        // to a generator can be seen in the test output.
        std::printf("%s replaced %d/%d\n", m.name, soak.replaced, soak.questions);
    }
}

}  // namespace
}  // namespace aptiquiz
