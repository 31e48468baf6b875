/*
 * Feeds three generators of questions about two brothers' ages with scripted draws and compares
 * what comes out. A case fixes the draws; the run hands back the question, the displayed state,
 * the log, any draw error and the number of draws left over. Separate tests cover draws that lead
 * to no question, the log lines, the full preparation with its own draws in front, and a long
 * random run. Scripted values have to stand in the order in which the generator asks for them,
 * since nothing else tells them apart.
 */
#include "generators/age_brothers.h"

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

// One scripted run and what it must produce. The ages follow from the draws: the younger brother's
// share is y, the elder's is e = y + step, and both are multiplied by k. For {5, 2, 3, 3, 1} this
// gives e = 2 + 3 = 5, so the brothers are 2 * 3 = 6 and 5 * 3 = 15 years old.
struct BrothersCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its instantiation. Sum and Deduct can both have a
    // NowElder because the prefix keeps them apart.
    const char* name;
    GeneratorFn generator;
    // X is the distance in years to the other moment and has to be listed even when the question
    // speaks only of the present. The variant chooses moment and person: 1 and 2 state the
    // quantity now, 3 and 4 X years ago, 5 and 6 after X years. Variants 1, 4 and 6 ask for the
    // elder, 2 and 3 for the younger, 5 for the sum of both.
    std::vector<int32_t> draws;  // X, y, the e step, k, the variant
    // A present age or the sum of the present ages, also when the quantity is stated for another
    // moment.
    int32_t answer;
    // Compared character by character, so the four leading spaces, the doubled spaces and the
    // spelling all count. A change of wording in a generator needs the same change here.
    const char* question;
    const char* solution;   // nullptr: not checked here
    const char* solution1;  // nullptr: not checked here
};

// Three instantiations share this fixture, one for each generator, so the checks below hold for
// the sum, the difference and the product alike.
class BrothersTable : public ::testing::TestWithParam<BrothersCase> {};

TEST_P(BrothersTable, AsksFromTheRatioAndTheStatedQuantity) {
    const BrothersCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(3, 10, 5), c.draws);
    // Dereferencing drawError in the message works because gtest evaluates the streamed part only
    // when the assertion fails, which is when an error is present. The assertion also ends the
    // case, as the fields below say little after a failed draw.
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // A generator that skipped one of its draws would leave a value over and could still give the
    // right text by chance; this check catches it.
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, c.answer);
    EXPECT_EQ(run.q.textquestion, c.question);
    // A case without an expected text must skip the comparison: comparing a string with a null
    // character pointer is undefined behaviour.
    if (c.solution != nullptr) {
        EXPECT_EQ(run.q.solveText, c.solution);
    }
    if (c.solution1 != nullptr) {
        EXPECT_EQ(run.q.solveText1, c.solution1);
    }
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "If,");
    EXPECT_TRUE(run.q.number.empty());
    EXPECT_EQ(run.q.len, 5);  // left as drawn
}

// Six of these cases use the ages 6 and 15, whose sum is 21. Both brothers age, so a sum stated
// for another moment moves by twice X: 21 - 2 * 5 = 11 five years ago and 21 + 2 * 5 = 31 after
// five years. The answer stays in the present, which is why AfterSum expects 21 and not 31. In
// LargestDraws the ages are 9 * 19 = 171 and 16 * 19 = 304; they add up to 475 now and to 475 + 38
// = 513 after 19 years.
INSTANTIATE_TEST_SUITE_P(
    Sum, BrothersTable,
    ::testing::Values(
        BrothersCase{
            "NowElder",
            BrothersRatioAndSum,
            {5, 2, 3, 3, 1},
            15,
            "    Now the ration of elder and younger brother is 5:2. The sum of their age is "
            " 21. What is present age of elder?",
            "Let us consider,\n the age of younger is=2x\nwhereas Elder age was=5x\nThen, "
            "(5x+2x)=21\n or,7x=21\nThe value of x= 3\nThe present age of Elder is= "
            "(5x3)=15\n",
            "\n\n\n\n So answer is = 15"},
        BrothersCase{
            "AgoYounger",
            BrothersRatioAndSum,
            {5, 2, 3, 3, 3},
            6,
            "    5 years ago, The sum of two brother's age was 11. Now the ration of elder "
            "and younger brother is 5:2. What is present age of younger?",
            "Let us consider,\n the age of younger is=2x\nwhereas Elder age was=5x\nNow the "
            "sum of their age is=21\nThen, (5x+2x)=21\n or,7x=21\nThe value of x= 3\nThe "
            "present age of Younger is= (2x3)=6\n",
            "\n\n\n\n So answer is = 6"},
        // 3 years ago the younger was 1 and the elder 5: the smallest sum stated then.
        BrothersCase{"AgoSmallestSum",
                     BrothersRatioAndSum,
                     {3, 1, 1, 4, 4},
                     8,
                     "    3 years ago, The sum of two brother's age was 6. Now the ration of elder "
                     "and younger brother is 2:1. What is present age of elder?",
                     nullptr,
                     nullptr},
        BrothersCase{
            "AfterSum",
            BrothersRatioAndSum,
            {5, 2, 3, 3, 5},
            21,
            "    Now the ration of elder and younger brother is 5:2. After 5 years, The sum "
            "of two brother's age Will be  31. What is the sum of their present age?",
            "Let us consider,\n the age of younger is=2x\nwhereas Elder age was=5x\nNow the "
            "sum of their age is=21\nThen, (5x+2x)=21\n or,7x=21\nThe value of x= 3\nThe "
            "present age of Younger is= (2x3)=6\nThe present age of Elder is= (5x3)=15\n",
            "\n\n\n\n So Sum of their present age is =(15+6)=21"},
        BrothersCase{"NowYounger",
                     BrothersRatioAndSum,
                     {5, 2, 3, 3, 2},
                     6,
                     "    Now the ration of elder and younger brother is 5:2. The sum of their age "
                     "is  21. What is present age of younger?",
                     "Let us consider,\n the age of younger is=2x\nwhereas Elder age was=5x\nThen, "
                     "(5x+2x)=21\n or,7x=21\nThe value of x= 3\nThe present age of Younger is= "
                     "(2x3)=6\n",
                     "\n\n\n\n So answer is = 6"},
        BrothersCase{
            "AgoElder",
            BrothersRatioAndSum,
            {5, 2, 3, 3, 4},
            15,
            "    5 years ago, The sum of two brother's age was 11. Now the ration of elder "
            "and younger brother is 5:2. What is present age of elder?",
            "Let us consider,\n the age of younger is=2x\nwhereas Elder age was=5x\nNow "
            "the sum of their age is=21\nThen, (5x+2x)=21\n or,7x=21\nThe value of x= "
            "3\nThe present age of Elder is= (5x3)=15\n",
            nullptr},
        BrothersCase{
            "AfterElder",
            BrothersRatioAndSum,
            {5, 2, 3, 3, 6},
            15,
            "    Now the ration of elder and younger brother is 5:2. After 5 years, The sum "
            "of two brother's age Will be  31. What is present age of elder?",
            "Let us consider,\n the age of younger is=2x\nwhereas Elder age was=5x\nNow "
            "the sum of their age is=21\nThen, (5x+2x)=21\n or,7x=21\nThe value of x= "
            "3\nThe present age of Elder is= (5x3)=15\n",
            "\n\n\n\n So answer is = 15"},
        // The top of every range: y = 9, e = 16, k = 19, X = 19.
        BrothersCase{"LargestDraws",
                     BrothersRatioAndSum,
                     {19, 9, 7, 19, 5},
                     475,
                     "    Now the ration of elder and younger brother is 16:9. After 19 years, The "
                     "sum of two brother's age Will be  513. What is the sum of their present age?",
                     nullptr,
                     "\n\n\n\n So Sum of their present age is =(304+171)=475"}),
    [](const ::testing::TestParamInfo<BrothersCase>& p) { return std::string(p.param.name); });

// e = 7, k = 2: the difference 12 at every moment.
INSTANTIATE_TEST_SUITE_P(
    Deduct, BrothersTable,
    ::testing::Values(
        BrothersCase{
            "NowElder",
            BrothersRatioAndDifference,
            {4, 1, 6, 2, 1},
            14,
            "    Now the ration of elder and younger brother is 7:1. The Different of their "
            "age is  12. What is present age of elder?",
            "Let us consider,\n the age of younger is=1x\nwhereas Elder age was=7x\nThen, "
            "(7x-1x)=12\n or,6x=12\nThe value of x= 2\nThe present age of Elder is= "
            "(7x2)=14\n",
            nullptr},
        BrothersCase{
            "NowYoungerOtherSpelling",
            BrothersRatioAndDifference,
            {4, 1, 6, 2, 2},
            2,
            "    Now the ration of elder and younger brother is 7:1. The Diferent of their "
            "age is  12. What is present age of younger?",
            nullptr,
            nullptr},
        BrothersCase{
            "AgoYounger",
            BrothersRatioAndDifference,
            {4, 1, 6, 5, 3},
            5,
            "    4 years ago, The Different of two brother's age was 30. Now the ration of "
            "elder and younger brother is 7:1. What is present age of younger?",
            "Let us consider,\n the age of younger is=1x\nwhereas Elder age was=7x\nNow the "
            "Different of their age is=30\nThen, (7x+4)-(1x+4)=30\n or,6x=30\nThe value of "
            "x= 5\nThe present age of Younger is= (1x5)=5\n",
            nullptr},
        BrothersCase{
            "AfterSum",
            BrothersRatioAndDifference,
            {4, 1, 6, 2, 5},
            16,
            "    Now the ration of elder and younger brother is 7:1. After 4 years, The "
            "Different of two brother's age Will be  12. What is the sum of their present "
            "age?",
            "Let us consider,\n the age of younger is=1x\nwhereas Elder age was=7x\nNow the "
            "Different of their age is=12\nThen, (7x-1x)=12\n or,6x=12\nThe value of x= "
            "2\nThe present age of Younger is= (1x2)=2\nThe present age of Elder is= "
            "(7x2)=14\n",
            "\n\n\n\n So Sum of their present age is =(14+2)=16"},
        BrothersCase{
            "AfterElder",
            BrothersRatioAndDifference,
            {4, 1, 6, 2, 6},
            14,
            "    Now the ration of elder and younger brother is 7:1. After 4 years, The "
            "Different of two brother's age Will be  12. What is present age of elder?",
            "Let us consider,\n the age of younger is=1x\nwhereas Elder age was=7x\nNow the "
            "sum of their age is=12\nThen, (7x-1x)=12\n or,6x=12\nThe value of x= 2\nThe "
            "present age of Elder is= (7x2)=14\n",
            "\n\n\n\n So answer is = 14"},
        BrothersCase{
            "AgoElder",
            BrothersRatioAndDifference,
            {4, 1, 6, 5, 4},
            35,
            "    4 years ago, The Different of two brother's age was 30. Now the ration of "
            "elder and younger brother is 7:1. What is present age of elder?",
            "Let us consider,\n the age of younger is=1x\nwhereas Elder age was=7x\nNow the "
            "Different of their age is=30\nThen, (7x+4)-(1x+4)=30\n or,6x=30\nThe value of "
            "x= 5\nThe present age of Elder is= (7x5)=35\n",
            "\n\n\n\n So answer is = 35"},
        // The top of every range: y = 5, e = 16, k = 5, X = 19.
        BrothersCase{"LargestDraws",
                     BrothersRatioAndDifference,
                     {19, 5, 11, 5, 3},
                     25,
                     "    19 years ago, The Different of two brother's age was 55. Now the ration "
                     "of elder and younger brother is 16:5. What is present age of younger?",
                     "Let us consider,\n the age of younger is=5x\nwhereas Elder age was=16x\nNow "
                     "the Different of their age is=55\nThen, (16x+19)-(5x+19)=55\n or,11x=55\nThe "
                     "value of x= 5\nThe present age of Younger is= (5x5)=25\n",
                     nullptr}),
    [](const ::testing::TestParamInfo<BrothersCase>& p) { return std::string(p.param.name); });

// e = 2, y = 1, k = 2, X = 3: the product 8 now, 8 + 9 after 3 years.
INSTANTIATE_TEST_SUITE_P(
    Product, BrothersTable,
    ::testing::Values(
        BrothersCase{
            "NowElder",
            BrothersRatioAndProduct,
            {3, 1, 1, 2, 1},
            4,
            "    Now the ration of elder and younger brother is 2:1. The Product of their age "
            "is  8. What is present age of elder?",
            "Let us consider,\n the age of younger is=1x\nwhereas Elder age was=2x\nThen, "
            "(2x*1x)=8\n or,2x*x=8\nThe value of x= 2\nThe present age of Elder is= "
            "(2x2)=4\n",
            nullptr},
        // 6 * 3 - 4 * 4 = 2, the smallest product that is still stated.
        BrothersCase{"NowYounger",
                     BrothersRatioAndProduct,
                     {3, 1, 1, 2, 2},
                     2,
                     "    Now the ration of elder and younger brother is 2:1. The Product of their "
                     "age is  8. What is present age of younger?",
                     "Let us consider,\n the age of younger is=1x\nwhereas Elder age was=2x\nThen, "
                     "(2x*1x)=8\n or,2x*x=8\nThe value of x= 2\nThe present age of Younger is= "
                     "(1x2)=2\n",
                     "\n\n\n\n So answer is = 2"},
        // The top of every range: y = 4, e = 9, k = 19.
        BrothersCase{"LargestDraws",
                     BrothersRatioAndProduct,
                     {15, 4, 5, 19, 1},
                     171,
                     "    Now the ration of elder and younger brother is 9:4. The Product of their "
                     "age is  12996. What is present age of elder?",
                     "Let us consider,\n the age of younger is=4x\nwhereas Elder age was=9x\nThen, "
                     "(9x*4x)=12996\n or,36x*x=12996\nThe value of x= 19\nThe present age of "
                     "Elder is= (9x19)=171\n",
                     "\n\n\n\n So answer is = 171"}),
    [](const ::testing::TestParamInfo<BrothersCase>& p) { return std::string(p.param.name); });

// Compares whole logs, so the order of the lines and the blanks inside them count as well. The two
// runs share y, step and k and differ in X and the variant, which isolates what a stated gap adds.
TEST(AgeBrothers, LogsTheDrawsAndTheStatedQuantity) {
    // With y = 1, e = 1 + 1 = 2 and k = 2 the brothers are 2 and 4. Variant 5 states the sum after
    // 3 years, so the logged sum is 2 + 4 + 2 * 3 = 12 and not the present 6.
    const auto after = RunWithDraws(BrothersRatioAndSum, ContractState(), {3, 1, 1, 2, 5});
    // Equation 1 and Equation 2 are the two present ages. X is the first draw but the last line,
    // under the label Different.
    const std::vector<std::string> withGap = {" value is 2",      " ratio1 is 1",     "ratio2 is 2",
                                              " Equation 1 is 2", " Equation 2 is 4", " Sum is 12",
                                              " Different is 3"};
    EXPECT_EQ(after.log, withGap);
    // The gap is drawn in every variant but logged only where it is stated.
    const auto now = RunWithDraws(BrothersRatioAndSum, ContractState(), {19, 1, 1, 2, 2});
    ASSERT_FALSE(now.drawError);
    const std::vector<std::string> withoutGap = {" value is 2",      " ratio1 is 1",
                                                 "ratio2 is 2",      " Equation 1 is 2",
                                                 " Equation 2 is 4", " Sum is 6"};
    // Variant 2 states the present sum, 2 + 4 = 6. The drawn 19 must turn up neither in the log
    // nor in the answer.
    EXPECT_EQ(now.log, withoutGap);
    EXPECT_EQ(now.shown.answer, 2);
}

// One scripted run that must end without a question. It holds no expected values because the
// outcome is the same for each case: answer 0 and empty texts.
struct GiveUpCase {
    const char* name;
    GeneratorFn generator;
    // The same five draws in the same order as in BrothersCase, ending with the variant.
    std::vector<int32_t> draws;
};

// A quantity stated some years ago, before the younger brother was born, or a
// product stated at any moment but now: the question is given up right after
// the variant draw.
class BrothersGiveUp : public ::testing::TestWithParam<GiveUpCase> {};

TEST_P(BrothersGiveUp, StatesNothing) {
    const GiveUpCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // With five draws listed and none left over, the variant has been drawn before the question is
    // dropped.
    EXPECT_EQ(run.unusedDraws, 0u);
    // Zero cannot be mistaken for a real answer, since the stated questions in the tables above
    // ask for ages of at least 2.
    EXPECT_EQ(run.shown.answer, 0);
    EXPECT_EQ(run.q.textquestion, "");
    EXPECT_EQ(run.q.solveText, "");
    EXPECT_EQ(run.q.solveText1, "");
    EXPECT_TRUE(run.q.father_son);
    // A stated question logs six or seven lines, as the log test above shows. Here the two ages
    // and the stated quantity must be absent.
    EXPECT_EQ(run.log.size(), 3u);  // the draws' lines only
}

// SumMinus32 has the ages 2 and 4, which 19 years ago would be -17 and -15. In SumZero they would
// be -1 and 1 three years ago, adding up to 0. DifferenceYoungerUnborn shows why the stated
// quantity alone is not enough to decide: the ages 2 and 14 become -2 and 10 four years ago, yet
// their difference is still a plausible 12. ProductAfter and ProductAfterElder are dropped
// although both brothers are alive then, because a product is stated only for the present.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrothersGiveUp,
    ::testing::Values(GiveUpCase{"SumMinus32", BrothersRatioAndSum, {19, 1, 1, 2, 3}},
                      GiveUpCase{"SumZero", BrothersRatioAndSum, {3, 1, 1, 2, 4}},
                      GiveUpCase{"ProductMinus1", BrothersRatioAndProduct, {3, 1, 1, 2, 3}},
                      GiveUpCase{"ProductMinus1Elder", BrothersRatioAndProduct, {3, 1, 1, 2, 4}},
                      GiveUpCase{"ProductZero", BrothersRatioAndProduct, {4, 1, 3, 2, 3}},
                      GiveUpCase{"ProductAfter", BrothersRatioAndProduct, {3, 1, 1, 2, 5}},
                      GiveUpCase{"ProductAfterElder", BrothersRatioAndProduct, {3, 1, 1, 2, 6}},
                      GiveUpCase{
                          "DifferenceYoungerUnborn", BrothersRatioAndDifference, {4, 1, 6, 2, 3}}),
    [](const ::testing::TestParamInfo<GiveUpCase>& p) { return std::string(p.param.name); });

// Runs the generator behind the complete preparation instead of on a ready state, so the first
// seven draws belong to the preparation and the last five to the generator. With y = 1, e = 7 and
// k = 2 the brothers are 2 and 14. Variant 5 asks for their present sum, 16, while the stated
// difference is 12 at any moment.
TEST(AgeBrothers, FullPreparationAsksTheWordProblem) {
    // len 5 and the six seeds, then X = 4, y = 1, step 6, k = 2, v = 5.
    const auto run = gentest::PrepareWithDraws(BrothersRatioAndDifference,
                                               {5, 3, 20, 10, 30, 5, 20, 4, 1, 6, 2, 5});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "If,");
    EXPECT_EQ(run.shown.timeLimit, 120);
    // Reads the displayed body, where the table test reads textquestion, so it also covers the way
    // from the question to the display.
    EXPECT_EQ(
        run.shown.body,
        "    Now the ration of elder and younger brother is 7:1. After 4 years, The Different of "
        "two brother's age Will be  12. What is the sum of their present age?");
    EXPECT_EQ(run.shown.answer, 16);
    // The value is the first scripted draw; this generator leaves it as it was.
    EXPECT_EQ(run.q.len, 5);
}

// The random counterpart of the tables: each generator makes 100000 questions, and the first fault
// found, if there is one, fails the test.
TEST(AgeBrothers, SoakFindsNoFault) {
    // The numbers only label the output and choose nothing.
    const std::pair<int, GeneratorFn> members[] = {
        {33, BrothersRatioAndSum}, {34, BrothersRatioAndDifference}, {35, BrothersRatioAndProduct}};
    for (const auto& [number, member] : members) {
        const auto soak = gentest::Soak(member, 100000);
        // Being an EXPECT, it lets the remaining generators run after a fault in one of them.
        EXPECT_FALSE(soak.firstFault) << number << ": " << *soak.firstFault;
        // The number of replaced questions is printed but not compared, so a shift in how often
        // questions are given up shows here without failing the test.
        std::cout << "generator " << number << " replaced " << soak.replaced << "/"
                  << soak.questions << "\n";
    }
}

}  // namespace
}  // namespace aptiquiz
