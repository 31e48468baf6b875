/*
 * Checks ten boat and swimmer word-problem generators against literal texts and against answer
 * formulas written out separately. Scripted draws replace the random source, so a row determines
 * its question completely. ExpectEveryDrawGives then compares formula and generator over the draw
 * ranges, while other tests look at the rounding to even numbers, the balance of two variants and
 * a full preparation. The last test draws at random and expects no question to be replaced.
 */
#include "generators/boats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <utility>

#include "generator_test_support.h"
#include "platform/headless/headless.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;
using gentest::RunWithDraws;

using gentest::WordCase;

// Adds nothing to the gtest base; the rows and the comparison come from the shared WordCase and
// ExpectWordProblem, which other word-problem tests can use too.
class BoatsTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(BoatsTable, WritesTheWordProblemAndItsSolution) {
    gentest::ExpectWordProblem(GetParam());
}

// The draws are chosen so that the texts divide evenly. ThereAndBack with {3, 12} builds its 48
// hours as (3 + 1) x 12, so X = 48 / 4 gives back the second draw. ThereAndBackWithTheCurrent with
// {3, 4} has speeds 15 and 9 and the distance 15 x 9 = 135, so the legs take 9 and 15 hours, 24
// together. SwimmerAverage with {4, 3, 5} takes 4 and 4 x 3 = 12 hours, and 5 x 16 = 80 meters.
INSTANTIATE_TEST_SUITE_P(
    Generators, BoatsTable,
    ::testing::Values(
        WordCase{"ThereAndBack",
                 boat_stream1,
                 {3, 12},
                 12,
                 "A boat goes 3 hour needed to against of the current campared with favour of the "
                 "current. if it takes 48 hour need to come back on starting point, what's will "
                 "take hour to goes favour of the current?",
                 "Suppose,\nTo goes favour of the current= X hr\nTo goes against of the current "
                 "=3X hr\nAccording to question,\n3X+X =48\nor, 4X=48\nor, X=48/4\nX=12\n",
                 "\n\n\n To goes favour of the current=12 hour"},
        WordCase{
            "StreamFromDownstream",
            boat_stream2,
            {4, 20, 5},
            15,
            "A boatman rows 80 km downstream in 4 hours. If the speed of the boat at 5 km/hr in "
            "still water, what's the speed of the stream is km/hr?",
            "A boatman rows 80 km downstream in 4 hours\nAs, The speed of downstream =80/4=20 "
            "km/hr\nWe know, The speed of\ndownstream = boat + "
            "stream\nor,Stream=downstream-boat\nor,Stream=(20-5) km/hr\nStream speed=15 km/hr\n",
            "\n\n\nThe speed of the stream is =15 km/hr"},
        WordCase{
            "StreamFromUpstream",
            boat_stream3,
            {3, 10, 25},
            15,
            "A boatman rows 30 km upstream in 3 hours. If the speed of the boat at 25 km/hr in "
            "still water, what's the speed of the stream is km/hr?",
            "A boatman rows 30 km upstream in 3 hours\nAs, The speed of upstream =30/3=10 "
            "km/hr\nWe know, The speed of\nupstream = boat - "
            "stream\nor,Stream=boat-upstream\nor,Stream=(25-10) km/hr\nStream speed=15 km/hr\n",
            "\n\n\nThe speed of the stream is =15 km/hr"},
        WordCase{"HoursUpstream",
                 boat_stream4,
                 {4, 20, 15},
                 4,
                 "A man can rows a boat at 60 km/hr in still water. If the speed of the stream is "
                 "20 km/hr, the time taken to row a distance of 160 km Upstream is km/hr?",
                 "Suppose, A boatman rows 160 km upstream in X hours\nAs, The speed of upstream "
                 "=160/X km/hr\nWe know, The speed of\nupstream = boat - "
                 "stream\nor,160/X=60-20\nor,160/X=40\nor,X=160/40\nX=4 km/hr\n",
                 "\n\n\nThe speed of the upstream is =4 km/hr"},
        WordCase{"StreamVariantOddDrawMadeEven",
                 boat_stream5,
                 {5, 3, 1},
                 6,
                 "A boat sailing against a strean of river takes 18 hours to travel 108 km, while "
                 "sailing with the stream it takes 6 hours to travel the same distance. What is "
                 "the speed of the stream?",
                 "Speed against stream=108/18=6 km/hr\nSpeed with stream=108/6=18 km/hr\n\nWe "
                 "know, The speed of\n boat + stream=18 km/hr\n boat - stream=6 km/hr\n2(speed of "
                 "stream)=12 km/hr\nspeed of stream=6 km/hr\n",
                 "\n\n\nThe speed of the stream is =6 km/hr"},
        WordCase{"BoatVariantKeepsTheStreamLine",
                 boat_stream5,
                 {5, 3, 2},
                 12,
                 "A boat sailing against a strean of river takes 18 hours to travel 108 km, while "
                 "sailing with the stream it takes 6 hours to travel the same distance. What is "
                 "the speed of the boat?",
                 "Speed against stream=108/18=6 km/hr\nSpeed with stream=108/6=18 km/hr\n\nWe "
                 "know, The speed of\n boat + stream=18 km/hr\n boat - stream=6 km/hr\n2(speed of "
                 "boat)=24 km/hr\nspeed of boat=12 km/hr\n",
                 "\n\n\nThe speed of the stream is =12 km/hr"},
        WordCase{"ThereAndBackWithTheCurrent",
                 boat_stream6,
                 {3, 4},
                 24,
                 "The speed of a boat and that of current per hour are 12 km and 3 km "
                 "respectively. How long will it take to row on river to row on river to a place "
                 "at a distance of 135 kms and come back to the starting point?",
                 "We know, The speed of\nWith current= boat + stream\nWith current=12+3=15 "
                 "km/hr\nSame way,\nagainst current=12-3=9 km/hr\nAs, place distance is =135 "
                 "km/hr\n135 goes with current to take  =135/15=9 km/hr\n135 goes against current "
                 "to take  =135/9=15 km/hr\n\ntotal time needed=24 km/hr\n",
                 "\n\n\ntotal time needed is =24 km/hr"},
        WordCase{"CurrentFromTwoSpeeds",
                 boat_stream7,
                 {7, 3},
                 8,
                 " A boat goes 24 km per hour in favour of the current and 8 km per hour against "
                 "the current. Find the rate of current-km/hr?",
                 "Given, Speed against current=24 km/hr\nSpeed with current=8 km/hr\n\nWe know, "
                 "The speed of\n boat + current=8 km/hr\n boat - current=24 km/hr\n2(speed of "
                 "current)=16 km/hr\nspeed of current=8 km/hr\n",
                 "\n\n\nThe speed of the current is =8 km/hr"},
        WordCase{
            "ComeBackUpstream",
            boat_stream8,
            {4, 5},
            3,
            "A boat moves 16 km/hr in still water. It goes 80 km downstream in 4 hours. How long "
            "hour will the boat take to come back to the starting point?",
            "A boatman rows 80 km upstream in 4 hours\nAs, The speed of downstream =80/4=20 "
            "km/hr\nWe know, The speed of\ndownstream = boat + "
            "stream\nor,Stream=downstream-boat\nor,Stream=(20-16)=4 km/hr\nAgain, The speed "
            "of\nUpstream = boat - stream\nor,upstream =(16-4)=12 km/hr\n",
            "\n\n\n\nAs, 4 hour take to come back to the starting point, so per hour=12/4=3 hr"},
        WordCase{"SwimmerAverage",
                 boat_stream9,
                 {4, 3, 5},
                 5,
                 "If a man swims 80 meters upstream at 12 hours and come back downstream to the "
                 "same point at 4 hours, what is his average speed (m/hr)?",
                 "Given,\nTotal distance=80 meters\nTotal take time =(12+4)=16 hours\nWe "
                 "know,\nThe average speed = distance/time\nHis average speed=80/16=5 m/hr\n",
                 "\n\nHis average speed is=5 m/hr"},
        WordCase{
            "BoatmanAverage",
            boat_stream10,
            {4, 3, 5},
            5,
            "A boatman rows 80 miless downstream at 4 hours and come back upstream to the same "
            "point at 12 hours. What is his average speed (m/hr) for the whole journey?",
            "Given,\nTotal distance=80 meters\nTotal take time =(12+4)=16 hours\nWe know,\nThe "
            "average speed = distance/time\nWhole journey average speed=80/16=5 m/hr\n",
            "\n\nWhole journey average speed is =5 m/hr"}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

using gentest::DrawSpace;
using gentest::ExpectEveryDrawGives;

// The even draw: w0 in [2, 10) made even.
int32_t Even(int32_t w0) {
    // Adds 1 to an odd draw and 0 to an even one: 9 becomes 10 and 8 stays 8. The range 2 to 9
    // therefore maps to the even numbers 2 to 10.
    return w0 + w0 % 2;
}

TEST(Boats, EveryDrawGivesAWholeAnswerAboveZero) {
    using D = const std::vector<int32_t>&;
    // Each entry gives the half-open range of each draw, in drawing order, and a function that
    // derives the expected answer from the draws alone. The ranges keep the answers positive:
    // boat_stream2 subtracts at most 14 from at least 15, so its smallest answer is 1. In
    // boat_stream5 and boat_stream7 the multiplication by the even value comes before the division
    // by 2, so the integer division loses nothing.
    const DrawSpace spaces[] = {
        {"boat_stream1", boat_stream1, {{2, 15}, {5, 40}}, [](D d) { return d[1]; }},
        {"boat_stream2",
         boat_stream2,
         {{2, 15}, {15, 40}, {2, 15}},
         [](D d) { return d[1] - d[2]; }},
        {"boat_stream3",
         boat_stream3,
         {{2, 15}, {7, 15}, {15, 31}},
         [](D d) { return d[2] - d[1]; }},
        {"boat_stream4", boat_stream4, {{2, 10}, {15, 28}, {15, 31}}, [](D d) { return d[0]; }},
        {"boat_stream5",
         boat_stream5,
         {{2, 10}, {2, 6}, {1, 3}},
         [](D d) { return Even(d[0]) * (d[2] == 1 ? d[1] - 1 : d[1] + 1) / 2; }},
        {"boat_stream6", boat_stream6, {{2, 10}, {2, 6}}, [](D d) { return 2 * d[0] * d[1]; }},
        {"boat_stream7",
         boat_stream7,
         {{2, 10}, {2, 6}},
         [](D d) { return Even(d[0]) * (d[1] - 1) / 2; }},
        {"boat_stream8", boat_stream8, {{3, 9}, {3, 9}}, [](D d) { return d[1] - 2; }},
        {"boat_stream9", boat_stream9, {{3, 9}, {3, 9}, {3, 9}}, [](D d) { return d[2]; }},
        {"boat_stream10", boat_stream10, {{3, 9}, {3, 9}, {3, 9}}, [](D d) { return d[2]; }},
    };
    // Failures can be traced to a generator through the name in its entry; a changed draw range or
    // an added draw in a generator needs the same change in its entry.
    for (const DrawSpace& space : spaces) ExpectEveryDrawGives(space, 1);
}

TEST(Boats, EvenDrawKeepsTheHalvedSpeedsWhole) {
    // w0 = 9 becomes 10: the largest speeds of boat_stream5 and boat_stream7.
    const auto stream = RunWithDraws(boat_stream5, ContractState(), {9, 5, 1});
    // The slower speed is 10 and the faster 10 x 5 = 50, so the stream is (50 - 10) / 2 = 20.
    EXPECT_EQ(stream.shown.answer, 20);
    // Looks for the doubled and the halved value together, so both steps of the working have to
    // agree with the answer.
    EXPECT_NE(stream.q.solveText.find("2(speed of stream)=40 km/hr\nspeed of stream=20 km/hr"),
              std::string::npos);
    const auto boat = RunWithDraws(boat_stream5, ContractState(), {9, 5, 2});
    // Same speeds, but variant 2 asks for the boat: (50 + 10) / 2 = 30.
    EXPECT_EQ(boat.shown.answer, 30);
    EXPECT_EQ(boat.q.solveText1, "\n\n\nThe speed of the stream is =30 km/hr");
    const auto current = RunWithDraws(boat_stream7, ContractState(), {9, 5});
    // boat_stream7 rounds 9 to 10 as well, giving the speeds 10 and 50 and again half their
    // difference.
    EXPECT_EQ(current.shown.answer, 20);
    EXPECT_EQ(current.shown.body,
              " A boat goes 50 km per hour in favour of the current and 10 km per hour against the "
              "current. Find the rate of current-km/hr?");
}

TEST(Boats, BoatStream5AsksBothVariantsAboutEquallyOften) {
    // A fixed seed makes the count the same on each run, so the test does not fail by chance now
    // and then.
    MersenneRandom random(2024);
    headless::CapturingLog log;
    int boatAsked = 0;
    const int questions = 20000;
    for (int i = 0; i < questions; ++i) {
        // A fresh state for each question, so the text examined below cannot come from the
        // previous round.
        QuestionState q = ContractState();
        boat_stream5(q, random, log);
        const std::string& body = q.textquestion;
        // The two variants are told apart by the last word of the question. The length check comes
        // first because size() - 6 is unsigned and would wrap around for a shorter text. The
        // comparison yields a bool, which counts as 0 or 1 in the sum.
        boatAsked += body.size() > 6 && body.compare(body.size() - 6, 6, " boat?") == 0;
    }
    // For 20000 fair choices the standard deviation of the share is about 0.0035, so 0.02 is
    // between five and six of them.
    EXPECT_NEAR(static_cast<double>(boatAsked) / questions, 0.5, 0.02);
}

// Pairs a generator with a printable name, since a function pointer alone would not tell which one
// failed.
struct Named {
    const char* name;
    GeneratorFn generator;
};

// The generators that the soak test runs. A new one has to be added here as well as to the tables
// above to be covered by it.
const Named kBoats[] = {
    {"boat_stream1", boat_stream1}, {"boat_stream2", boat_stream2},
    {"boat_stream3", boat_stream3}, {"boat_stream4", boat_stream4},
    {"boat_stream5", boat_stream5}, {"boat_stream6", boat_stream6},
    {"boat_stream7", boat_stream7}, {"boat_stream8", boat_stream8},
    {"boat_stream9", boat_stream9}, {"boat_stream10", boat_stream10},
};

TEST(Boats, FullPreparationReplaysTheSeedsThenTheGeneratorDraws) {
    // len 5; seeds 8, 24, 14, 34, 13, 33; then w0 = 5, m = 3, e = 2.
    const auto run = gentest::PrepareWithDraws(boat_stream5, {5, 8, 24, 14, 34, 13, 33, 5, 3, 2});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    // Zero left over shows that preparation and generator together take exactly these ten draws.
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.mode, DisplayMode::kWord);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_EQ(run.shown.body,
              "A boat sailing against a strean of river takes 18 hours to travel 108 km, while "
              "sailing with the stream it takes 6 hours to travel the same distance. What is the "
              "speed of the boat?");
    // w0 = 5 becomes 6, the speed with the stream is 6 x 3 = 18, and variant 2 asks for the boat:
    // (18 + 6) / 2 = 12, as in the table row with the same draws.
    EXPECT_EQ(run.shown.answer, 12);
    // boat_stream5 writes no log lines, unlike the age generators, which log each match.
    EXPECT_EQ(run.log, std::vector<std::string>{});
}

// Complements the exhaustive test by using random draws, so it also covers the ranges the
// generators really draw from and not just those listed in the spaces.
TEST(Boats, ManyQuestionsAreNeverReplaced) {
    for (const Named& boat : kBoats) {
        const auto soak = gentest::Soak(boat.generator, 100000);
        // The message dereferences firstFault, which is evaluated only when the expectation fails
        // and there is a fault to show.
        EXPECT_FALSE(soak.firstFault) << boat.name << ": " << *soak.firstFault;
        std::printf("%s replaced %d/%d\n", boat.name, soak.replaced, soak.questions);
        // Exactly zero is expected, with no tolerance, because the formulas above give a positive
        // answer for each draw in their ranges. A single replacement would mean that some draw
        // leaves no usable question.
        EXPECT_EQ(soak.replaced, 0) << boat.name;
    }
}

}  // namespace
}  // namespace aptiquiz
