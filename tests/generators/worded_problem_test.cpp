#include "generators/worded_problem.h"

#include <gtest/gtest.h>

#include "generators/text_template.h"

namespace aptiquiz {
namespace {

TEST(WordedProblem, RoundsToTheNearestWholeAndMarksTheNearHalves) {
    struct Case {
        int64_t num, den;
        int64_t value;
        bool nearHalf;
    };
    const Case cases[] = {
        {194481, 40, 4862, false},            // 4862.025
        {10, 4, 3, true},                     // an exact half goes up
        {4495, 1000, 4, true},                // 4.495: half a paisa below the half
        {4505, 1000, 5, true},                // 4.505: half a paisa above
        {44999, 10000, 4, true},              // 4.4999
        {4494, 1000, 4, false},               // 4.494
        {4506, 1000, 5, false},               // 4.506
        {4949, 1000, 5, false},               // 4.949
        {45046496770, 1000000, 45046, true},  // 45046.49677
        {7, 7, 1, false},
        {0, 3, 0, false},
    };
    for (const Case& c : cases) {
        const NearestWhole nearest = RoundToWhole(c.num, c.den);
        EXPECT_EQ(nearest.value, c.value) << c.num << "/" << c.den;
        EXPECT_EQ(nearest.nearHalf, c.nearHalf) << c.num << "/" << c.den;
    }
}

TEST(WordedProblem, RoundsToHundredthsWithoutScalingTheWholePart) {
    EXPECT_EQ(RoundToHundredths(194481, 40), 486203);  // 4862.025
    EXPECT_EQ(RoundToHundredths(12653190184, 1000000), 1265319);
    EXPECT_EQ(RoundToHundredths(1, 3), 33);
    EXPECT_EQ(RoundToHundredths(2, 3), 67);
    // A numerator whose hundredfold would not fit 64 bits.
    EXPECT_EQ(RoundToHundredths(int64_t{900000000000000000}, 1000000000000), int64_t{90000000});
}

TEST(WordedProblem, TheQuestionShowsOnlyStatedFiguresAndTheyAreRecorded) {
    const Wording wording{"{principal} at {rate} gives {interest}", "{principal} + {interest}",
                          "So {interest}."};
    const WordedProblem problem{
        120, {Rupees("principal", 1000), PerCent("rate", 12)}, {Rupees("interest", 120)}};
    QuestionState q;
    AskWorded(q, wording, problem);
    EXPECT_EQ(q.textquestion, "₹1000 at 12% gives {interest}");
    EXPECT_EQ(q.solveText, "₹1000 + ₹120");
    EXPECT_EQ(q.solveText1, "So ₹120.");
    EXPECT_EQ(q.answer, 120);
    ASSERT_EQ(q.facts.size(), 2u);
    EXPECT_EQ(q.facts[1].name, "rate");
    EXPECT_EQ(FigureText(Paise("x", 86203)), "₹862.03");
}

}  // namespace
}  // namespace aptiquiz
