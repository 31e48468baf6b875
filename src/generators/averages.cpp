/*
 * Builds eight kinds of word problem about averages. Each generator calls BeginWordProblem, draws
 * small whole numbers, derives the figures the question states and those its working shows, and
 * hands both lists to AskWithAnswer with a Wording and the answer. The texts come from one table
 * reached through Words(), and figures meet their placeholders by name, so a figure renamed here
 * must be renamed in its template too. The upper bound of random.Range is left out: Range(4, 7)
 * gives 4, 5 or 6. The draws are chosen so that answers come out whole, and average_2 alone calls
 * GiveUp.
 */
#include "generators/averages.h"

#include <string>
#include <string_view>
#include <vector>

#include "generators/shared_draws.h"
#include "generators/template_parts.h"

// Every figure here is below 100,000 and every product of two below
// 2,000,000 (the largest: 15 salaries of at most 69,900), so plain int32
// arithmetic is safe throughout.

namespace aptiquiz {

namespace {

using Figures = std::vector<StatedFigure>;

// The family's wording: one entry per generator, and the words some of them
// put into their templates.
struct AverageWording {
    // Joins the members of a list except the last two, which listLast joins: 50, 60 and 71.
    std::string_view listSeparator;
    std::string_view listLast;
    // Stands between all neighbours in a written sum, the last pair included, as in 50 + 60 + 71.
    std::string_view sumSeparator;
    // Indexed by the kind average_6 draws, whose parity test relies on odd being 1 and even being
    // 2.
    std::string_view kinds[3];  // consecutive numbers going up by 1, odd, even
    std::string_view smallestWord;
    std::string_view largestWord;
    Wording marks;
    Wording parcels;
    Wording replaced;
    Wording leaver;
    Wording teacher;
    Wording consecutive;
    // The two conclusions stand apart from consecutive, whose own is empty, because average_6
    // picks one of them once it has drawn which end to ask for.
    std::string_view smallestConclusion;
    std::string_view largestConclusion;
    Wording runsNeeded;
    Wording averageAfter;
};

// Filled by position, so a field added to AverageWording needs its entry at the same place here.
// The placeholders {marks}, {weights}, {sumList}, {kind} and {which} are replaced through WithPart
// before any figure goes in. The others take the figure passed under the same name, and {answer}
// is one that average_4 alone passes itself.
constexpr AverageWording kEnglish = {
    ", ",
    " and ",
    " + ",
    {"consecutive numbers", "consecutive odd numbers", "consecutive even numbers"},
    "smallest",
    "largest",
    {"A student's marks in {count} subjects are {marks}. What is the average mark?",
     "Sum of the marks = {sumList} = {sum}\nAverage = {sum} \u00f7 {count} = {average}",
     "\n\nSo the average mark is {average}"},
    {"The average weight of {count} parcels is {average} kg. {known} of them weigh {weights} kg. "
     "What does the remaining parcel weigh (kg)?",
     "Total weight of the {count} parcels = {count} \u00d7 {average} = {total} kg\nWeight of the "
     "{known} parcels = {sumList} = {knownSum} kg\nRemaining parcel = {total} - {knownSum} = "
     "{answer} kg",
     "\n\nSo the remaining parcel weighs {answer} kg"},
    {"The average weight of {count} people goes up by {rise} kg when one of them, who weighs "
     "{old} kg, is replaced by a new person. What does the new person weigh (kg)?",
     "The total weight goes up by {count} \u00d7 {rise} = {totalRise} kg\nSo the new person "
     "weighs {totalRise} kg more than the one replaced\nNew person = {old} + {totalRise} = "
     "{answer} kg",
     "\n\nSo the new person weighs {answer} kg"},
    {"The average monthly salary of {count} workers is {average}. When one of them leaves, the "
     "average salary of the other {rest} falls to {restAverage}. What was the monthly salary of "
     "the worker who left?",
     "Total salary of the {count} workers = {count} \u00d7 {average} = {total}\nTotal salary of "
     "the other {rest} = {rest} \u00d7 {restAverage} = {restTotal}\nSalary of the one who left = "
     "{total} - {restTotal} = {answer}",
     "\n\nSo the worker who left earned {answer} a month"},
    {"The average age of {students} students of a class is {studentAverage} years. When the "
     "teacher's age is included, the average goes up to {newAverage} years. How old is the "
     "teacher?",
     "Total age of the students = {students} \u00d7 {studentAverage} = {studentTotal} "
     "years\nTotal age with the teacher = {people} \u00d7 {newAverage} = {allTotal} "
     "years\nTeacher's age = {allTotal} - {studentTotal} = {answer} years",
     "\n\nSo the teacher is {answer} years old"},
    {"The average of {count} {kind} is {average}. What is the {which} of them?",
     "Let the smallest be x. The {count} numbers go up by {step} each: x, x + {step}, ..., x + "
     "{span}\nTheir average is the middle value: x + {span} \u00f7 2 = x + {halfSpan}\nx + "
     "{halfSpan} = {average}, so x = {average} - {halfSpan} = {smallest}",
     ""},
    "\n\nSo the smallest number is {smallest}",
    "\n\nSo the largest number is {smallest} + {span} = {largest}",
    {"A batsman's average after {innings} innings is {average} runs. How many runs must he score "
     "in the next innings to raise his average to {target} runs?",
     "Runs so far = {innings} \u00d7 {average} = {runsSoFar}\nRuns needed over {nextInnings} "
     "innings = {nextInnings} \u00d7 {target} = {runsTarget}\nRuns in the next innings = "
     "{runsTarget} - {runsSoFar} = {answer}",
     "\n\nSo he must score {answer} runs"},
    {"After {innings} innings a batsman scores {score} runs in the next one, which raises his "
     "average by {rise} runs. What is his average now?",
     "Let his average now be x. Before the last innings it was x - {rise}.\n{innings}(x - {rise}) "
     "+ {score} = {nextInnings}x\nx = {score} - {innings} \u00d7 {rise} = {score} - {drop} = "
     "{answer}",
     "\n\nSo his average now is {answer} runs"},
};

// The one place that picks the table. It refers to a constant that lives as long as the program,
// so views into it stay valid after the call.
const AverageWording& Words() {
    return kEnglish;
}

// Figures named stem1..stemN, one per member, and their sum.
int32_t AddMembers(Figures& figures, std::string_view stem, const std::vector<int32_t>& members) {
    int32_t sum = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        figures.push_back(Whole(std::string(stem) + std::to_string(i + 1), members[i]));
        sum += members[i];
    }
    return sum;
}

// The question and working templates with a list of members put in as
// `listName` (comma separated) and "sumList" (added up).
Wording WithMembers(const Wording& texts, std::string_view listName, std::string_view stem,
                    int32_t count, std::string& question, std::string& working) {
    const AverageWording& w = Words();
    // ListPlaceholders puts in placeholders, not numbers; the values arrive later from the figures
    // AddMembers has stated.
    question = WithPart(texts.question, listName,
                        ListPlaceholders(stem, count, w.listSeparator, w.listLast));
    working = WithPart(texts.working, "sumList",
                       ListPlaceholders(stem, count, w.sumSeparator, w.sumSeparator));
    // The Wording only views question and working, so the caller owns both strings and must keep
    // them alive until AskWithAnswer has returned.
    return {question, working, texts.conclusion};
}

}  // namespace

// Draws all marks but the last freely, then adjusts the last so that the division leaves no
// remainder.
void average_1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t count = random.Range(4, 7);
    std::vector<int32_t> marks;
    int32_t sum = 0;
    for (int32_t i = 1; i < count; ++i) {
        marks.push_back(random.Range(35, 100));
        sum += marks.back();
    }
    // The last mark is raised to the next one that makes the sum a multiple
    // of the count (at most count - 1 higher), so the average is whole.
    const int32_t drawn = random.Range(35, 101 - count);
    // With 4 subjects, marks 50, 60 and 71 and a draw of 40, the sum 221 leaves 1, so 3 is added:
    // the mark is 43, the sum 224 and the average 56. The outer remainder turns a rise of a full
    // count into 0 when the sum already divides. The draw stops at 100 - count, so the raised mark
    // is at most 99.
    marks.push_back(drawn + (count - (sum + drawn) % count) % count);
    Figures stated = {Whole("count", count)};
    // Replaces the running sum, which lacks the last mark, with the sum of the full list.
    sum = AddMembers(stated, "mark", marks);
    const int32_t average = sum / count;
    std::string question, working;
    const Wording texts = WithMembers(Words().marks, "marks", "mark", count, question, working);
    AskWithAnswer(q, texts, stated, Figures{Whole("sum", sum), Whole("average", average)}, average);
}

// Works back from a drawn average: 4 parcels averaging 30 kg weigh 120 kg, so known weights of 42,
// 25 and 38 kg, 105 together, leave 15 kg for the last.
void average_2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t count = random.Range(4, 7);
    const int32_t average = random.Range(25, 90);
    std::vector<int32_t> known;
    // Each known weight is within 12 kg of the average, so it is at least 13 kg. The loop starts
    // at 1 to leave out the parcel asked for.
    for (int32_t i = 1; i < count; ++i) known.push_back(random.Range(average - 12, average + 13));
    Figures stated = {Whole("count", count), Whole("average", average), Whole("known", count - 1)};
    const int32_t knownSum = AddMembers(stated, "weight", known);
    const int32_t total = count * average;
    // The known parcels outweigh the stated total: no parcel is left to weigh.
    if (total - knownSum < 1) return GiveUp(q);
    std::string question, working;
    const Wording texts =
        WithMembers(Words().parcels, "weights", "weight", count - 1, question, working);
    AskWithAnswer(q, texts, stated, Figures{Whole("total", total), Whole("knownSum", knownSum)},
                  total - knownSum);
}

// The average rises by the weight gained shared among all, so 8 people and a rise of 2 kg mean 16
// kg gained, and 65 kg gives way to 81 kg.
void average_3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t count = random.Range(5, 13);
    const int32_t old = random.Range(40, 76);
    const int32_t rise = random.Range(1, 4);
    const int32_t totalRise = count * rise;
    const Figures stated = {Whole("count", count), Whole("rise", rise), Whole("old", old)};
    AskWithAnswer(q, Words().replaced, stated, Figures{Whole("totalRise", totalRise)},
                  old + totalRise);
}

void average_4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t count = random.Range(5, 16);
    // Salaries are drawn in whole hundreds, which keeps each average, total and answer a multiple
    // of 100.
    const int32_t restAverage = 100 * random.Range(120, 400);
    const int32_t fall = 100 * random.Range(1, 21);
    const int32_t average = restAverage + fall;
    const int32_t rest = count - 1;
    const Figures stated = {Whole("count", count), Rupees("average", average), Whole("rest", rest),
                            Rupees("restAverage", restAverage)};
    const int32_t total = count * average, restTotal = rest * restAverage;
    // Equals restAverage + count * fall, so the leaver always earned more than the others'
    // average: 10 workers at 15,500 and 9 left at 15,000 give 155,000 - 135,000 = 20,000.
    const int32_t left = total - restTotal;
    // The answer is also listed as a Rupees figure, of the same kind as the other salaries in the
    // working.
    AskWithAnswer(
        q, Words().leaver, stated,
        Figures{Rupees("total", total), Rupees("restTotal", restTotal), Rupees("answer", left)},
        left);
}

// The teacher's age works out as studentAverage + people * rise, which is why the rise depends on
// the size of the class.
void average_5(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t students = random.Range(20, 41);
    const int32_t studentAverage = random.Range(10, 17);
    const int32_t people = students + 1;
    // The rise is kept small enough that the teacher is at most 60.
    const int32_t rise = random.Range(1, (60 - studentAverage) / people + 1);
    // For 24 students averaging 12, (60 - 12) / 25 allows a rise of 1, and the teacher is 25 * 13
    // - 24 * 12 = 37. The tightest draw, 40 students averaging 16, still allows 1; a larger class
    // or average could leave the range for the rise empty.
    const int32_t newAverage = studentAverage + rise;
    const Figures stated = {Whole("students", students), Whole("studentAverage", studentAverage),
                            Whole("newAverage", newAverage)};
    const int32_t studentTotal = students * studentAverage, allTotal = people * newAverage;
    AskWithAnswer(q, Words().teacher, stated,
                  Figures{Whole("people", people), Whole("studentTotal", studentTotal),
                          Whole("allTotal", allTotal)},
                  allTotal - studentTotal);
}

void average_6(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t kind = random.Range(0, 3);
    const int32_t count = random.Range(3, 10);
    const int32_t drawn = random.Range(11, 80);
    const bool largest = random.Range(0, 2) == 1;
    // The smallest number below must share the parity of kind % 2, 1 for odd and 0 for even: a
    // draw of 13 stays 13 for odd numbers and becomes 14 for even ones.
    const int32_t step = kind == 0 ? 1 : 2;
    // Odd numbers start odd, even numbers even.
    const int32_t smallest = kind == 0 || drawn % 2 == kind % 2 ? drawn : drawn + 1;
    const int32_t span = step * (count - 1);
    const AverageWording& w = Words();
    // The average is smallest + span / 2, which can end in a half, so it is passed in tenths with
    // one decimal place. Four numbers from 20 have a span of 3 and give 215, shown as 21.5.
    const Figures stated = {Whole("count", count), Decimal("average", 10 * smallest + 5 * span, 1)};
    const std::string question = WithPart(WithPart(w.consecutive.question, "kind", w.kinds[kind]),
                                          "which", largest ? w.largestWord : w.smallestWord);
    // The working always solves for the smallest number; the conclusion for the largest adds the
    // span to it.
    const Wording texts = {question, w.consecutive.working,
                           largest ? w.largestConclusion : w.smallestConclusion};
    AskWithAnswer(
        q, texts, stated,
        Figures{Whole("step", step), Whole("span", span), Decimal("halfSpan", 5 * span, 1),
                Whole("smallest", smallest), Whole("largest", smallest + span)},
        largest ? smallest + span : smallest);
}

// The answer equals average + nextInnings * rise: after 10 innings at 40, reaching 42 takes 11 *
// 42 - 10 * 40 = 62 runs. The draws keep it at 175 or less.
void average_7(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t innings = random.Range(8, 30);
    const int32_t average = random.Range(20, 56);
    const int32_t rise = random.Range(1, 5);
    const int32_t nextInnings = innings + 1, target = average + rise;
    const Figures stated = {Whole("innings", innings), Whole("average", average),
                            Whole("target", target)};
    const int32_t runsSoFar = innings * average, runsTarget = nextInnings * target;
    AskWithAnswer(q, Words().runsNeeded, stated,
                  Figures{Whole("nextInnings", nextInnings), Whole("runsSoFar", runsSoFar),
                          Whole("runsTarget", runsTarget)},
                  runsTarget - runsSoFar);
}

// Turns average_7 round: the score is known and the new average is asked for.
void average_8(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t innings = random.Range(10, 30);
    const int32_t rise = random.Range(1, 6);
    const int32_t before = random.Range(15, 50);
    const int32_t nextInnings = innings + 1;
    // Built from the hidden old average so that the solution is whole. With 12 innings, a rise of
    // 2 and 30 before, the score is 30 + 13 * 2 = 56, and the working gets back 56 - 12 * 2 = 32,
    // which is 30 + 2.
    const int32_t score = before + nextInnings * rise;
    const Figures stated = {Whole("innings", innings), Whole("score", score), Whole("rise", rise)};
    AskWithAnswer(q, Words().averageAfter, stated,
                  Figures{Whole("nextInnings", nextInnings), Whole("drop", innings * rise)},
                  before + rise);
}

}  // namespace aptiquiz
