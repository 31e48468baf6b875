/*
 * Runs the generators of average questions on scripted draws and compares the answer, question and
 * working with hand-computed ones, then pins the range behind each scripted draw. Last comes a
 * large random run, where a table pairs each generator with a solver that shares none of its
 * arithmetic. The solvers work from the facts a question carries, and for consecutive numbers from
 * its wording too, so agreement ties the stated figures to the answer. Scripted draws stand in the
 * order a generator asks for them, so a draw added, dropped or moved there upsets the tables here.
 */
#include "generators/averages.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "draw_ranges.h"
#include "generator_test_support.h"
#include "stated_facts.h"

namespace aptiquiz {
namespace {

using gentest::DrawRange;
using gentest::Fact;
using gentest::KindOf;
using gentest::OnlyFit;
using gentest::WordCase;

class AveragesTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(AveragesTable, AsksTheWorkedQuestion) {
    gentest::ExpectWordProblem(GetParam());
}

// Each row holds the case name, the generator, its draws in order, the answer, the question, the
// working and the closing sentence. The lambda at the end makes the case name part of the test
// name, so names must be unique and hold only letters, digits and underscores. A draw need not be
// a stated figure: WorkerLeaves draws 150 and 5 for a staying average of ₹15000 and a fall of
// ₹500, and AverageAfterInnings draws the old average 36, from which the score follows as 36 + 17
// × 3 = 87.
INSTANTIATE_TEST_SUITE_P(
    Generators, AveragesTable,
    ::testing::Values(
        // The last mark drawn, 69, is raised to 70 so that the sum divides by 4.
        WordCase{"MarksLastRaised",
                 average_1,
                 {4, 64, 72, 58, 69},
                 66,
                 "A student's marks in 4 subjects are 64, 72, 58 and 70. What is the average mark?",
                 "Sum of the marks = 64 + 72 + 58 + 70 = 264\nAverage = 264 \u00f7 4 = 66",
                 "\n\nSo the average mark is 66"},
        // The highest last draw, raised by the most, stays below 100.
        WordCase{
            "MarksHighest",
            average_1,
            {6, 99, 99, 99, 99, 99, 94},
            99,
            "A student's marks in 6 subjects are 99, 99, 99, 99, 99 and 99. What is the "
            "average mark?",
            "Sum of the marks = 99 + 99 + 99 + 99 + 99 + 99 = 594\nAverage = 594 \u00f7 6 = 99",
            "\n\nSo the average mark is 99"},
        WordCase{"MissingParcel",
                 average_2,
                 {5, 40, 38, 45, 30, 41},
                 46,
                 "The average weight of 5 parcels is 40 kg. 4 of them weigh 38, 45, 30 and 41 kg. "
                 "What does the remaining parcel weigh (kg)?",
                 "Total weight of the 5 parcels = 5 \u00d7 40 = 200 kg\nWeight of the 4 parcels = "
                 "38 + 45 + 30 + 41 = 154 kg\nRemaining parcel = 200 - 154 = 46 kg",
                 "\n\nSo the remaining parcel weighs 46 kg"},
        WordCase{"LightestMissingParcel",
                 average_2,
                 {4, 25, 37, 36, 26},
                 1,
                 "The average weight of 4 parcels is 25 kg. 3 of them weigh 37, 36 and 26 kg. "
                 "What does the remaining parcel weigh (kg)?",
                 "Total weight of the 4 parcels = 4 \u00d7 25 = 100 kg\nWeight of the 3 parcels = "
                 "37 + 36 + 26 = 99 kg\nRemaining parcel = 100 - 99 = 1 kg",
                 "\n\nSo the remaining parcel weighs 1 kg"},
        WordCase{"ReplacedPerson",
                 average_3,
                 {10, 60, 2},
                 80,
                 "The average weight of 10 people goes up by 2 kg when one of them, who weighs 60 "
                 "kg, is replaced by a new person. What does the new person weigh (kg)?",
                 "The total weight goes up by 10 \u00d7 2 = 20 kg\nSo the new person weighs 20 kg "
                 "more than the one replaced\nNew person = 60 + 20 = 80 kg",
                 "\n\nSo the new person weighs 80 kg"},
        WordCase{"WorkerLeaves",
                 average_4,
                 {8, 150, 5},
                 19000,
                 "The average monthly salary of 8 workers is \u20b915500. When one of them leaves, "
                 "the average salary of the other 7 falls to \u20b915000. What was the monthly "
                 "salary of the worker who left?",
                 "Total salary of the 8 workers = 8 \u00d7 \u20b915500 = \u20b9124000\nTotal "
                 "salary of the other 7 = 7 \u00d7 \u20b915000 = \u20b9105000\nSalary of the one "
                 "who left = \u20b9124000 - \u20b9105000 = \u20b919000",
                 "\n\nSo the worker who left earned \u20b919000 a month"},
        WordCase{"TeacherOfThirty",
                 average_5,
                 {30, 14, 1},
                 45,
                 "The average age of 30 students of a class is 14 years. When the teacher's age is "
                 "included, the average goes up to 15 years. How old is the teacher?",
                 "Total age of the students = 30 \u00d7 14 = 420 years\nTotal age with the teacher "
                 "= 31 \u00d7 15 = 465 years\nTeacher's age = 465 - 420 = 45 years",
                 "\n\nSo the teacher is 45 years old"},
        // (60 - 10) / 21 = 2: a rise of 2 years is still drawn for 20 students.
        WordCase{"TeacherAverageUpByTwo",
                 average_5,
                 {20, 10, 2},
                 52,
                 "The average age of 20 students of a class is 10 years. When the teacher's age is "
                 "included, the average goes up to 12 years. How old is the teacher?",
                 "Total age of the students = 20 \u00d7 10 = 200 years\nTotal age with the teacher "
                 "= 21 \u00d7 12 = 252 years\nTeacher's age = 252 - 200 = 52 years",
                 "\n\nSo the teacher is 52 years old"},
        // An even draw of 20 starts the odd numbers at 21.
        WordCase{"LargestOfConsecutiveOdd",
                 average_6,
                 {1, 5, 20, 1},
                 29,
                 "The average of 5 consecutive odd numbers is 25. What is the largest of them?",
                 "Let the smallest be x. The 5 numbers go up by 2 each: x, x + 2, ..., x + "
                 "8\nTheir average is the middle value: x + 8 \u00f7 2 = x + 4\nx + 4 = 25, so x "
                 "= 25 - 4 = 21",
                 "\n\nSo the largest number is 21 + 8 = 29"},
        // An even count of consecutive numbers has an average halfway between two.
        WordCase{"SmallestOfFourConsecutive",
                 average_6,
                 {0, 4, 30, 0},
                 30,
                 "The average of 4 consecutive numbers is 31.5. What is the smallest of them?",
                 "Let the smallest be x. The 4 numbers go up by 1 each: x, x + 1, ..., x + "
                 "3\nTheir average is the middle value: x + 3 \u00f7 2 = x + 1.5\nx + 1.5 = 31.5, "
                 "so x = 31.5 - 1.5 = 30",
                 "\n\nSo the smallest number is 30"},
        WordCase{"LargestOfConsecutiveEven",
                 average_6,
                 {2, 3, 79, 1},
                 84,
                 "The average of 3 consecutive even numbers is 82. What is the largest of them?",
                 "Let the smallest be x. The 3 numbers go up by 2 each: x, x + 2, ..., x + "
                 "4\nTheir average is the middle value: x + 4 \u00f7 2 = x + 2\nx + 2 = 82, so x "
                 "= 82 - 2 = 80",
                 "\n\nSo the largest number is 80 + 4 = 84"},
        WordCase{"RunsNeeded",
                 average_7,
                 {15, 40, 3},
                 88,
                 "A batsman's average after 15 innings is 40 runs. How many runs must he score in "
                 "the next innings to raise his average to 43 runs?",
                 "Runs so far = 15 \u00d7 40 = 600\nRuns needed over 16 innings = 16 \u00d7 43 = "
                 "688\nRuns in the next innings = 688 - 600 = 88",
                 "\n\nSo he must score 88 runs"},
        WordCase{"AverageAfterInnings",
                 average_8,
                 {16, 3, 36},
                 39,
                 "After 16 innings a batsman scores 87 runs in the next one, which raises his "
                 "average by 3 runs. What is his average now?",
                 "Let his average now be x. Before the last innings it was x - 3.\n16(x - 3) + 87 "
                 "= 17x\nx = 87 - 16 \u00d7 3 = 87 - 48 = 39",
                 "\n\nSo his average now is 39 runs"}),
    [](const ::testing::TestParamInfo<WordCase>& p) { return std::string(p.param.name); });

// The missing parcel must weigh something. In the first case 4 × 25 = 100 and 37 + 37 + 26 = 100,
// which leaves 0; in the second 6 × 25 = 150 against 5 × 37 = 185, which leaves less than nothing.
// One kilogram less on a known parcel, as in LightestMissingParcel above, and the question stands.
TEST(Averages, ParcelsOutweighingTheTotalAreGivenUp) {
    struct Case {
        const char* name;
        std::vector<int32_t> draws;
    };
    const Case cases[] = {
        {"NothingLeft", {4, 25, 37, 37, 26}},
        {"KnownOverTotal", {6, 25, 37, 37, 37, 37, 37}},
    };
    for (const Case& c : cases) {
        const auto run = gentest::RunWithDraws(average_2, gentest::ContractState(), c.draws);
        EXPECT_FALSE(run.drawError) << c.name;
        // Giving up comes after the whole list is consumed, so a question that is given up takes
        // up as many draws as its parcel count calls for.
        EXPECT_EQ(run.unusedDraws, 0u) << c.name;
        EXPECT_TRUE(run.prepared.gaveUp) << c.name;
        EXPECT_EQ(run.shown.answer, 0) << c.name;
    }
}

// Replay depends on every generator drawing the same ranges in the same order.
TEST(Averages, DrawsInAFixedOrder) {
    // The ranges are half-open, with the upper bound never drawn: {4, 7} gives 4, 5 or 6. The
    // draws matter as well as the generator, because later ranges can depend on earlier values.
    struct Case {
        const char* name;
        GeneratorFn generator;
        std::vector<int32_t> draws;
        std::vector<DrawRange> ranges;
    };
    // Several bounds follow from what was drawn before. With 4 marks the last one stays below 97,
    // so raising it by at most 3 to reach a multiple of 4 ends at 99 at most. For the teacher, a
    // rise of r years over n students of average a means an age of a + r(n + 1): 16 + 2 × 21 = 58
    // is allowed with 20 students, but 16 + 2 × 41 = 98 is not with 40, so the last range shrinks
    // from {1, 3} to {1, 2}.
    const Case cases[] = {
        {"Marks",
         average_1,
         {4, 64, 72, 58, 69},
         {{4, 7}, {35, 100}, {35, 100}, {35, 100}, {35, 97}}},
        {"Parcels",
         average_2,
         {4, 40, 38, 45, 30},
         {{4, 7}, {25, 90}, {28, 53}, {28, 53}, {28, 53}}},
        {"Replaced", average_3, {10, 60, 2}, {{5, 13}, {40, 76}, {1, 4}}},
        {"Leaver", average_4, {8, 150, 5}, {{5, 16}, {120, 400}, {1, 21}}},
        {"Teacher", average_5, {20, 16, 1}, {{20, 41}, {10, 17}, {1, 3}}},
        {"TeacherLargestClass", average_5, {40, 16, 1}, {{20, 41}, {10, 17}, {1, 2}}},
        {"Consecutive", average_6, {1, 5, 20, 1}, {{0, 3}, {3, 10}, {11, 80}, {0, 2}}},
        {"RunsNeeded", average_7, {15, 40, 3}, {{8, 30}, {20, 56}, {1, 5}}},
        {"AverageAfter", average_8, {16, 3, 36}, {{10, 30}, {1, 6}, {15, 50}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gentest::RangesDrawn(c.generator, c.draws), c.ranges) << c.name;
    }
}

// The independent solvers: each builds the members the question describes
// as an explicit list and checks its sum against the stated averages, or
// searches for the one value that fits.

int64_t Sum(const std::vector<int64_t>& members) {
    int64_t sum = 0;
    for (int64_t m : members) sum += m;
    return sum;
}

// The members stem1..stemN as the question states them.
std::vector<int64_t> Members(const QuestionState& q, const std::string& stem, int64_t count) {
    std::vector<int64_t> members;
    // The numbering starts at 1, not 0, and a count of 0 yields an empty list.
    for (int64_t i = 1; i <= count; ++i) members.push_back(Fact(q, stem + std::to_string(i)));
    return members;
}

// Finds the average without dividing: for 64, 72, 58 and 70 the deviations from 66 are -2, 6, -8
// and 4, which add up to 0, and no other whole number does that.
int64_t SolveMarks(const QuestionState& q) {
    const int64_t count = Fact(q, "count");
    const std::vector<int64_t> marks = Members(q, "mark", count);
    // The last mark is raised after it is drawn, so the limit of 100 is worth checking on the
    // stated marks. The check has to be an EXPECT, since an ASSERT returns without a value and
    // does not compile in a function that returns one.
    for (int64_t m : marks) EXPECT_LE(m, 100);
    // The average is the value the marks' deviations from it cancel out at.
    return OnlyFit(0, 100, [&](int64_t a) {
        int64_t deviation = 0;
        for (int64_t m : marks) deviation += m - a;
        return deviation == 0;
    });
}

// Tries weights until the full set reaches the stated total. With an average of 40 for 5 parcels
// and 154 kg known, only 46 makes 200. The search starts at 1, so a parcel of no weight can't be
// accepted as an answer.
int64_t SolveParcels(const QuestionState& q) {
    const int64_t count = Fact(q, "count"), average = Fact(q, "average");
    // The number of known parcels is printed in the question on its own, so it must agree with the
    // total count.
    EXPECT_EQ(Fact(q, "known"), count - 1);
    const int64_t known = Sum(Members(q, "weight", count - 1));
    return OnlyFit(1, 500, [&](int64_t w) { return known + w == average * count; });
}

int64_t SolveReplaced(const QuestionState& q) {
    const int64_t count = Fact(q, "count"), old = Fact(q, "old"), rise = Fact(q, "rise");
    // Any group with the replaced person in it: the others weigh 70 kg each.
    std::vector<int64_t> group(static_cast<size_t>(count), 70);
    // The 70 kg of the others cancels out, so any figure would do. For 10 people, 60 kg and a rise
    // of 2 kg, the group weighs 60 + 9 × 70 = 690 before and must weigh 710 after; the others
    // still weigh 630, so the new person weighs 80.
    group[0] = old;
    const int64_t before = Sum(group);
    const int64_t others = before - old;
    return OnlyFit(1, 300, [&](int64_t w) { return others + w == before + rise * count; });
}

// Takes the total of those who stay from the total of all: 8 × 15500 - 7 × 15000 = 19000. This is
// the one solver here that computes its answer directly instead of searching for it.
int64_t SolveLeaver(const QuestionState& q) {
    const int64_t count = Fact(q, "count"), rest = Fact(q, "rest");
    const int64_t average = Fact(q, "average"), restAverage = Fact(q, "restAverage");
    EXPECT_EQ(rest, count - 1);
    // The average has to be stored as a money figure, which the question shows with a rupee sign.
    EXPECT_EQ(KindOf(q, "average"), FigureKind::kMoney);
    // The wording says that the average falls when the worker leaves, which is true only if the
    // rest earn less on average than the whole staff did.
    EXPECT_LT(restAverage, average);
    // The others, each on the stated average of the rest, and the one who
    // left make up the whole staff's total.
    const std::vector<int64_t> others(static_cast<size_t>(rest), restAverage);
    return count * average - Sum(others);
}

// Adds the students' ages as a list, each on the stated average, and looks for the age that brings
// the enlarged group to the new one. With 20 students at 10 years and a new average of 12, the
// ages make 200 and 21 × 12 = 252, so the teacher is 52.
int64_t SolveTeacher(const QuestionState& q) {
    const int64_t students = Fact(q, "students");
    const int64_t studentAverage = Fact(q, "studentAverage"), newAverage = Fact(q, "newAverage");
    const int64_t ages = Sum(std::vector<int64_t>(static_cast<size_t>(students), studentAverage));
    const int64_t teacher =
        OnlyFit(1, 200, [&](int64_t t) { return ages + t == newAverage * (students + 1); });
    // The search accepts ages from a much wider span, so these two limits are what keeps a
    // teacher's age believable.
    EXPECT_GE(teacher, 21);
    EXPECT_LE(teacher, 65);
    return teacher;
}

// Rebuilds the whole run of numbers from its first member. Which numbers count (all, odd or even)
// and which end is asked for can be read only from the question's text here, so a change to those
// phrases must be made in both places.
int64_t SolveConsecutive(const QuestionState& q) {
    // The average is read to one decimal place and held as tenths, because an even count of plain
    // consecutive numbers averages to a half: 31.5 becomes 315.
    const int64_t count = Fact(q, "count"), average10 = Fact(q, "average", 1);
    const std::string& text = q.textquestion;
    const bool odd = text.find("consecutive odd numbers") != std::string::npos;
    const bool even = text.find("consecutive even numbers") != std::string::npos;
    // Odd and even numbers both go up by 2; only the parity test inside the search tells them
    // apart.
    const int64_t step = odd || even ? 2 : 1;
    // Every run of count numbers from 1 up; the one whose sum fits the average.
    const int64_t first = OnlyFit(1, 300, [&](int64_t s) {
        if ((odd && s % 2 == 0) || (even && s % 2 != 0)) return false;
        int64_t sum = 0;
        for (int64_t i = 0; i < count; ++i) sum += s + i * step;
        // Both sides are scaled by ten to stay in whole numbers: 30 + 31 + 32 + 33 = 126, and 10 ×
        // 126 = 4 × 315 = 1260.
        return 10 * sum == count * average10;
    });
    // The largest lies count - 1 steps above the first, so for 5 odd numbers from 21 it is 21 + 2
    // × 4 = 29. A text that asks for neither end fails the check below.
    if (text.find("largest") != std::string::npos) return first + step * (count - 1);
    EXPECT_NE(text.find("smallest"), std::string::npos);
    return first;
}

// Lists every past innings at the stated average and searches for the next score. After 15 innings
// at 40 the runs are 600, and 16 × 43 = 688 leaves 88 to score.
int64_t SolveRunsNeeded(const QuestionState& q) {
    const int64_t innings = Fact(q, "innings"), average = Fact(q, "average");
    const int64_t target = Fact(q, "target");
    EXPECT_GT(target, average);
    const int64_t scores = Sum(std::vector<int64_t>(static_cast<size_t>(innings), average));
    const int64_t runs =
        OnlyFit(0, 400, [&](int64_t r) { return scores + r == target * (innings + 1); });
    // The search goes on to higher scores, but one above 200 would make an unlikely question.
    EXPECT_LE(runs, 200);
    return runs;
}

// Guesses the new average and replays all the innings with it. For 39 after a rise of 3, the 16
// earlier innings count 36 each, which is 576; with the last score of 87 that makes 663 = 17 × 39.
int64_t SolveAverageAfter(const QuestionState& q) {
    const int64_t innings = Fact(q, "innings"), score = Fact(q, "score");
    const int64_t rise = Fact(q, "rise");
    EXPECT_LE(score, 200);
    return OnlyFit(1, 400, [&](int64_t now) {
        // Every innings before the last on the old average, then the last.
        const int64_t before = now - rise;
        // An old average below 1 is ruled out, so a guess no greater than the rise never fits.
        if (before < 1) return false;
        int64_t runs = score;
        for (int64_t i = 0; i < innings; ++i) runs += before;
        return runs == now * (innings + 1);
    });
}

TEST(Averages, TenThousandQuestionsEachAgreeWithAnIndependentSolver) {
    struct Member {
        const char* name;
        GeneratorFn generator;
        std::function<int64_t(const QuestionState&)> solve;
    };
    // Each solver must stand beside its own generator, since the facts it asks for by name belong
    // to that question alone.
    const Member members[] = {
        {"average_1", average_1, SolveMarks},      {"average_2", average_2, SolveParcels},
        {"average_3", average_3, SolveReplaced},   {"average_4", average_4, SolveLeaver},
        {"average_5", average_5, SolveTeacher},    {"average_6", average_6, SolveConsecutive},
        {"average_7", average_7, SolveRunsNeeded}, {"average_8", average_8, SolveAverageAfter},
    };
    // The seed goes up before each run, so the first generator uses 2026 and the last 2033. A
    // generator inserted in the middle shifts the seeds, and so the questions, of all that follow.
    uint32_t seed = 2025;
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        const gentest::SolverCounts counts = gentest::SolveEveryQuestion(
            m.generator, gentest::CheckingTexts(m.solve), 10000, ++seed);
        std::cout << m.name << ": " << counts.questions << " questions, " << counts.agreed
                  << " solved alike, " << counts.gaveUp << " given up\n";
        // Every question must be either solved alike or given up, so a single disagreement among
        // the 10000 fails the run.
        EXPECT_EQ(counts.agreed + counts.gaveUp, counts.questions);
        // Only the parcels can be given up, and rarely.
        EXPECT_LE(counts.gaveUp, m.generator == average_2 ? 100 : 0);
    }
}

}  // namespace
}  // namespace aptiquiz
