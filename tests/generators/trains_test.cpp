#include "generators/trains.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <utility>

#include "generator_test_support.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

using gentest::WordCase;

class TrainsTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(TrainsTable, WritesTheWordProblemAndItsSolution) {
    gentest::ExpectWordProblem(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Generators, TrainsTable,
    ::testing::Values(
        WordCase{"TwoLengthsMakeAWholeHundred",
                 Same_Direction,
                 {6, 250, 10},
                 6,
                 "Two trains 250 meters and 350 meters long are running at a rate of 10km/hr and "
                 "16km/hr respectively. If they start from the same place and move in the same "
                 "direction, they will cross each other in minute?",
                 "\nThe lenth of two trains=(250+350)\n                                     = 600 "
                 "meter\nAs two train move the same direction = 16-10=6Km/hr=6000m/hr\n\n6000 "
                 "meter running rate= 60 min \n1 meter running rate =60/6000 min\n600 meter "
                 "running rate=(60x600)/6000=6min",
                 "\n\n\n They will cross each other after in =6 minutes"},
        WordCase{"SpeedsAddUp",
                 Opposite_Direction,
                 {10, 3, 4},
                 20,
                 "A Train starts from A and travels towards B at 13 mile/hr. Another train starts "
                 "from B and travels towards A at  7 miles/hr. A and B are  400 miles apart. If "
                 "both the trains run ceaselessly, after how many hours will the meet?",
                 "According to the question,\nAs two train move the opposite direction = 13+7=20 "
                 "miles/hr\n\n20 miles running time= 1 hour \n1 mile running time =1/20 "
                 "hour\n400miles running time=(1x400)/20=20 hours",
                 "\n\n\n They will meet after in =20 hours"},
        WordCase{"ThousandsOfMetersPerHour",
                 Direction_time,
                 {5, 3},
                 108,
                 "A train is running at a rate of 50 km/hr. How many times(second) will need to go "
                 "1500 meter?",
                 "We know,\n1 km  = 1000 meter\n1 hr  = 3600 sec\n50000 meter running time= 3600 "
                 "sec \n1 meter running time =3600/50000 sec\n1500 meter running "
                 "time=(3600x1500)/50000=108 sec",
                 "\n\n\n Train will need =108 sec"},
        WordCase{"TrainHalfThePlatform",
                 Long_train,
                 {4, 3},
                 162,
                 "600 meters a train long passes a 1200 platform  at a rate of 40 km/hr. How many "
                 "times(second) will need to pass the platform?",
                 "According to the question,\nTrain and Platform length  = 1200+600=1800 meter\n1 "
                 "km  = 1000 meter\n1 hr  = 3600 sec\n40000 meter running time= 3600 sec \n1 meter "
                 "running time =3600/40000 sec\n1800 meter running time=(3600x1800)/40000=162 sec",
                 "\n\n\n\n Train will need =162 sec"},
        WordCase{
            "OnlyTheSecondTimeCounts",
            Time_train,
            {20, 5, 12},
            43200,
            "240 meters long a train passes a lamp post in  25 seconds. Anothe train passes the "
            "same lamp post in 20 with opposite direction. The speed of the scound train in m/hr?",
            "According to the question,\n20 seconds 240 meter long train pass his length.\n1 hr  = "
            "3600 sec\n20 seconds passing rate= 240 meter \n1 seconds passing rate =240/20 "
            "meter\n3600 seconds passing rate =(240x3600)/20=43200 meter",
            "\n\n\n\n The speed of the scound train in =43200 meter"},
        WordCase{
            "QuotientLeftToTheLastLine",
            Per_second,
            {4, 3},
            45,
            "600 meters a long train passes a 1200 platform  in  40 scounds. What is the train "
            "speed of per-second?",
            "According to the question,\nTrain and Platform length  = 1200+600=1800 meter\n\n40 "
            "seconds passing rate= 1800 meter \n1 seconds passing rate =1800/40 meter/sec\n",
            "\n\n\n\n The speed of the scound train in =45 meter/sec"},
        WordCase{"TensOfSeconds",
                 Speed_train,
                 {3, 5},
                 180,
                 "An intercity express 1500 meters long passes a lamp post in  30 seconds. The "
                 "speed of the train in km/hr is?",
                 "According to the question,\n30 seconds 1500 meter long train pass his own "
                 "length.\n1 hr  = 3600 sec\n1 km  = 1000 meter\n30 seconds passing rate= 1500 "
                 "meter \n1 seconds passing rate =1500/30 meter\n3600 seconds passing rate "
                 "=(1500x3600)/30=180000 meter\nThe speed of the train in =180000/1000=180 km/hr",
                 "\n\n\n\n The speed of the scound train in =180 km/hr"},
        WordCase{
            "OneMinuteOnThePlatform",
            Length_train,
            {10, 3},
            700,
            "A train is running at 60 kms/hr. It passes a platform 300 meters long in 1 minutes. "
            "The length (meter) of train is ?",
            "We know,\n1 km  = 1000 meter\n1 hr  = 60 min\nTrain 60 min passing rate=60000 "
            "meter\nTrain 1 min passing rate =60000/60 meter =1000 meter\nActually train 1 minute "
            "passes=Train length+platform length \nSo, train length = (1000-300)=700 meter\n",
            "\n\n\n\n Train length is =700 meter"},
        WordCase{"SecondsOnThePlatform",
                 Length_train1,
                 {10, 3},
                 700,
                 "A train, running at 360 kms/hr, passes a platform 300 meters long in 10 seconds. "
                 "What is the length (meter) of train is ?",
                 "We know,\n1 hr  = 3600 sec\n1 km  = 1000 meter\n3600 sec passing rate=360000 "
                 "meter\n1 sec passing rate =360000/60 meter\n10 sec passing rate "
                 "=(360000x10)/3600 =1000 meter\nActually train 10 minute passes=Train "
                 "length+platform length \nSo, train length = (1000-300)=700 meter\n",
                 "\n\n\n\n\n Train length is =700 meter"},
        WordCase{"PlatformAsLongAsTheRunIsReplaced",
                 Length_train1,
                 {5, 5},
                 0,
                 "A train, running at 180 kms/hr, passes a platform 250 meters long in 5 seconds. "
                 "What is the length (meter) of train is ?",
                 "We know,\n1 hr  = 3600 sec\n1 km  = 1000 meter\n3600 sec passing rate=180000 "
                 "meter\n1 sec passing rate =180000/60 meter\n5 sec passing rate =(180000x5)/3600 "
                 "=250 meter\nActually train 5 minute passes=Train length+platform length \nSo, "
                 "train length = (250-250)=0 meter\n",
                 "\n\n\n\n\n Train length is =0 meter"},
        WordCase{"TwoBridges",
                 Length_train2,
                 {20, 3, 5},
                 70,
                 "A train passes a bridge 30 meters long in 20 seconds and another bridge 15 "
                 "meters long in 17 seconds. The length (meter) of train is?",
                 "Suppose, the length of train= X meter\n20 sec passes rate =(30+X) meter\n1 sec "
                 "passes rate =(30+X)/20 meter\nAgain same way,\n1 sec passes rate =(15+X)/17 "
                 "meter\nAccording to question,(30+X)/20=(15+X)/17\nor, 510+17X=300+20X\nor, "
                 "20X-17X=510-300\nor, X=210/3\nX=70\n",
                 "\n\n\n\n\n Train length is =70 meter"}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

using gentest::DrawSpace;
using gentest::ExpectEveryDrawGives;

TEST(Trains, EveryDrawGivesTheAnswerItIsBuiltFrom) {
    using D = const std::vector<int32_t>&;
    const DrawSpace spaces[] = {
        {"Same_Direction", Same_Direction, {{5, 8}, {120, 400}, {2, 15}}, [](D) { return 6; }},
        {"Opposite_Direction",
         Opposite_Direction,
         {{8, 15}, {1, 8}, {2, 11}},
         [](D d) { return 5 * d[2]; }},
        {"Direction_time", Direction_time, {{2, 10}, {1, 8}}, [](D d) { return 36 * d[1]; }},
        {"Long_train", Long_train, {{2, 10}, {1, 8}}, [](D d) { return 54 * d[1]; }},
        {"Time_train", Time_train, {{5, 50}, {1, 8}, {5, 36}}, [](D d) { return 3600 * d[2]; }},
        {"Per_second", Per_second, {{2, 10}, {1, 8}}, [](D d) { return 15 * d[1]; }},
        {"Speed_train", Speed_train, {{2, 10}, {1, 10}}, [](D d) { return 36 * d[1]; }},
        {"Length_train",
         Length_train,
         {{2, 15}, {1, 8}},
         [](D d) { return 10 * d[0] * (10 - d[1]); }},
        {"Length_train1",
         Length_train1,
         {{2, 15}, {1, 8}},
         [](D d) { return d[1] >= d[0] ? 0 : 10 * d[0] * (d[0] - d[1]); }},
        {"Length_train2",
         Length_train2,
         {{15, 25}, {1, 5}, {4, 7}},
         [](D d) { return d[2] * d[0] - 10 * d[1]; }},
    };
    for (const DrawSpace& space : spaces) ExpectEveryDrawGives(space);
}

TEST(Trains, AnswersReachBothEndsOfTheirRanges) {
    struct Case {
        GeneratorFn generator;
        std::vector<int32_t> draws;
        int32_t answer;
    };
    const Case cases[] = {
        {Same_Direction, {5, 120, 2}, 6},
        {Same_Direction, {7, 399, 14}, 6},
        {Opposite_Direction, {8, 1, 2}, 10},
        {Opposite_Direction, {14, 7, 10}, 50},
        {Direction_time, {2, 1}, 36},
        {Direction_time, {9, 7}, 252},
        {Long_train, {2, 1}, 54},
        {Long_train, {9, 7}, 378},
        {Time_train, {5, 1, 5}, 18000},
        {Time_train, {49, 7, 35}, 126000},
        {Per_second, {2, 1}, 15},
        {Per_second, {9, 7}, 105},
        {Speed_train, {2, 1}, 36},
        {Speed_train, {9, 9}, 324},
        {Length_train, {2, 7}, 60},
        {Length_train, {14, 1}, 1260},
        {Length_train1, {14, 1}, 1820},
        {Length_train1, {7, 6}, 70},
        {Length_train2, {15, 4, 4}, 20},
        {Length_train2, {24, 1, 6}, 134},
    };
    for (const Case& c : cases) {
        const auto run = RunWithDraws(c.generator, ContractState(), c.draws);
        EXPECT_EQ(run.shown.answer, c.answer) << run.shown.body;
    }
}

TEST(Trains, SlowestTrainOfOppositeDirectionStillMoves) {
    const auto run = RunWithDraws(Opposite_Direction, ContractState(), {8, 7, 2});
    EXPECT_EQ(
        run.shown.body,
        "A Train starts from A and travels towards B at 15 mile/hr. Another train starts from "
        "B and travels towards A at  1 miles/hr. A and B are  160 miles apart. If both the "
        "trains run ceaselessly, after how many hours will the meet?");
    EXPECT_EQ(run.shown.answer, 10);
}

TEST(Trains, LengthTrain1GivesUpWhenThePlatformOutrunsTheTrain) {
    // t, k: the platform 10·t·k is longer than the 10·t·t meters run.
    const std::vector<std::vector<int32_t>> draws = {{2, 3}, {3, 7}, {6, 7}, {2, 7}};
    for (const auto& d : draws) {
        const auto run = RunWithDraws(Length_train1, ContractState(), d);
        ASSERT_FALSE(run.drawError) << *run.drawError;
        EXPECT_EQ(run.unusedDraws, 0u);
        EXPECT_EQ(run.shown.answer, 0);
        EXPECT_TRUE(run.q.number.empty());
        EXPECT_EQ(run.q.textquestion, "");
        EXPECT_EQ(run.q.solveText, "");
        EXPECT_EQ(run.q.solveText1, "");
    }
}

struct Named {
    const char* name;
    GeneratorFn generator;
};

const Named kTrains[] = {
    {"Same_Direction", Same_Direction}, {"Opposite_Direction", Opposite_Direction},
    {"Direction_time", Direction_time}, {"Long_train", Long_train},
    {"Time_train", Time_train},         {"Per_second", Per_second},
    {"Speed_train", Speed_train},       {"Length_train", Length_train},
    {"Length_train1", Length_train1},   {"Length_train2", Length_train2},
};

TEST(Trains, FullPreparationReplaysTheSeedsThenTheGeneratorDraws) {
    // len 4; seeds 3, 20, 10, 30, 5, 20; then u = 4, k = 3.
    const auto run = gentest::PrepareWithDraws(Long_train, {4, 3, 20, 10, 30, 5, 20, 4, 3});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_EQ(run.shown.body,
              "600 meters a train long passes a 1200 platform  at a rate of 40 km/hr. How many "
              "times(second) will need to pass the platform?");
    EXPECT_EQ(run.shown.answer, 162);
    EXPECT_EQ(run.log, std::vector<std::string>{});
}

TEST(Trains, ManyQuestionsNeverAskForLessThanOne) {
    for (const Named& train : kTrains) {
        const auto soak = gentest::Soak(train.generator, 100000);
        EXPECT_FALSE(soak.firstFault) << train.name << ": " << *soak.firstFault;
        const double rate = static_cast<double>(soak.replaced) / soak.questions;
        std::printf("%s replaced %d/%d (%.4f)\n", train.name, soak.replaced, soak.questions, rate);
        if (train.generator == Length_train1) {
            // k >= t in 21 of the 91 pairs (t in 2..14, k in 1..7).
            EXPECT_NEAR(rate, 21.0 / 91.0, 0.01);
        } else {
            EXPECT_EQ(soak.replaced, 0) << train.name;
        }
    }
}

}  // namespace
}  // namespace aptiquiz
