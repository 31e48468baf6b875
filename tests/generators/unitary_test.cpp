#include "generators/unitary.h"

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

using UnitaryCase = gentest::WordCase;

class UnitaryTable : public ::testing::TestWithParam<UnitaryCase> {};

TEST_P(UnitaryTable, StatesTheQuestionAnswerAndSolution) {
    gentest::ExpectWordProblem(GetParam());
}

// unitary_number_1 and _2 draw C, m (T = C x m), the variant, then the
// variant's own value.
INSTANTIATE_TEST_SUITE_P(
    Variants, UnitaryTable,
    ::testing::Values(
        UnitaryCase{"CarWasher",
                    unitary_number_1,
                    {3, 2, 1, 5},
                    150,
                    "A car washer machine can wash  3 cars in 6 minutes. How many cars can be "
                    "washed at the same rate in  5 hours?",
                    "Given,\n5 hours=5x 60=300 minutes\n\n6 minutes can be washed =3 cars\n1 "
                    "minutes can be washed =3/6 cars\n300 minutes can be washed=(3x300)/6=150 "
                    "cars\n",
                    "\n\n5 hours can be washed =150 cars"},
        // D (dollars) stands before "cents" in the last line.
        UnitaryCase{"Apples",
                    unitary_number_1,
                    {3, 2, 2, 5},
                    250,
                    "If 3 apples cost 6 cents, How many apples can be purchased for $  5?",
                    "Given,\n5 dollar=5x 100=500 cents\n\n6 cents can be purchased =3 apples\n1 "
                    "cent can be purchased =3/6 apples\n500 cents can be purchased =(3x500)/6=250 "
                    "apples\n",
                    "\n\n5 cents can be purchased =250 apples"},
        // m = 3 with whole dollars a multiple of 3 still divides evenly.
        UnitaryCase{"ApplesThirdsEven",
                    unitary_number_1,
                    {3, 3, 2, 6},
                    200,
                    "If 3 apples cost 9 cents, How many apples can be purchased for $  6?",
                    "Given,\n6 dollar=6x 100=600 cents\n\n9 cents can be purchased =3 apples\n1 "
                    "cent can be purchased =3/9 apples\n600 cents can be purchased =(3x600)/9=200 "
                    "apples\n",
                    "\n\n6 cents can be purchased =200 apples"},
        UnitaryCase{"Shadow",
                    unitary_number_1,
                    {4, 3, 3, 2},
                    30,
                    "At the same time that of a 12 feet tall building casts a shadow that 4 feet "
                    "long, a nearby tree casts a shadow that is 10 feet long. Which measure is "
                    "closest to the height of the tree?",
                    "If shadow is,\n4 ft then object be =12 ft\n1 ft then object be =12/4 ft\n10 "
                    "ft then object be =(12x10)/4=30 ft\n",
                    "\n\n If shadow is10 ft then object be =30 ft"},
        // The shortest shadow: T = 6, d = 4.
        UnitaryCase{"ShadowShortest",
                    unitary_number_1,
                    {3, 2, 3, 4},
                    4,
                    "At the same time that of a 6 feet tall building casts a shadow that 3 feet "
                    "long, a nearby tree casts a shadow that is 2 feet long. Which measure is "
                    "closest to the height of the tree?",
                    "If shadow is,\n3 ft then object be =6 ft\n1 ft then object be =6/3 ft\n2 ft "
                    "then object be =(6x2)/3=4 ft\n",
                    "\n\n If shadow is2 ft then object be =4 ft"},
        UnitaryCase{"Photocopier",
                    unitary_number_1,
                    {3, 2, 4, 2},
                    2160,
                    "A photocopier makes 6 copies in 1/ 3 minutes. At the same rate how many "
                    "copies does it make in 2 hour?",
                    "Given,\n2 hours=2x 60=120 minutes\n\n1/3 minutes can be copied =6 photos\n1 "
                    "minutes can be copied =3x6 photos\n120 minutes can be copied =(3x120x6)=2160 "
                    "photos\n",
                    "\n\n2 hours can be copied =2160 photos"},
        UnitaryCase{"PhotocopierLargest",
                    unitary_number_1,
                    {9, 6, 4, 14},
                    408240,
                    "A photocopier makes 54 copies in 1/ 9 minutes. At the same rate how many "
                    "copies does it make in 14 hour?",
                    "Given,\n14 hours=14x 60=840 minutes\n\n1/9 minutes can be copied =54 "
                    "photos\n1 minutes can be copied =9x54 photos\n840 minutes can be copied "
                    "=(9x840x54)=408240 photos\n",
                    "\n\n14 hours can be copied =408240 photos"},
        // 9 x 2.5 = 22.5 rounds to the even 22.
        UnitaryCase{"GlassHalfToEven",
                    unitary_number_2,
                    {3, 3, 1},
                    22,
                    "If glass is 2.5 times  heavier than water, Then what is the weight of 9 "
                    "cubic centimeter of glass?",
                    "we know,\n1 cubic cm of water weight= 1 gram\n\n1 cubic c.m of glass weight "
                    "= (1x2.5) gram\n9 cubic c.m of glass weight =(1x2.5x9) gram\n",
                    "\n\n9 cubic c.m of glass weight =22 gram"},
        UnitaryCase{"FilmRolls",
                    unitary_number_2,
                    {4, 3, 2},
                    48,
                    "Mr. Tobel bought 12 rolls of film. He can take 4 pictures with each roll of "
                    "films. What is the total number of pictures he can take with 12 rolls with "
                    "film?",
                    "\n\n1 rolls of film take  = 4 pictures\n12 rolls of film take =(4x12) "
                    "pictures\n",
                    "\n\n12 rolls of film take =48 pictures\n"},
        // The question states both parts of the hourly charge, d and C.
        UnitaryCase{"LabourCost",
                    unitary_number_2,
                    {4, 3, 3, 5},
                    108,
                    "As labor costs, an electronician charges TK 5 per hour and TK 4 more per "
                    "hour for his tools. What is his labor cost (TK) for 12 hours?",
                    "\n\nlabor cost for an hour  = TK(4+5)=9 TK\n labor cost for 12 hour "
                    "=TK(9x12)=108 TK\n",
                    "\n\n labor cost for 12 hour =108 TK\n"}),
    [](const ::testing::TestParamInfo<UnitaryCase>& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Members, UnitaryTable,
    ::testing::Values(
        UnitaryCase{"CowsAndHorses",
                    unitary_number_3,
                    {3, 2, 1, 2},
                    4040,
                    "The price of 6 cows equals the price of 3 horses. If the price of 2 horses "
                    "is TK 8080, Then what is the price of 2 cows?",
                    "Given,\n6/3=2 that means,\n The price of 2 cows equals the price of 1 horse "
                    "\n\n2 horses is TK 8080 \n1 horse is TK=(8080/2) =4040 TK\n",
                    "\n\n As, 1 horse=2 cows of TK is =4040"},
        UnitaryCase{"CowsAndHorsesLargest",
                    unitary_number_3,
                    {15, 6, 4, 6},
                    36360,
                    "The price of 90 cows equals the price of 15 horses. If the price of 8 "
                    "horses is TK 290880, Then what is the price of 6 cows?",
                    "Given,\n90/15=6 that means,\n The price of 6 cows equals the price of 1 "
                    "horse \n\n8 horses is TK 290880 \n1 horse is TK=(290880/8) =36360 TK\n",
                    "\n\n As, 1 horse=6 cows of TK is =36360"},
        UnitaryCase{"Soldiers",
                    unitary_number_4,
                    {1, 5},
                    150,
                    "30000 soldiers camp have enough food for 30 days. After 5 days, 25000, "
                    "soldier are posted elsewhere. How long would the remaining food last?",
                    "Given,\nAs25000 soldier are posted, Rest of soldier =30000-25000=5000 "
                    "soldiers\nAfter 5 days,\n For 30000 soldier food have =(30-5)=25 days\nFor 1 "
                    "soldier food have =(25x30000) days\nFor 5000 soldier food have "
                    "=(25x30000)/5000 =150 days\n",
                    "\n\n\n\n For, 5000 soldier food have =150 days"},
        UnitaryCase{"SoldiersThirds",
                    unitary_number_4,
                    {3, 6},
                    90,
                    "45000 soldiers camp have enough food for 45 days. After 15 days, 30000, "
                    "soldier are posted elsewhere. How long would the remaining food last?",
                    "Given,\nAs30000 soldier are posted, Rest of soldier =45000-30000=15000 "
                    "soldiers\nAfter 15 days,\n For 45000 soldier food have =(45-15)=30 days\nFor "
                    "1 soldier food have =(30x45000) days\nFor 15000 soldier food have "
                    "=(30x45000)/15000 =90 days\n",
                    "\n\n\n\n For, 15000 soldier food have =90 days"},
        UnitaryCase{"ShipsAndOil",
                    unitary_number_5,
                    {5, 5, 1},
                    25,
                    "If 5 ships requires 50 tanks of oil in 25 days. How long is  10 tank of oil "
                    "enough for a ship?",
                    "5 ships requires 50 tanks of oil=25 days\n1 ships requires 50 tanks of "
                    "oil=25x5 days\n1 ships requires 1 tanks of oil=(25x5)/50 days\n1 ships "
                    "requires 10 tanks of oil=(25x5x10)/50=25 days\n",
                    "\n\n\n 10 tank of oil enough for a ship =25 days"},
        UnitaryCase{"ShipsAndOilLargest",
                    unitary_number_5,
                    {14, 24, 4},
                    280,
                    "If 24 ships requires 240 tanks of oil in 70 days. How long is  40 tank of "
                    "oil enough for a ship?",
                    "24 ships requires 240 tanks of oil=70 days\n1 ships requires 240 tanks of "
                    "oil=70x24 days\n1 ships requires 1 tanks of oil=(70x24)/240 days\n1 ships "
                    "requires 40 tanks of oil=(70x24x40)/240=280 days\n",
                    "\n\n\n 40 tank of oil enough for a ship =280 days"},
        // More correct answers than people asked: still 10 x c x A.
        UnitaryCase{"SurveyMoreCorrectThanAsked",
                    unitary_number_6,
                    {24, 1, 5},
                    1200,
                    "In a random survey, 24 out of 10 people were able to give correct answer to "
                    "the question asked. If 500 people were surveyed, about how many would be "
                    "expected to answer the question the question correctly?",
                    " out of people were,\n10 able to give correct answer 24 peoples\n1 able to "
                    "give correct answer=24/10 peoples\n500 able to give correct "
                    "answer=(24x500)/10=1200 peoples\n",
                    "\n\n\n 500 people were able to give correct answer =1200 days"},
        UnitaryCase{"SlowClock",
                    unitary_number_7,
                    {1, 1},
                    60,
                    "A digital 1 hour clock falls behind 1 minutes each day. How many days will "
                    "it take to reach a point.  Where the clock will indicate the correct time?",
                    " We know,\n 1 hour=60 minutes\n1 hour=1x 60 minutes=60 minutes\n To reach "
                    "the same point it will take =60/1=60 days\n",
                    "\n\n\n To reach the same point it will take =60 days"},
        UnitaryCase{"SlowClockLargest",
                    unitary_number_7,
                    {29, 8},
                    480,
                    "A digital 232 hour clock falls behind 29 minutes each day. How many days "
                    "will it take to reach a point.  Where the clock will indicate the correct "
                    "time?",
                    " We know,\n 1 hour=60 minutes\n232 hour=232x 60 minutes=13920 minutes\n To "
                    "reach the same point it will take =13920/29=480 days\n",
                    "\n\n\n To reach the same point it will take =480 days"}),
    [](const ::testing::TestParamInfo<UnitaryCase>& p) { return std::string(p.param.name); });

// The float product T x 2.5 rounds halves to the even neighbour.
TEST(Unitary, GlassRoundsHalvesToEven) {
    struct Case {
        int32_t C, m, answer;
    };
    const Case cases[] = {{3, 3, 22}, {3, 5, 38}, {7, 3, 52}, {3, 2, 15}, {9, 6, 135}};
    for (const Case& c : cases) {
        const auto run = RunWithDraws(unitary_number_2, ContractState(), {c.C, c.m, 1});
        ASSERT_FALSE(run.drawError) << *run.drawError;
        EXPECT_EQ(run.shown.answer, c.answer) << "T " << c.C * c.m;
    }
}

// Apples for whole dollars at T = C x m cents for C apples: 100 x D / m
// apples, which is not whole when m is 3 or 6 and D is not a multiple of 3.
// Such a question is not asked, after all four draws.
TEST(Unitary, ApplesWithAFractionalAnswerAreGivenUp) {
    const auto example = RunWithDraws(unitary_number_1, ContractState(), {3, 3, 2, 5});
    ASSERT_FALSE(example.drawError) << *example.drawError;
    EXPECT_EQ(example.unusedDraws, 0u);
    EXPECT_EQ(example.shown.answer, 0);  // 1500 / 9 is 166.67
    EXPECT_EQ(example.shown.body, "");
    EXPECT_EQ(example.q.solveText, "");
    int givenUp = 0;
    for (int32_t C = 3; C < 10; ++C) {
        for (int32_t m = 2; m < 7; ++m) {
            for (int32_t D = 5; D < 20; ++D) {
                const auto run = RunWithDraws(unitary_number_1, ContractState(), {C, m, 2, D});
                const bool whole = (100 * D) % m == 0;
                ASSERT_EQ(run.shown.answer, whole ? 100 * D / m : 0) << C << " " << m << " " << D;
                givenUp += whole ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(givenUp, 7 * 2 * 10);  // m = 3 or 6, ten D not a multiple of 3
}

// Food for R soldiers lasts 5y(x + y)/x days; where that is not whole the
// question is not asked (the example x = 3, y = 5 would state 66).
TEST(Unitary, SoldiersFoodForAFractionOfADayIsGivenUp) {
    const auto example = RunWithDraws(unitary_number_4, ContractState(), {3, 5});
    ASSERT_FALSE(example.drawError) << *example.drawError;
    EXPECT_EQ(example.unusedDraws, 0u);
    EXPECT_EQ(example.shown.answer, 0);
    EXPECT_EQ(example.shown.body, "");
    int givenUp = 0;
    for (int32_t x = 1; x < 5; ++x) {
        for (int32_t y = 5; y < 15; ++y) {
            const auto run = RunWithDraws(unitary_number_4, ContractState(), {x, y});
            const int32_t days = 5 * y * (x + y);
            ASSERT_EQ(run.shown.answer, days % x == 0 ? days / x : 0) << x << " " << y;
            givenUp += days % x == 0 ? 0 : 1;
        }
    }
    EXPECT_EQ(givenUp, 17);  // x = 2 and 4: odd y; x = 3: y not a multiple of 3
}

TEST(Unitary, DrawsInOrderAndRange) {
    struct Case {
        const char* name;
        GeneratorFn generator;
        std::vector<int32_t> draws;
        std::vector<DrawRange> ranges;
    };
    const Case cases[] = {
        {"76 car washer", unitary_number_1, {3, 2, 1, 5}, {{3, 10}, {2, 7}, {1, 5}, {5, 20}}},
        {"76 apples", unitary_number_1, {3, 2, 2, 5}, {{3, 10}, {2, 7}, {1, 5}, {5, 20}}},
        {"76 shadow", unitary_number_1, {3, 2, 3, 1}, {{3, 10}, {2, 7}, {1, 5}, {1, 5}}},
        {"76 photocopier", unitary_number_1, {3, 2, 4, 2}, {{3, 10}, {2, 7}, {1, 5}, {2, 15}}},
        {"77 glass", unitary_number_2, {3, 2, 1}, {{3, 10}, {2, 7}, {1, 4}}},
        {"77 film", unitary_number_2, {3, 2, 2}, {{3, 10}, {2, 7}, {1, 4}}},
        {"77 labour", unitary_number_2, {3, 2, 3, 3}, {{3, 10}, {2, 7}, {1, 4}, {3, 30}}},
        {"78", unitary_number_3, {3, 2, 1, 2}, {{3, 16}, {2, 7}, {1, 5}, {2, 7}}},
        {"79", unitary_number_4, {1, 5}, {{1, 5}, {5, 15}}},
        {"80", unitary_number_5, {5, 5, 1}, {{5, 15}, {5, 25}, {1, 5}}},
        {"81", unitary_number_6, {5, 1, 5}, {{5, 25}, {1, 5}, {5, 25}}},
        {"82", unitary_number_7, {1, 1}, {{1, 30}, {1, 9}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RangesDrawn(c.generator, c.draws), c.ranges) << c.name;
    }
}

TEST(Unitary, FullPreparationReplaysSeedsAndDraws) {
    // len 5 and six seed draws, then C, m, v, d.
    const auto run =
        gentest::PrepareWithDraws(unitary_number_2, {5, 8, 24, 14, 34, 13, 33, 4, 3, 3, 5});
    ASSERT_FALSE(run.drawError) << *run.drawError;
    EXPECT_EQ(run.unusedDraws, 0u);
    EXPECT_EQ(run.shown.answer, 108);
    EXPECT_EQ(run.shown.textIf, "");
    EXPECT_EQ(run.q.solveText1, "\n\n labor cost for 12 hour =108 TK\n");
}

TEST(Unitary, SoakFindsNoFault) {
    struct Member {
        const char* name;
        GeneratorFn generator;
        double rate;  // expected share of replaced questions
    };
    const Member members[] = {
        {"unitary_number_1", unitary_number_1, 1.0 / 15.0},  // apples: 1/4 x 2/5 x 2/3
        {"unitary_number_2", unitary_number_2, 0.0},
        {"unitary_number_3", unitary_number_3, 0.0},
        {"unitary_number_4", unitary_number_4, 17.0 / 40.0},
        {"unitary_number_5", unitary_number_5, 0.0},
        {"unitary_number_6", unitary_number_6, 0.0},
        {"unitary_number_7", unitary_number_7, 0.0},
    };
    for (const Member& m : members) {
        const auto soak = gentest::Soak(m.generator, 100000);
        EXPECT_FALSE(soak.firstFault) << m.name << ": " << *soak.firstFault;
        if (m.rate == 0.0) {
            EXPECT_EQ(soak.replaced, 0) << m.name;
        } else {
            EXPECT_NEAR(soak.replaced / 100000.0, m.rate, 0.006) << m.name;
        }
        std::cout << m.name << " replaced " << soak.replaced << "/" << soak.questions << "\n";
    }
}

}  // namespace
}  // namespace aptiquiz
