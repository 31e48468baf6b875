/*
 * Runs the eight Work_Time generators on scripted random draws and checks the question, the answer
 * and the worked solution they produce. The table rows all pass through the one parameterized test
 * of WorkTable, each row naming a generator, the numbers it will draw and the results expected
 * from them. The separate tests cover what a row cannot show: a draw that yields no question, the
 * ends of a range, the order and bounds of the draws, a preparation that takes seed draws first,
 * and a long soak on many questions. Because the draws are consumed strictly in sequence, adding,
 * removing or moving a draw in a generator shifts the meaning of the scripted numbers here.
 */
#include "generators/work_time.h"

#include <gtest/gtest.h>

#include <iostream>

#include "draw_ranges.h"
#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::DrawRange;
using gentest::RangesDrawn;
using gentest::RunWithDraws;

using WorkCase = gentest::WordCase;

// The fixture holds no state. It exists so that the two instantiations below, GroupWordings and
// Members, can feed rows of the same type to one test body. The case name becomes the test name
// suffix, so it has to be unique within its instantiation and made of letters, digits and
// underscores only.
class WorkTable : public ::testing::TestWithParam<WorkCase> {};

TEST_P(WorkTable, StatesTheQuestionAnswerAndSolution) {
    // Rows are filled by position: case name, generator, draws, answer, question, worked steps,
    // closing line. Adjacent string literals are joined by the compiler, so only an explicit \n is
    // a line break in the expected text. The group size is built as a multiple of a, which keeps
    // the division in the worked steps exact: draws 29, 34, 49 give 29x34 = 986 men, and 49x986/29
    // is just 34x49 = 1666.
    gentest::ExpectWordProblem(GetParam());
}

// Work_Time_1 draws a = 2, m = 5 (b = 10), c = 12, then the wording; every
// wording but the labours one answers m x c = 60.
INSTANTIATE_TEST_SUITE_P(
    GroupWordings, WorkTable,
    ::testing::Values(
        WorkCase{"MenDoAJob",
                 Work_Time_1,
                 {2, 5, 12, 1},
                 60,
                 "10 men do a job in  12 days. In what days will 2 men do it?",
                 "10 men do a job in 12 days\n1 men do a job in =12x10 days\n2 men do a job in "
                 "=(12x10)/2=60 days\n",
                 "\n\n2 men do a job in = 60 days"},
        WorkCase{"ReapAField",
                 Work_Time_1,
                 {2, 5, 12, 2},
                 60,
                 "If 10 men can reap a field in  12 days. In how many days will  2 men reap the "
                 "field?",
                 "10 men can reap a field in 12 days\n1 men can reap a field in =12x10 days\n2 men "
                 "can reap a field in =(12x10)/2=60 days\n",
                 "\n\n2 men can reap a field in = 60 days"},
        // e = 6, f = 4: D = 24 days, and b x f = 40 labours (c is not used).
        WorkCase{"LaboursForFewerDays",
                 Work_Time_1,
                 {2, 5, 12, 3, 6, 4},
                 40,
                 "A pice of work can be done by 10 labours in 24 days. How many labours should "
                 "work daily to complete the work in 6 days?",
                 "24 days can be done by 10 labours\n1 days can be done by =10x24 labours\n6 days "
                 "can be done by =(24x10)/6=40 labours\n",
                 "\n\n6 days can be done by = 40 labours"},
        WorkCase{"Workers",
                 Work_Time_1,
                 {2, 5, 12, 4},
                 60,
                 "If 10 worker can do a job in 12 days. How long will it take  2 workers to "
                 "finish the same job?",
                 "10 worker can do a job in 12 days\n1 worker can do a job in =12x10 days\n2 "
                 "worker can do a job in =(12x10)/2=60 days\n",
                 "\n\n2 worker can do a job in = 60 days"},
        WorkCase{"CertainPieceOfWork",
                 Work_Time_1,
                 {2, 5, 12, 5},
                 60,
                 "10 man can do certain piece of work in 12 days. In how many days will 2 men "
                 "finish it?",
                 "10 man can do certain piece of work in 12 days\n1 man can do certain piece of "
                 "work in =12x10 days\n2 man can do certain piece of work in =(12x10)/2=60 days\n",
                 "\n\n2 man can do certain piece of work in = 60 days"},
        WorkCase{"LaboursSameCompetence",
                 Work_Time_1,
                 {2, 5, 12, 6},
                 60,
                 "10 labours can do a piece of job in 12 days. In how many days will 2 labours, "
                 "working at same competence, do that the job?",
                 "10 labours can do a piece of job in 12 days\n1 labours can do a piece of job in "
                 "=12x10 days\n2 labours can do a piece of job in =(12x10)/2=60 days\n",
                 "\n\n2 labours can do a piece of job in = 60 days"},
        // Hours in the question and the last line, " days" at the end of the
        // worked division.
        WorkCase{"SoldiersInHours",
                 Work_Time_1,
                 {2, 5, 12, 7},
                 60,
                 "10 soldiers can dig a trench in 12 hours. How long hours will 2 soldiers take "
                 "to dig it?",
                 "10 soldiers can dig a trench in 12 hours\n1 soldiers can dig a trench in "
                 "=12x10 hours\n2 soldiers can dig a trench in =(12x10)/2=60 days\n",
                 "\n\n2 soldiers can dig a trench in = 60 hours"},
        // A single man: the answer is b x c.
        WorkCase{"OneMan",
                 Work_Time_1,
                 {1, 5, 10, 1},
                 50,
                 "5 men do a job in  10 days. In what days will 1 men do it?",
                 "5 men do a job in 10 days\n1 men do a job in =10x5 days\n1 men do a job in "
                 "=(10x5)/1=50 days\n",
                 "\n\n1 men do a job in = 50 days"},
        WorkCase{"LargestDraws",
                 Work_Time_1,
                 {29, 34, 49, 1},
                 1666,
                 "986 men do a job in  49 days. In what days will 29 men do it?",
                 "986 men do a job in 49 days\n1 men do a job in =49x986 days\n29 men do a job in "
                 "=(49x986)/29=1666 days\n",
                 "\n\n29 men do a job in = 1666 days"},
        WorkCase{"LaboursLargestDraws",
                 Work_Time_1,
                 {29, 34, 49, 3, 19, 15},
                 14790,
                 "A pice of work can be done by 986 labours in 285 days. How many labours should "
                 "work daily to complete the work in 19 days?",
                 "285 days can be done by 986 labours\n1 days can be done by =986x285 labours\n19 "
                 "days can be done by =(285x986)/19=14790 labours\n",
                 "\n\n19 days can be done by = 14790 labours"}),
    [](const ::testing::TestParamInfo<WorkCase>& p) { return std::string(p.param.name); });

// The days and head counts in these rows are built backwards from the draws so that the answers
// come out whole. For Work_Time_2 with 3, 4, 5 there are 3x4 = 12 men and 3x5 = 15 days; 4 men
// stay, so 15x12/4 = 45. For Work_Time_6 the two groups need 4a and 3a days, and 1/4a - 1/6a =
// 1/12a, so a = 19 gives 76 and 57 days and the answer 228. The prefix Members keeps these test
// names apart from those of the first instantiation.
INSTANTIATE_TEST_SUITE_P(
    Members, WorkTable,
    ::testing::Values(
        // a = 3, b = 4, d = 5: c = 12 men, 8 leave, D = 15 days; a x a x d = 45.
        WorkCase{"MenLeave",
                 Work_Time_2,
                 {3, 4, 5},
                 45,
                 "12 man can do certain piece of work in 15 days. If 8 more men left them, In how "
                 "many days will the work be finished?",
                 "12 man can do certain piece of work in 15 days\n1 man can do certain piece of "
                 "work in =15x12 days\n(12-8)=4 man can do certain piece of work in =(15x12)/4=45 "
                 "days\n",
                 "\n\n4 man can do certain piece of work in = 45 days"},
        WorkCase{"MenLeaveLargest",
                 Work_Time_2,
                 {15, 29, 14},
                 3150,
                 "435 man can do certain piece of work in 210 days. If 406 more men left them, In "
                 "how many days will the work be finished?",
                 "435 man can do certain piece of work in 210 days\n1 man can do certain piece of "
                 "work in =210x435 days\n(435-406)=29 man can do certain piece of work in "
                 "=(210x435)/29=3150 days\n",
                 "\n\n29 man can do certain piece of work in = 3150 days"},
        // N = 2 x 5, d = 6, f = 3: D = 18, M = 30, add 20.
        WorkCase{"LaboursToAdd",
                 Work_Time_3,
                 {2, 5, 6, 3},
                 20,
                 "A work can be done by 10 labours in 18 days. How many labours should add to "
                 "complete the work within 6 days?",
                 "18 days can be done by 10 labours\n1 days can be done by =10x18 labours\n6 days "
                 "can be done by =(18x10)/6=30 labours\n",
                 "\n If complete the work within 6 days,\n Have to add = (30-10)=20 labours"},
        WorkCase{"LaboursToAddLargest",
                 Work_Time_3,
                 {29, 34, 19, 15},
                 13804,
                 "A work can be done by 986 labours in 285 days. How many labours should add to "
                 "complete the work within 19 days?",
                 "285 days can be done by 986 labours\n1 days can be done by =986x285 labours\n19 "
                 "days can be done by =(285x986)/19=14790 labours\n",
                 "\n If complete the work within 19 days,\n Have to add = (14790-986)=13804 "
                 "labours"},
        // Twice the days: exactly as many labours again.
        WorkCase{"LaboursToAddSmallest",
                 Work_Time_3,
                 {1, 5, 5, 2},
                 5,
                 "A work can be done by 5 labours in 10 days. How many labours should add to "
                 "complete the work within 5 days?",
                 "10 days can be done by 5 labours\n1 days can be done by =5x10 labours\n5 days "
                 "can be done by =(10x5)/5=10 labours\n",
                 "\n If complete the work within 5 days,\n Have to add = (10-5)=5 labours"},
        // a = 2, m = 5 (M = 10), c = 12: both problems answer 120.
        WorkCase{"WomenForMen",
                 Work_Time_4,
                 {2, 5, 12, 1},
                 120,
                 "A man do a job in a day which a woman do in 12 days. 10 men can do a job in a "
                 "day, how many women can do that job in a day?",
                 " 1 man can do a job = 12 women can do\n10 man can do a job =(12x10)=120 women "
                 "can do\n",
                 "\n\n\n man can do a job = 120 women can do"},
        WorkCase{"MenForOneDay",
                 Work_Time_4,
                 {2, 5, 12, 2},
                 120,
                 "10 men can do a pice of work in 12 days. How many men can do it in a day?",
                 "12 days can do a pice of work in = 10 men\n1 days can do a pice of work in "
                 "=(12x10)=120 men\n",
                 "\n\n\n1 days can do a pice of work in = 120 men"},
        // k = 2, y = 3, z = 4, d = 5: 6 young men and 8 boys in 10 days.
        WorkCase{"YoungMenAndBoys",
                 Work_Time_5,
                 {2, 3, 4, 5},
                 5,
                 "If 6 young men and 8 boys can do a pice of work in 10 days, how many days will "
                 "it take for 12 young men and 16 boys to finish that work?",
                 "12 young men and 16 boys =2x (6 young men and 8) boys\n\n6 young men and 8 boys "
                 "can do a pice of work in  =10 days\n12 young men and 16 boys can do a pice of "
                 "work in  =10/2=5 days\n",
                 "\n\n\n12 young men and 16 boys can do a pice of work in  =5 days"},
        WorkCase{"YoungMenAndBoysLargest",
                 Work_Time_5,
                 {8, 4, 10, 12},
                 12,
                 "If 32 young men and 80 boys can do a pice of work in 96 days, how many days "
                 "will it take for 256 young men and 640 boys to finish that work?",
                 "256 young men and 640 boys =8x (32 young men and 80) boys\n\n32 young men and 80 "
                 "boys can do a pice of work in  =96 days\n256 young men and 640 boys can do a "
                 "pice of work in  =96/8=12 days\n",
                 "\n\n\n256 young men and 640 boys can do a pice of work in  =12 days"},
        // a = 2, n = 3: the search from D2 = 6 over 8 and 12 stops at 24.
        WorkCase{"MenAndWomen",
                 Work_Time_6,
                 {2, 3},
                 24,
                 "4 men and 6 women can do a pice of work in 8 days which 4 men and 12 women can "
                 "do in 6 days. In how many days can 2 men do it?",
                 "4 men and 6 women can do 1 days in =1/8 days\n4 men and 12 women can do 1 days "
                 "in =1/6 days\nOr, 2 men and 6 women can do 1 days in =1/(6x2)=1/12 days\n2 men "
                 "can do 1 days in =1/8-1/12=(3-2)/24=1/24portion work\n",
                 "\n\n\n2 men can do 1 days in =24 days"},
        WorkCase{"MenAndWomenLargest",
                 Work_Time_6,
                 {19, 5},
                 228,
                 "38 men and 95 women can do a pice of work in 76 days which 38 men and 190 women "
                 "can do in 57 days. In how many days can 19 men do it?",
                 "38 men and 95 women can do 1 days in =1/76 days\n38 men and 190 women can do 1 "
                 "days in =1/57 days\nOr, 19 men and 95 women can do 1 days in =1/(57x2)=1/114 "
                 "days\n19 men can do 1 days in =1/76-1/114=(3-2)/228=1/228portion work\n",
                 "\n\n\n19 men can do 1 days in =228 days"},
        // a0 = 3 is made even: a = 4, Mr X in 24 days, Mr Y in 8.
        WorkCase{"MrXAndMrY",
                 Work_Time_7,
                 {3},
                 6,
                 "Mr X can finish a work in 24 days and Mr Y can finish the same work in 8 days. "
                 "How long will it take to finish the work together?",
                 "X, can do 1 days work in =1/24 portion\nY, can do 1 days work in =1/8 "
                 "portion\nX and Y together,\n Can do 1 days work in =(1/24+1/8)=(1+3)/24=4/24 "
                 "portion\n\n4/24 portion work can do =1 days",
                 "\n\n\nWhole work can do =6 days"},
        WorkCase{"ABAndC",
                 Work_Time_8,
                 {3},
                 4,
                 "A can do a piece of a work in 24 days which B can do in 8 days and C can do in "
                 "12 days. How long will it take to finish the work together?",
                 "A, can do 1 days work in =1/24 portion\nB, can do 1 days work in =1/8 "
                 "portion\nC, can do 1 days work in =1/12 portion\nA, B and C together Can do,\n "
                 "1 days work in =(1/24+1/8+1/12)=(1+3+2)/24=6/24 portion\n\n6/24 portion work "
                 "can do =1 days",
                 "\n\n\nWhole work can do =4 days"}),
    [](const ::testing::TestParamInfo<WorkCase>& p) { return std::string(p.param.name); });

// With a = 1 nobody leaves: the question about "0 more men" is not asked. All
// three draws are taken before the count of men leaving is known.
TEST(WorkTime, NobodyLeavingIsGivenUp) {
    // The number leaving is a x b - b, which is zero for a = 1 whatever b and d are, so the rows
    // use the lowest b and d (1 and 5), the highest (29 and 14) and a middle pair. The first
    // element spells out its vector type because the type of the braced list is deduced from it;
    // the others could not supply it. The check after the loop uses a = 2, b = 1, d = 5: of 2 men
    // 1 leaves, the job was 10 days, and 10x2/1 = 20.
    for (const std::vector<int32_t>& draws :
         {std::vector<int32_t>{1, 1, 5}, {1, 29, 14}, {1, 12, 9}}) {
        const auto run = RunWithDraws(Work_Time_2, ContractState(), draws);
        // An assertion that ends the test, since the results below mean nothing once a scripted
        // draw has failed. The streamed error is evaluated only when the assertion fails, so
        // dereferencing it here never touches an empty value.
        ASSERT_FALSE(run.drawError) << *run.drawError;
        // This is what proves that b and d are still drawn when a = 1. A generator returning right
        // after the first draw would leave two numbers over, and every later draw in a seeded
        // sequence would then shift.
        EXPECT_EQ(run.unusedDraws, 0u);
        // The message prints b because a is 1 in each row, while b (1, 29 or 12) tells the rows
        // apart.
        EXPECT_EQ(run.shown.answer, 0) << draws[1];
        // Giving up has to leave nothing half written: the question text, the solution text and
        // the number are all still empty along with the zero answer.
        EXPECT_EQ(run.shown.body, "");
        EXPECT_EQ(run.q.solveText, "");
        EXPECT_TRUE(run.q.number.empty());
    }
    // One man fewer is still a question.
    EXPECT_EQ(RunWithDraws(Work_Time_2, ContractState(), {2, 1, 5}).shown.answer, 20);
}

// The even draw of 89 and 90 takes a0 in [2, 20): a runs from 2 to 20.
TEST(WorkTime, EvenDrawEnds) {
    struct Case {
        GeneratorFn generator;
        // The number as drawn, before it is made even. An odd value goes up by one, so 19 becomes
        // a = 20 while 18 stays 18.
        int32_t a0;
        int32_t answer;
    };
    // Work_Time_7 uses 6a and 2a days, so together they do 4/6a a day and need 3a/2 days, which is
    // whole only for even a: a0 = 19 gives a = 20, 120 and 40 days, and 30. Work_Time_8 adds a
    // third worker at 3a days, making 6/6a a day, so its answer is a itself: 2, 20 and 18.
    const Case cases[] = {
        {Work_Time_7, 2, 3}, {Work_Time_7, 19, 30}, {Work_Time_7, 18, 27},
        {Work_Time_8, 2, 2}, {Work_Time_8, 19, 20}, {Work_Time_8, 18, 18},
    };
    for (const Case& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(), {c.a0});
        ASSERT_FALSE(run.drawError) << *run.drawError;
        EXPECT_EQ(run.shown.answer, c.answer) << "a0 " << c.a0;
    }
    // The upper bound is exclusive, so a scripted 20 falls outside the range asked for and is
    // reported as a draw error. Together with the 19 accepted above, this pins the end of the
    // range from both sides.
    EXPECT_TRUE(RunWithDraws(Work_Time_7, ContractState(), {20}).drawError);
    EXPECT_TRUE(RunWithDraws(Work_Time_8, ContractState(), {20}).drawError);
}

TEST(WorkTime, DrawsInOrderAndRange) {
    struct Case {
        const char* name;
        GeneratorFn generator;
        // The values matter as well as the ranges, because a drawn wording decides whether further
        // draws follow.
        std::vector<int32_t> draws;
        // Each pair is the lowest value and the one past the highest, so {1, 8} lets the wording
        // be 1 to 7.
        std::vector<DrawRange> ranges;
    };
    // The labels are the generator numbers, 83 to 90, of the Work and Time category. Work_Time_1
    // appears three times because its fourth draw picks the wording: wording 3 goes on to draw the
    // target days and a factor, six draws in all, while wordings 1 and 7 stop at four.
    const Case cases[] = {
        {"83 wording 1", Work_Time_1, {2, 5, 12, 1}, {{1, 30}, {5, 35}, {10, 50}, {1, 8}}},
        {"83 wording 3",
         Work_Time_1,
         {2, 5, 12, 3, 6, 4},
         {{1, 30}, {5, 35}, {10, 50}, {1, 8}, {5, 20}, {2, 16}}},
        {"83 wording 7", Work_Time_1, {2, 5, 12, 7}, {{1, 30}, {5, 35}, {10, 50}, {1, 8}}},
        {"84", Work_Time_2, {3, 4, 5}, {{1, 16}, {1, 30}, {5, 15}}},
        {"85", Work_Time_3, {2, 5, 6, 3}, {{1, 30}, {5, 35}, {5, 20}, {2, 16}}},
        {"86", Work_Time_4, {2, 5, 12, 2}, {{1, 30}, {5, 35}, {10, 50}, {1, 3}}},
        {"87", Work_Time_5, {2, 3, 4, 5}, {{2, 9}, {1, 5}, {1, 11}, {3, 13}}},
        {"88", Work_Time_6, {2, 3}, {{2, 20}, {1, 6}}},
        {"89", Work_Time_7, {3}, {{2, 20}}},
        {"90", Work_Time_8, {3}, {{2, 20}}},
    };
    for (const Case& c : cases) {
        // Whole lists are compared, so a draw that is missing, extra, reordered or differently
        // bounded fails, even if the answer would have come out the same.
        EXPECT_EQ(RangesDrawn(c.generator, c.draws), c.ranges) << c.name;
    }
}

TEST(WorkTime, FullPreparationReplaysSeedsAndDraws) {
    // len 4 and six seed draws, then a, b, d.
    const auto run = gentest::PrepareWithDraws(Work_Time_2, {4, 3, 20, 10, 30, 5, 20, 3, 4, 5});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // With nothing left over, the preparation took exactly seven numbers before the generator drew
    // its own three.
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, 45);
    EXPECT_EQ(run.shown.textIf, "");
    // The last three draws are those of the MenLeave row, so the same question and the same 45
    // must come out after a full preparation as from the generator run alone.
    EXPECT_EQ(run.shown.body,
              "12 man can do certain piece of work in 15 days. If 8 more men left them, In how "
              "many days will the work be finished?");
}

TEST(WorkTime, SoakFindsNoFault) {
    // The name travels with the pointer because a function pointer cannot be printed usefully in a
    // failure message.
    const std::pair<const char*, GeneratorFn> members[] = {
        {"Work_Time_1", Work_Time_1}, {"Work_Time_2", Work_Time_2}, {"Work_Time_3", Work_Time_3},
        {"Work_Time_4", Work_Time_4}, {"Work_Time_5", Work_Time_5}, {"Work_Time_6", Work_Time_6},
        {"Work_Time_7", Work_Time_7}, {"Work_Time_8", Work_Time_8}};
    for (const auto& [name, member] : members) {
        const auto soak = gentest::Soak(member, 100000);
        EXPECT_FALSE(soak.firstFault) << name << ": " << *soak.firstFault;
        // The divisor repeats the count passed to Soak; change both together or the rate is wrong.
        const double rate = soak.replaced / 100000.0;
        // Work_Time_2 is singled out by comparing function pointers, as it is the one generator
        // here expected to give up some of its draws.
        if (member == Work_Time_2) {
            // One value of a in fifteen is given up, about 6667 of 100000 questions. The tolerance
            // accepts roughly 6167 to 7167, some six standard deviations either way, so chance
            // alone will hardly ever fail it, while a changed range for a, say 1/14 or 1/10, moves
            // the rate by about 0.005 or more.
            EXPECT_NEAR(rate, 1.0 / 15.0, 0.005) << name;  // a = 1 of [1, 16)
        } else {
            // An exact zero, not a small rate: the other seven are expected to turn every
            // combination of draws into a question.
            EXPECT_EQ(soak.replaced, 0) << name;
        }
        // Printed on success too, so the counts can be read from the log without a failure.
        std::cout << name << " replaced " << soak.replaced << "/" << soak.questions << "\n";
    }
}

}  // namespace
}  // namespace aptiquiz
