/*
 * Checks six further percentage generators by replaying fixed draws and comparing the whole
 * question, solution and answer. The table rows cover the wording of each variant and the cases
 * where a result that is negative or not whole makes the generator give up with answer 0 and empty
 * texts. A shorter list checks answers alone for other draws, and a sweep shows which price
 * changes yield a question at all. The last two tests run one generator through the full
 * preparation and soak all six.
 */
#include "generators/percentage_two.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

// Filled by position, so the three strings must stay in the order question, solve, solve1. It has
// no log field because the test body expects an empty log for every row.
struct WordCase {
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;  // the generator's own draws
    int32_t answer;              // 0: given up, nothing written
    std::string question;
    std::string solve;
    std::string solve1;
};

// An empty fixture whose name must match the TEST_P and the three instantiations below.
class PercentageTwoTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(PercentageTwoTable, WritesTheQuestionAndItsAnswer) {
    const WordCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // Makes the length of each draw list part of the expectation: Percentage_22 takes three draws
    // for the passed and failed variants, but a fourth, the percentage, for the salary variant.
    EXPECT_EQ(run.unusedDraws, 0u) << "draws left over";
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_TRUE(run.q.number.empty());
    EXPECT_EQ(run.q.textIf, "");
    // Must hold for rows that give up as well, so a generator here that starts to log breaks the
    // whole table.
    EXPECT_TRUE(run.log.empty());
    EXPECT_EQ(run.shown.answer, c.answer);
    EXPECT_EQ(run.q.textquestion, c.question);
    EXPECT_EQ(run.q.solveText, c.solve);
    EXPECT_EQ(run.q.solveText1, c.solve1);
}

// The first draw gives 5 x 100 = 500 students and the second a failure rate of 3%, so 5 x 3 = 15
// failed. The Passed and Failed rows share this text and part only in the closing line, with
// answers 100 - 3 = 97 and 3.
const std::string kFailed15Of500 =
    "Out of,\n 500 students was failed out of =15 students\n1 students was failed out of =15/500 "
    "students\n100 students was failed out of =(100x15)/500=3 students\n";

// In Picnic the draw 5 stands for 50%: 40 x 50/100 = 20 girls and 50 x 50/100 = 25 boys make 45 of
// 90, which is again 50%. In Salary the second draw, 3, is consumed but does not enter the sum:
// 25% more means 100 + 125 = 225 shares in the wording, while the expected figure is 100 x 500 /
// 125 = 400. SalaryNotWhole has the same total with 20%, where 50000 / 120 leaves a remainder.
INSTANTIATE_TEST_SUITE_P(
    PicnicAndStudents, PercentageTwoTable,
    ::testing::Values(
        WordCase{"Picnic",
                 Percentage_14,
                 {5},
                 50,
                 "A class of 40 girls and 50 boys arranged a picnic . However only 50% girls and "
                 "50% of the boys attended the picnic. What percent of the class attended the "
                 "picnic?",
                 "According to the question,\n Girls attended=40 of 50/100=20\n Boys attended=50 "
                 "of 50/100=25\n Out of 90 students, attended was =45\n1 students, attended was "
                 "=45/90 \n100 students, attended was =(100x45)/90 \n",
                 "\n\nThe percent of the class attended the picnic = 50"},
        WordCase{"Passed",
                 Percentage_22,
                 {5, 3, 1},
                 97,
                 "15 students failed out of 500 students. What was the passed percentage?",
                 kFailed15Of500,
                 "\n\n So the passed percentage was = 100-3=97 students\n"},
        WordCase{"Failed",
                 Percentage_22,
                 {5, 3, 3},
                 3,
                 "15 students failed out of 500 students. What was the failed percentage?",
                 kFailed15Of500,
                 "\n\n So the failed percentage was = 100-3 students\n"},
        WordCase{"Salary",
                 Percentage_22,
                 {5, 3, 2, 25},
                 400,
                 "If zuvel's salary is 25% more than that of pelina. The total of their salary of "
                 "a month is Tk 500 students. What is the salary of pelina?",
                 "According to the question,\n zuvel's salary more than 25% of pelina that's means "
                 "if pelina salary is 100 Then zuvel salary is = 25+100=125\ntotal of their "
                 "salary=100+125,\n total salary,\n125 pelina salary is =100 students\n1 pelina "
                 "salary is =100/125 students\n500 pelina salary is =(100x500)/125=400 students\n",
                 "\n\n\nSo the salary of pelina is =400 students\n"},
        // 50000 / 120 is 416.67: not a salary to type.
        WordCase{"SalaryNotWhole", Percentage_22, {5, 3, 2, 20}, 0, "", "", ""}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// For Percentage_27 the first draw counts steps of 5% and the second picks a price cut (1) or a
// rise (2). The change in use comes from 100 x 100 divided by the new price: a 20% cut gives 10000
// / 80 = 125, so 25 more, and a 25% rise gives 10000 / 125 = 80, so 20 less. A remainder in that
// division makes the generator give up. In Banana, 5 fruits at 3 Tk make 15 Tk, which is 30% of
// the 50 Tk spent, so the draws fix the answer first and the percentage follows from them.
INSTANTIATE_TEST_SUITE_P(
    PricesAndUse, PercentageTwoTable,
    ::testing::Values(
        WordCase{"ClothesWhole",
                 Percentage_27,
                 {4, 1},
                 25,
                 "When the price of clothes is reduced by 20% then at what percentage in the use "
                 "of clothes should be increased so that there will be no change in the "
                 "expenditure for use of clothes?(avoid fractional)",
                 "According to the question,\n the price of clothes is reduced by 20%  that's "
                 "means the price of clothes was 100 but now price is =100- 20=80\n80 Tk reduced "
                 "price for 100 Tk\n1 Tk reduced price for =100/80 Tk\n100 Tk reduced price for "
                 "=(100x100)/80=125 \n",
                 "\n\n So the percentage in the use of clothes should be increased =125-100=25 \n"},
        WordCase{"RiceWhole",
                 Percentage_27,
                 {5, 2},
                 20,
                 "When the price of rice is increased by 25% then at what percentage in the use "
                 "of rice should be reduced so that there will be no change in the expenditure "
                 "for use of rice?(avoid fractional)",
                 "According to the question,\n the price of rice is increased by 25%  that's "
                 "means the price of rice was 100 but now price is = 25+100=125\n125 Tk increased "
                 "price for 100 Tk\n1 Tk increased price for =100/125 Tk\n100 Tk increased price "
                 "for =(100x100)/125=80\n",
                 "\n\n So the percentage in the use of clothes should be reduced =100-80=20 \n"},
        // 10000 / 90, / 110 and / 65 leave remainders (true answers 11.1, 9.1, 53.8).
        WordCase{"ClothesTenPercent", Percentage_27, {2, 1}, 0, "", "", ""},
        WordCase{"RiceTenPercent", Percentage_27, {2, 2}, 0, "", "", ""},
        WordCase{"ClothesThirtyFive", Percentage_27, {7, 1}, 0, "", "", ""},
        WordCase{"Banana",
                 Percentage_28,
                 {5, 3, 1},
                 3,
                 "When the price of banana is reduced by 30%. That is why, 5 banana got extra at "
                 "TK 50 compared to previous price. What is the present price of a banana?",
                 "\n100 Tk reduced price 30 Tk\n1 Tk reduced price =30/100 Tk\n50 Tk reduced price "
                 "=(50x30)/100=15 Tk \n",
                 "\n So the present price of a banana =15/5=3 Tk \n"},
        WordCase{"Discount",
                 Percentage_28,
                 {5, 3, 2},
                 50,
                 "What is the rate of discount if a product costing Tk 100 is sold for Tk 50?",
                 "According to the question,\n the price of product is reduecd = 100-50=50 "
                 "Tk\n100 Tk discount price 50 Tk\n1 Tk discount price =50/100 Tk\n100 Tk "
                 "discount rate =(100x50)/100=50 % \n",
                 "\n So the rate of discount is =50 \n"}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// OneSubject turns 9 into a 90% pass rate and 9 x 12 = 108 failures, so 108 x 100 / 10 = 1080. In
// variant 1 of Percentage_32, draw 6 gives failure shares 30 + 20 + 40 = 90%, leaving 10% passed
// and 72 x 100 / 10 = 720. Draw 5 gives 40 + 30 + 50 = 120%, hence the negative share. Variant 2
// adds those who passed one subject or both, 10 + 20 + 50 = 80%, and 20% of 200 candidates is 40.
INSTANTIATE_TEST_SUITE_P(
    Examinations, PercentageTwoTable,
    ::testing::Values(
        WordCase{"OneSubject",
                 Percentage_31,
                 {9},
                 1080,
                 "In an Examination, 90% examinees passed in english. If total, 108 examinees "
                 "failed in english, Then what is the total number of examinees?",
                 "According to the question,\nAS passed in English90% so,\nFailed in english = "
                 "100-90=10%\n10 failed within examinees 100\n1 failed within examinees "
                 "=100/10\n108 failed within examinees =(108x100)/10=1080 \n",
                 "\n\n\n So the total number of examinees is =1080"},
        WordCase{"TwoSubjectsTotal",
                 Percentage_32,
                 {6, 1},
                 720,
                 "In an Examination, 70% and 80% examinees passed in english and bangla "
                 "respectively.40% examinees failed in both subject. If 72examinees passed in "
                 "both subject, Then what is the total number of examinees for this examination?",
                 "According to the question,\nAS passed in English and Bangla 70% and 80% "
                 "so,\nFailed in english = 100-70=30%and, \nFailed in Bangla = 100-80=20%\nTotal "
                 "failed =(20+30+40)=90% and passed=(100-90)=10%\n10 passed within examinees "
                 "100\n1 passed within examinees =100/10\n72 passed within examinees "
                 "=(72x100)/10=720 \n",
                 "\n\n\n\n\n total number of examinees is =720"},
        // The lowest draw makes the passed share -20% and the total -300.
        WordCase{"TwoSubjectsNegativeTotal", Percentage_32, {5, 1}, 0, "", "", ""},
        WordCase{"FailedBoth",
                 Percentage_32,
                 {5, 2},
                 40,
                 "In an Examination, There were 200 candidates out of which  60% and 70% "
                 "examinees passed in english and bangla respectively.50% examinees passed in "
                 "both subject. How many candidates failed in both subject?",
                 "According to the question,\nAS passed in English and Bangla 60% and 70% "
                 "so,\nFailed in english = 60-50=10%and, \nFailed in Bangla = 70-50=20%\nTotal "
                 "passed =(20+10+50)=80% and failed=(100-80)=20%\n100 examinees within passed "
                 "20\n1 passed within examinees =20/100\n200 passed within examinees "
                 "=(200x20)/100=40 \n",
                 "\n\n\n\n\n Failed number of examinees is =40"}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

TEST(PercentageTwo, AnswersOfTheOtherDraws) {
    struct Case {
        GeneratorFn generator;
        std::vector<int32_t> draws;
        int32_t answer;
    };
    // Answers can be checked by hand with the same sums as in the tables. {9, 2, 2, 50} is a total
    // of 900 with 50% more, so 900 x 100 / 150 = 600. {5} for Percentage_31 is 60 failures at 50%,
    // so 120. {7, 1} for Percentage_32 has 20 + 10 + 30 = 60% failing and 84 passing, so 84 x 100
    // / 40 = 210. {7, 2} has 10 + 20 + 70 = 100% passing, which leaves nobody to ask about.
    const Case cases[] = {
        {Percentage_14, {6}, 60},
        {Percentage_14, {7}, 70},
        {Percentage_22, {11, 14, 3}, 14},
        {Percentage_22, {11, 14, 1}, 86},
        {Percentage_22, {9, 2, 2, 50}, 600},
        {Percentage_28, {7, 4, 1}, 4},
        {Percentage_28, {4, 1, 2}, 50},
        {Percentage_31, {5}, 120},
        {Percentage_31, {6}, 180},
        {Percentage_31, {7}, 280},
        {Percentage_31, {8}, 480},
        {Percentage_32, {7, 1}, 210},
        {Percentage_32, {6, 2}, 21},
        // No one failed both subjects: the question is replaced.
        {Percentage_32, {7, 2}, 0},
    };
    for (const Case& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
        ASSERT_FALSE(run.drawError) << *run.drawError;
        EXPECT_EQ(run.unusedDraws, 0u);
        // The label is the first draw, which narrows down the failing case but can repeat between
        // generators.
        EXPECT_EQ(run.shown.answer, c.answer) << c.draws[0];
    }
}

TEST(PercentageTwo, OnlyTheExactPriceChangesAreAsked) {
    // Of the six price changes per variant, only 20% off and 25% on give a
    // whole change in use.
    for (int32_t v = 1; v <= 2; ++v) {
        // Covers 10% to 35% in steps of 5, with the upper bound 8 left out.
        for (int32_t fifths = 2; fifths < 8; ++fifths) {
            const auto run = RunWithDraws(Percentage_27, ContractState(), {fifths, v});
            // Changes of 20% down and 25% up undo each other, as 0.8 x 1.25 = 1, which is why each
            // is the one exact case of its variant.
            const bool asked = (v == 1 && fifths == 4) || (v == 2 && fifths == 5);
            EXPECT_EQ(run.shown.answer != 0, asked) << fifths << " " << v;
            // Checked beside the answer so that a question given up leaves no text behind and one
            // that is asked is not blank.
            EXPECT_EQ(run.q.textquestion.empty(), !asked);
        }
    }
}

TEST(PercentageTwo, FullPreparationReachesTheGeneratorAfterTheSeeds) {
    // The last two draws are those of the TwoSubjectsTotal row, so the answer must again be 720.
    // The seven before them are used up by the preparation; a change in that number would shift
    // what the generator reads.
    const auto run = gentest::PrepareWithDraws(Percentage_32, {5, 8, 24, 14, 34, 8, 24, 6, 1});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_EQ(run.shown.timeLimit, 120);
    EXPECT_EQ(run.shown.answer, 720);
    EXPECT_TRUE(run.q.number.empty());
}

TEST(PercentageTwo, SoakNeverAsksForLessThanOne) {
    struct Member {
        const char* name;
        GeneratorFn generator;
    };
    const Member members[] = {{"Percentage_14", Percentage_14}, {"Percentage_22", Percentage_22},
                              {"Percentage_27", Percentage_27}, {"Percentage_28", Percentage_28},
                              {"Percentage_31", Percentage_31}, {"Percentage_32", Percentage_32}};
    for (const Member& m : members) {
        const auto soak = gentest::Soak(m.generator, 100000);
        // The fault text is dereferenced only if the expectation fails, so an empty firstFault is
        // not read.
        EXPECT_FALSE(soak.firstFault) << m.name << ": " << *soak.firstFault;
        // Giving up is normal here, and frequent for Percentage_27, where two of the twelve
        // combinations tried above give a question. What must not happen is that every question is
        // replaced.
        EXPECT_LT(soak.replaced, soak.questions) << m.name;
        std::printf("%s replaced %d/%d\n", m.name, soak.replaced, soak.questions);
    }
}

}  // namespace
}  // namespace aptiquiz
