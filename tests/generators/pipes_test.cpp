#include "generators/pipes.h"

#include <gtest/gtest.h>

#include <iostream>

#include "draw_ranges.h"
#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::DrawRange;
using gentest::RunWithDraws;

struct PipesCase {
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> draws;  // the generator's own draws
    int32_t answer;
    const char* question;
    const char* solution1;
};

class PipesTable : public ::testing::TestWithParam<PipesCase> {};

TEST_P(PipesTable, AsksAWordProblemWithAWholeAnswer) {
    const PipesCase& c = GetParam();
    const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_TRUE(run.q.number.empty());
    EXPECT_TRUE(run.log.empty());
    EXPECT_EQ(run.shown.answer, c.answer);
    EXPECT_EQ(run.shown.body, c.question);
    EXPECT_EQ(run.q.solveText1, c.solution1);
}

INSTANTIATE_TEST_SUITE_P(
    Generators, PipesTable,
    ::testing::Values(
        // a0 = 7 is made even: a = 8.
        PipesCase{
            "HalfOfThreePipes",
            pipes_cistern1,
            {7},
            4,
            "There pipes can fill a cistern in 16, 24, and 48 hours respectively. If all the "
            "three pipes are opened together, how much time will be taken (hours) to fill one "
            "half of the cistern?",
            "\n\n\n\n One half portion take =8/2=4 hr"},
        PipesCase{
            "HalfOfThreePipesSmallest",
            pipes_cistern1,
            {2},
            1,
            "There pipes can fill a cistern in 4, 6, and 12 hours respectively. If all the "
            "three pipes are opened together, how much time will be taken (hours) to fill one "
            "half of the cistern?",
            "\n\n\n\n One half portion take =2/2=1 hr"},
        PipesCase{"WholeOfThreePipesOddA",
                  pipes_cistern2,
                  {7},
                  7,
                  "There pipes can fill a cistern in 14, 21, and 42 hours respectively. If all the "
                  "three pipes are opened together, how much time will be taken (hours) to fill up "
                  "whole of the cistern?",
                  "\n\n\n\nFull portion fill up take =7 hr"},
        PipesCase{
            "UnreducedFractionOfThreePipes",
            pipes_cistern3,
            {8, 4},
            4,
            "There pipes can fill a cistern in 16, 24, and 48 hours respectively. If all the "
            "three pipes are opened together, how much time will be taken (hours) to fill 4/8 "
            "portion of the cistern?",
            "\n\n\n\n 4/8 portion take =(8x4)/8=4 hr"},
        PipesCase{"HalfOfTwoPipesEvenF",
                  pipes_cistern4,
                  {4},
                  3,
                  "There pipes can fill a cistern in 8 and 24 hours respectively. If all the three "
                  "pipes are opened together, how much time will be taken (hours) to fill one half "
                  "portion of the cistern?",
                  "\n\n\n\n One half portion take =6/2=3 hr"},
        PipesCase{"UnreducedSixEighths",
                  pipes_cistern5,
                  {4, 4, 2},
                  2,
                  "There pipes can fill a cistern in 4 and 8 hours respectively. If all the three "
                  "pipes are opened together, how much time will be taken (hours) to fill 6/8 "
                  "portion of the cistern?",
                  "\n\n\n6/8 portion take =(8x6)/(8x3)=2 hr"},
        PipesCase{"CoprimePipeTimes",
                  pipes_cistern5,
                  {7, 5, 3},
                  3,
                  "There pipes can fill a cistern in 7 and 10 hours respectively. If all the three "
                  "pipes are opened together, how much time will be taken (hours) to fill 51/70 "
                  "portion of the cistern?",
                  "\n\n\n51/70 portion take =(70x51)/(70x17)=3 hr"},
        PipesCase{"HalfFullTank",
                  pipes_cistern6,
                  {19},
                  30,
                  "A water tank on the roof of a house can be filled by a pipe in 40 minutes. When "
                  "the pipe used for supplying water to the house be opened, The full tank emptied "
                  "by 120 minutes. If both the pipes be in action when the tank is half full, how "
                  "long (minutes) will it take to fill it?",
                  "\n\n\n\n One half portion take =60/2=30 mn"},
        PipesCase{
            "EmptyBarrel",
            pipes_cistern7,
            {2},
            6,
            "There are two pipes connected to a barrel. The barrel is filled up in 4 minutes "
            "by the 1st pipe and becomes empty in 12 minutes by the second pipe. If the pipes "
            "are opened together, how long (minutes) will it take to fill-up the empty barrel?",
            "\n\n\n\n it take to fill-up =6 mn"},
        PipesCase{
            "FirstPipeClosed",
            pipes_cistern8,
            {5},
            6,
            "A cistern can be filled by two pipes in 12 and 36 minutes respectively. Both pipe "
            "are opened together when the tank is empty. When ( in minutes) will be the first "
            "pipe be closed so that the whole cistern is filled is 18 minutes?",
            "\n\n\nFirst pipe be closed after =6 minutes"}),
    [](const ::testing::TestParamInfo<PipesCase>& p) { return std::string(p.param.name); });

TEST(Pipes, ThreePipesShowNumeratorsThreeTwoOneOverSixA) {
    const auto run = RunWithDraws(pipes_cistern2, ContractState(), {5});
    EXPECT_EQ(
        run.q.solveText,
        "Per hour Fill up By,\nFirst pipe=1/10 portion\nSecond Pipe =1/15 portion\nThird Pipe "
        "=1/30 portion\nBy the Three pipe,\nFill up in 1 hour = 1/10+1/15+1/30=(3+2+1)/30\n=6/"
        "30=1/5 portion\n1/5 portion fill up=1 hr\nFull portion fill up=5 hours");
    // The same worked solution serves the half and the fraction questions.
    const std::string whole = RunWithDraws(pipes_cistern2, ContractState(), {6}).q.solveText;
    EXPECT_EQ(RunWithDraws(pipes_cistern1, ContractState(), {6}).q.solveText, whole);
    EXPECT_EQ(RunWithDraws(pipes_cistern3, ContractState(), {6, 1}).q.solveText, whole);
}

TEST(Pipes, TwoPipeSolutions) {
    struct Case {
        GeneratorFn generator;
        std::vector<int32_t> draws;
        const char* solution;
    };
    const Case cases[] = {
        {pipes_cistern4,
         {4},
         "Per hour Fill up By,\nFirst pipe=1/8 portion\nSecond Pipe =1/24 portion\nBy the Two "
         "pipe,\nFill up in 1 hour = 1/8+1/24=(3+1)/24\n=4/24=1/6 portion\n1/6 portion fill up=1 "
         "hr\nFull portion fill up=6 hours"},
        {pipes_cistern5,
         {7, 5, 3},
         "Per hour Fill up By,\nFirst pipe=1/7 portion\nSecond Pipe =1/10 portion\nBy the Two "
         "pipe,\n\nFill up in 1 hour = 1/7+1/10=(10+7)/70\n=17/70 portion\nFull portion fill "
         "up=70/17 portion\n"},
        {pipes_cistern6,
         {4},
         "Per minute,\nFirst pipe fill up=1/8 portion\nSecond Pipe emptied  =1/24 portion\nIf both "
         "the pipes be in action,\nFill up in 1 minute = 1/8-1/24=(3-1)/24\n=2/24=1/12 "
         "portion\n1/12 "
         "portion fill up=1 mn\nFull portion fill up=12 mn"},
        {pipes_cistern7,
         {4},
         "Per minutes,\nFirst pipe fill up=1/8 portion\nSecond Pipe emptied  =1/24 portion\nIf the "
         "pipes are opened together,\nFill up in 1 minute = 1/8-1/24=(3-1)/24\n=2/24=1/12 "
         "portion\n1/12 portion fill up=1 mn\nFull portion fill up=12 mn"},
        {pipes_cistern8,
         {5},
         "By the Second pipe fill up,\nIn 1 minute=1/36 portion\n In 18 minute=(1x18)/36=1/2 "
         "portion\nFill up by the first pipe,\n  =1-(1/2)=1/2 portion\nBy the first pipe,\nFill up "
         "the whole cistern in = 12 minutes\n1/2 portion fill up=(1x12)/2=6 mn\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunWithDraws(c.generator, ContractState(), c.draws).q.solveText, c.solution);
    }
}

TEST(Pipes, HalfOfAnOddTwoPipeTimeIsGivenUp) {
    // a = 2, 6, 10, 14, 18 make the two pipes together take an odd number of
    // hours, whose half is not whole: the question is replaced.
    for (int32_t a0 : {2, 5, 6, 9, 10, 13, 14, 17, 18}) {
        const auto run = RunWithDraws(pipes_cistern4, ContractState(), {a0});
        ASSERT_FALSE(run.drawError) << *run.drawError;
        EXPECT_EQ(run.unusedDraws, 0u);
        EXPECT_EQ(run.shown.answer, 0) << "a0 " << a0;
        EXPECT_EQ(run.shown.body, "") << "a0 " << a0;
        EXPECT_TRUE(run.q.number.empty());
    }
    // The even halves remain: answers 3, 6, 9, 12, 15.
    const std::pair<int32_t, int32_t> kept[] = {{3, 3}, {8, 6}, {12, 9}, {16, 12}, {20, 15}};
    for (const auto& [a0, answer] : kept) {
        EXPECT_EQ(RunWithDraws(pipes_cistern4, ContractState(), {a0}).shown.answer, answer);
    }
}

TEST(Pipes, EvenDrawTakesA0InTwoToTwenty) {
    // 20 is the largest a0: a = 20 answers 10 in the half question.
    EXPECT_EQ(RunWithDraws(pipes_cistern1, ContractState(), {20}).shown.answer, 10);
    EXPECT_EQ(RunWithDraws(pipes_cistern1, ContractState(), {19}).shown.answer, 10);
    EXPECT_TRUE(RunWithDraws(pipes_cistern1, ContractState(), {21}).drawError);
}

TEST(Pipes, FullPreparationReplaysTheTankQuestion) {
    // len 4, the six seeds, then a0 = 5 (a = 6).
    const auto run = gentest::PrepareWithDraws(pipes_cistern6, {4, 3, 20, 10, 30, 5, 20, 5});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, 9);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_EQ(run.shown.textThen, "");
    EXPECT_EQ(run.shown.timeLimit, 120);
    EXPECT_EQ(run.q.solveText1, "\n\n\n\n One half portion take =18/2=9 mn");
}

TEST(Pipes, DrawsInOrderAndRange) {
    struct Case {
        const char* name;
        GeneratorFn generator;
        std::vector<int32_t> draws;
        std::vector<DrawRange> ranges;
    };
    const Case cases[] = {
        {"68", pipes_cistern1, {2}, {{2, 21}}},
        {"69", pipes_cistern2, {2}, {{2, 21}}},
        {"70", pipes_cistern3, {6, 1}, {{6, 23}, {1, 6}}},
        {"71", pipes_cistern4, {4}, {{2, 21}}},
        {"72", pipes_cistern5, {2, 4, 1}, {{2, 9}, {4, 8}, {1, 6}}},
        {"73", pipes_cistern6, {2}, {{2, 21}}},
        {"74", pipes_cistern7, {2}, {{2, 21}}},
        {"75", pipes_cistern8, {2}, {{2, 21}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gentest::RangesDrawn(c.generator, c.draws), c.ranges) << c.name;
    }
}

TEST(Pipes, SoakFindsNoFault) {
    const std::pair<const char*, GeneratorFn> members[] = {
        {"pipes_cistern1", pipes_cistern1}, {"pipes_cistern2", pipes_cistern2},
        {"pipes_cistern3", pipes_cistern3}, {"pipes_cistern4", pipes_cistern4},
        {"pipes_cistern5", pipes_cistern5}, {"pipes_cistern6", pipes_cistern6},
        {"pipes_cistern7", pipes_cistern7}, {"pipes_cistern8", pipes_cistern8}};
    for (const auto& [name, member] : members) {
        const auto soak = gentest::Soak(member, 100000);
        EXPECT_FALSE(soak.firstFault) << name << ": " << *soak.firstFault;
        if (member == pipes_cistern4) {
            // a = 2, 6, 10, 14, 18 come from 9 of the 19 values of a0.
            EXPECT_NEAR(soak.replaced / 100000.0, 9.0 / 19.0, 0.01) << name;
        } else {
            EXPECT_EQ(soak.replaced, 0) << name;
        }
        std::cout << name << " replaced " << soak.replaced << "/" << soak.questions << "\n";
    }
}

}  // namespace
}  // namespace aptiquiz
