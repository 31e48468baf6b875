/*
 * Builds percentage word problems. A generator first calls BeginWordProblem, then takes a few
 * small draws, derives the other figures from them and fills q with the answer, the question and a
 * worked solution split over solveText and solveText1. Multiples of ten and matched factors keep
 * many divisions exact; the paths that test their result call GiveUp and return before any text is
 * written. Percentage_22 and Percentage_32 also draw a variant and can hand the rest to a writer
 * in an anonymous namespace. The upper bound of Range is exclusive, so Range(5, 8) yields 5, 6 or
 * 7, and the whole results depend on those limits.
 */
#include "generators/percentage_two.h"

#include <optional>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"
#include "platform/number_text.h"

// Every draw here is below 60 and every product below 200000, so plain
// int32 arithmetic is safe; the divisions that can leave a remainder are
// made exact or the question is given up.

namespace aptiquiz {

namespace {

// Gives the concatenations a std::string to work with: a literal plus a bare int32_t would move a
// pointer instead of appending digits.
std::string T(int32_t value) {
    return IntText(value);
}

// The failed-students variants share their worked steps; `shown` is the
// failed percentage as printed at the end of the first solution line.
std::string FailedSolution(int32_t total, int32_t failed, int32_t shown) {
    // Nothing is checked here: the caller must pass shown equal to failed * 100 / total, or the
    // printed equation is false. For 24 failed out of 600 that is 4.
    return "Out of,\n " + T(total) + " students was failed out of =" + T(failed) +
           " students\n1 students was failed out of =" + T(failed) + "/" + T(total) +
           " students\n100 students was failed out of =(100x" + T(failed) + ")/" + T(total) + "=" +
           T(shown) + " students\n";
}

// The salary variant: zuvel earns S percent more than pelina.
void WriteSalarySplit(QuestionState& q, Random& random, int32_t total) {
    // s lies in 5..50, so the divisor k lies in 105..150 and cannot be zero.
    const int32_t s = random.Range(5, 51);
    const int32_t k = s + 100;
    // A salary that does not come out whole cannot be typed as the answer.
    const std::optional<int32_t> salary = ExactDiv(total * 100, k);
    // Leaves with neither the answer nor the texts set, so the caller has to return straight after
    // this call and must not go on to use q.answer.
    if (!salary) {
        GiveUp(q);
        return;
    }
    q.answer = *salary;
    const std::string S = T(s), K = T(k), A = T(q.answer);
    Assign(q.textquestion, "If zuvel's salary is ", S,
           "% more than that of pelina. The total of their salary of a month is Tk ", total,
           " students. What is the salary of pelina?");
    Assign(q.solveText, "According to the question,\n zuvel's salary more than ", S,
           "% of pelina that's means if pelina salary is 100 Then zuvel salary is = ", S,
           "+100=", K, "\ntotal of their salary=100+", K, ",\n total salary,\n", K,
           " pelina salary is =100 students\n1 pelina salary is =100/", K, " students\n", total,
           " pelina salary is =(100x", total, ")/", K, "=", A, " students\n");
    Assign(q.solveText1, "\n\n\nSo the salary of pelina is =", A, " students\n");
}

}  // namespace

// Derives the whole class from one draw e in 5..7, with boys serving both as a head count and as
// the percentage of girls who attend. The answer comes out equal to boys for each draw. With e = 5
// there are 50 boys and 40 girls, 20 girls and 25 boys attend, and 45 * 100 / 90 = 50.
void Percentage_14(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t e = random.Range(5, 8);
    const int32_t boys = 10 * e;
    const int32_t girls = boys - 10;
    const int32_t students = 2 * boys - 10;
    // students / 2 is boys - 5, so boysPercent equals boys. That equality makes attended the same
    // share of both groups, which is why the final percentage is whole; changing the 5 or the 10
    // above breaks it.
    const int32_t boysPercent = students / 2 + 5;
    // Head counts and percentages are multiples of ten, so both divisions by 100 are exact: 60 *
    // 70 / 100 = 42 girls for e = 7.
    const int32_t girlsAttended = girls * boys / 100;
    const int32_t boysAttended = boysPercent * boys / 100;
    const int32_t attended = girlsAttended + boysAttended;
    // The multiplication has to come first: attended is smaller than students, so dividing first
    // would truncate to 0.
    q.answer = attended * 100 / students;
    const std::string B = T(boys), N = T(students), At = T(attended);
    Assign(q.textquestion, "A class of ", girls, " girls and ", B,
           " boys arranged a picnic . However only ", B, "% girls and ", boysPercent,
           "% of the boys attended the picnic. What percent of the class attended the "
           "picnic?");
    Assign(q.solveText, "According to the question,\n Girls attended=", girls, " of ", B,
           "/100=", girlsAttended, "\n Boys attended=", B, " of ", boysPercent,
           "/100=", boysAttended, "\n Out of ", N, " students, attended was =", At,
           "\n1 students, attended was =", At, "/", N, " \n100 students, attended was =(100x", At,
           ")/", N, " \n");
    Assign(q.solveText1, "\n\nThe percent of the class attended the picnic = ", q.answer);
}

// Takes failed as a * m out of a * 100, so the failed percentage is exactly m, from 2 to 14. The
// variant v asks for the passed percentage (1), a salary (2) or the failed percentage (3). With a
// = 6 and m = 4, 24 of 600 students failed, giving 96 for the first variant and 4 for the last.
void Percentage_22(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(5, 12);
    const int32_t m = random.Range(2, 15);
    const int32_t failed = a * m;
    const int32_t total = a * 100;
    const int32_t v = random.Range(1, 4);
    // Only total carries over into the salary variant, which takes one more draw of its own and
    // either fills q or gives up, so nothing may be written to q after it.
    if (v == 2) {
        WriteSalarySplit(q, random, total);
        return;
    }
    const int32_t failedPercent = failed * 100 / total;
    const std::string opening = T(failed) + " students failed out of " + T(total) + " students. ";
    if (v == 1) {
        q.answer = 100 - failedPercent;
        Assign(q.textquestion, opening, "What was the passed percentage?");
        q.solveText = FailedSolution(total, failed, failedPercent);
        Assign(q.solveText1, "\n\n So the passed percentage was = 100-", failedPercent, "=",
               q.answer, " students\n");
        return;
    }
    q.answer = failedPercent;
    Assign(q.textquestion, opening, "What was the failed percentage?");
    q.solveText = FailedSolution(total, failed, q.answer);
    Assign(q.solveText1, "\n\n So the failed percentage was = 100-", q.answer, " students\n");
}

// Holds the expenditure fixed: 100 Tk at the new price buys 10000 / newPrice percent of the old
// quantity, and the distance of that share from 100 is the answer. r is a multiple of 5 from 10 to
// 35. Only a cut of 20 (10000 / 80 = 125, answer 25) and a rise of 25 (10000 / 125 = 80, answer
// 20) divide exactly; the other draws end in GiveUp.
void Percentage_27(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t fifths = random.Range(2, 8);
    const int32_t r = 5 * fifths;
    const int32_t v = random.Range(1, 3);
    const bool reduced = v == 1;
    // Runs from 65 to 135, so it is never zero when it divides below.
    const int32_t newPrice = reduced ? 100 - r : r + 100;
    // The change in use is asked as a whole percentage: only a price whose
    // 100-Tk share comes out exact gives one.
    const std::optional<int32_t> share = ExactDiv(10000, newPrice);
    if (!share) {
        GiveUp(q);
        return;
    }
    const std::string R = T(r), Np = T(newPrice), Q = T(*share);
    if (reduced) {
        // A lower price pushes the share above 100 and a higher one pulls it below, so the two
        // branches subtract in opposite directions to keep the answer positive.
        q.answer = *share - 100;
        Assign(q.textquestion, "When the price of clothes is reduced by ", R,
               "% then at what percentage in the use of clothes should be increased so "
               "that there will be no change in the expenditure for use of "
               "clothes?(avoid fractional)");
        Assign(q.solveText, "According to the question,\n the price of clothes is reduced by ", R,
               "%  that's means the price of clothes was 100 but now price is =100- ", R, "=", Np,
               "\n", Np, " Tk reduced price for 100 Tk\n1 Tk reduced price for =100/", Np,
               " Tk\n100 Tk reduced price for =(100x100)/", Np, "=", Q, " \n");
        Assign(q.solveText1,
               "\n\n So the percentage in the use of clothes should be increased =", Q,
               "-100=", q.answer, " \n");
        return;
    }
    q.answer = 100 - *share;
    Assign(q.textquestion, "When the price of rice is increased by ", R,
           "% then at what percentage in the use of rice should be reduced so that "
           "there will be no change in the expenditure for use of rice?(avoid "
           "fractional)");
    Assign(q.solveText, "According to the question,\n the price of rice is increased by ", R,
           "%  that's means the price of rice was 100 but now price is = ", R, "+100=", Np, "\n",
           Np, " Tk increased price for 100 Tk\n1 Tk increased price for =100/", Np,
           " Tk\n100 Tk increased price for =(100x100)/", Np, "=", Q, "\n");
    Assign(q.solveText1, "\n\n So the percentage in the use of clothes should be reduced =100-", Q,
           "=", q.answer, " \n");
}

// Takes the draws for both variants before branching. Variant 1 asks for a reduced unit price and
// uses n and p; variant 2 asks for a discount rate and depends on n alone, through money.
void Percentage_28(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t n = random.Range(4, 8);
    const int32_t tenths = random.Range(1, 5);
    const int32_t p = 10 * tenths;
    const int32_t money = 10 * n;
    const int32_t v = random.Range(1, 3);
    const std::string P = T(p), M = T(money);
    if (v == 1) {
        // The amount saved on money is what pays for the n extra bananas, so saved / n is the
        // reduced price of one. As p and money are multiples of ten, saved is exactly tenths * n
        // and the answer is tenths: n = 5 and p = 30 give 50, then 15, then 3.
        const int32_t saved = p * money / 100;
        q.answer = saved / n;
        Assign(q.textquestion, "When the price of banana is reduced by ", P, "%. That is why, ", n,
               " banana got extra at TK ", M,
               " compared to previous price. What is the present price of a banana?");
        Assign(q.solveText, "\n100 Tk reduced price ", P, " Tk\n1 Tk reduced price =", P,
               "/100 Tk\n", M, " Tk reduced price =(", M, "x", P, ")/100=", saved, " Tk \n");
        Assign(q.solveText1, "\n So the present price of a banana =", saved, "/", n, "=", q.answer,
               " Tk \n");
        return;
    }
    // money is a multiple of ten, so (money / 5) * 5 gives it back, cost is twice money and the
    // rate is 50 for each draw: n = 6 gives a cost of 120, a discount of 60 and 50%.
    const int32_t cost = money + (money / 5) * 5;
    const int32_t discount = cost - money;
    q.answer = discount * 100 / cost;
    const std::string C = T(cost), D = T(discount), A = T(q.answer);
    Assign(q.textquestion, "What is the rate of discount if a product costing Tk ", C,
           " is sold for Tk ", M, "?");
    Assign(q.solveText, "According to the question,\n the price of product is reduecd = ", C, "-",
           M, "=", D, " Tk\n", C, " Tk discount price ", D, " Tk\n1 Tk discount price =", D, "/", C,
           " Tk\n100 Tk discount rate =(100x", D, ")/", C, "=", A, " % \n");
    Assign(q.solveText1, "\n So the rate of discount is =", A, " \n");
}

// Scales the failed head count up to the whole: failed is failedPercent of the total. The factors
// 12 and 10 make the division exact for each a in 5..9, from 60 * 100 / 50 = 120 up to 108 * 100 /
// 10 = 1080, so a change to either factor or to the range means checking each draw again.
void Percentage_31(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(5, 10);
    const int32_t passed = 10 * a;
    const int32_t failed = 12 * a;
    // a stays below 10, which keeps this at 10 or more; a draw of 10 would make the next division
    // one by zero.
    const int32_t failedPercent = 100 - passed;
    q.answer = failed * 100 / failedPercent;
    const std::string Pp = T(passed), F = T(failed), Fp = T(failedPercent);
    Assign(q.textquestion, "In an Examination, ", Pp, "% examinees passed in english. If total, ",
           F, " examinees failed in english, Then what is the total number of examinees?");
    Assign(q.solveText, "According to the question,\nAS passed in English", Pp,
           "% so,\nFailed in english = 100-", Pp, "=", Fp, "%\n", Fp,
           " failed within examinees 100\n1 failed within examinees =100/", Fp, "\n", F,
           " failed within examinees =(", F, "x100)/", Fp, "=", q.answer, " \n");
    Assign(q.solveText1, "\n\n\n So the total number of examinees is =", q.answer);
}

namespace {

// Total examinees from the share that passed both subjects.
void WriteTotalExaminees(QuestionState& q, int32_t english, int32_t bangla, int32_t failedBoth,
                         int32_t passedBoth) {
    const int32_t failedEnglish = 100 - english;
    const int32_t failedBangla = 100 - bangla;
    const int32_t failedTotal = 200 - english - bangla + failedBoth;
    const int32_t passedPercent = 100 - failedTotal;
    // passedPercent is 30a - 170 for a in 5..7: never 0.
    q.answer = passedBoth * 100 / passedPercent;
    // With the lowest draw the passed share is negative, and so the total.
    if (q.answer < 0) {
        // The draw 5 stops here with 60 * 100 / -20 = -300. The draws 6 and 7 go on with 7200 / 10
        // and 8400 / 40, which both divide exactly.
        GiveUp(q);
        return;
    }
    const std::string E = T(english), Bn = T(bangla), W = T(failedBoth), N = T(passedBoth);
    const std::string Fe = T(failedEnglish), Fb = T(failedBangla), Tf = T(failedTotal),
                      Pp = T(passedPercent), A = T(q.answer);
    Assign(q.textquestion, "In an Examination, ", E, "% and ", Bn,
           "% examinees passed in english and bangla respectively.", W,
           "% examinees failed in both subject. If ", N,
           "examinees passed in both subject, Then what is the total number of "
           "examinees for this examination?");
    Assign(q.solveText, "According to the question,\nAS passed in English and Bangla ", E, "% and ",
           Bn, "% so,\nFailed in english = 100-", E, "=", Fe, "%and, \nFailed in Bangla = 100-", Bn,
           "=", Fb, "%\nTotal failed =(", Fb, "+", Fe, "+", W, ")=", Tf, "% and passed=(100-", Tf,
           ")=", Pp, "%\n", Pp, " passed within examinees 100\n1 passed within examinees =100/", Pp,
           "\n", N, " passed within examinees =(", N, "x100)/", Pp, "=", A, " \n");
    Assign(q.solveText1, "\n\n\n\n\n total number of examinees is =", A);
}

// Candidates who failed both subjects, b percent having passed both.
void WriteFailedBoth(QuestionState& q, int32_t english, int32_t bangla, int32_t b) {
    // Adds up those who passed at least one subject and takes the rest as having failed both. With
    // b = 50 there are 200 candidates, 10 + 20 + 50 = 80% passed something, and 20% of 200 gives
    // 40.
    const int32_t candidates = b + 150;
    const int32_t passedBoth = b;
    // Holds the share that passed English but not Bangla, english - b, and failedBangla holds
    // bangla - b in the same way. Both are written as constants, so they must change together with
    // the offsets 10 and 20 in Percentage_32, or the printed subtractions no longer hold.
    const int32_t failedEnglish = 10;
    const int32_t failedBangla = 20;
    const int32_t passedTotal = b + 30;
    const int32_t failedPercent = 70 - b;
    // 200 x 20 and 210 x 10 are whole hundreds; the highest draw gives 0 and
    // the question is replaced.
    q.answer = candidates * failedPercent / 100;
    const std::string E = T(english), Bn = T(bangla), W = T(passedBoth), N = T(candidates);
    const std::string Fe = T(failedEnglish), Fb = T(failedBangla), K = T(passedTotal),
                      L = T(failedPercent), A = T(q.answer);
    Assign(q.textquestion, "In an Examination, There were ", N, " candidates out of which  ", E,
           "% and ", Bn, "% examinees passed in english and bangla respectively.", W,
           "% examinees passed in both subject. How many candidates failed in both "
           "subject?");
    Assign(q.solveText, "According to the question,\nAS passed in English and Bangla ", E, "% and ",
           Bn, "% so,\nFailed in english = ", E, "-", W, "=", Fe, "%and, \nFailed in Bangla = ", Bn,
           "-", W, "=", Fb, "%\nTotal passed =(", Fb, "+", Fe, "+", W, ")=", K,
           "% and failed=(100-", K, ")=", L, "%\n100 examinees within passed ", L,
           "\n1 passed within examinees =", L, "/100\n", N, " passed within examinees =(", N, "x",
           L, ")/100=", A, " \n");
    Assign(q.solveText1, "\n\n\n\n\n Failed number of examinees is =", A);
}

}  // namespace

// Derives each share from b = 10 * a, with a in 5..7, and lets v choose the writer. failedBoth and
// passedBoth matter only to WriteTotalExaminees, while WriteFailedBoth works from b and relies on
// english and bangla lying exactly 10 and 20 above it.
void Percentage_32(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(5, 8);
    const int32_t b = 10 * a;
    const int32_t english = b + 10;
    const int32_t bangla = b + 20;
    const int32_t failedBoth = 100 - b;
    const int32_t passedBoth = 12 * a;
    const int32_t v = random.Range(1, 3);
    if (v == 1) {
        WriteTotalExaminees(q, english, bangla, failedBoth, passedBoth);
    } else {
        WriteFailedBoth(q, english, bangla, b);
    }
}

}  // namespace aptiquiz
