/*
 * Builds word problems on shared work, where the people needed and the time taken are in inverse
 * proportion, or where daily portions of a job are added and subtracted. Each generator starts
 * with BeginWordProblem, draws small factors and multiplies them into the quantities shown, so
 * that the divisions come out whole. It then fills the answer, the question and the two solution
 * texts of the QuestionState. The last three put their fractions over a denominator from
 * CommonMultipleSearch and give up if there is none. Range leaves out its upper bound.
 */
#include "generators/work_time.h"

#include <optional>
#include <string>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"
#include "platform/number_text.h"

// The largest product here is under 300000 (29 x 34 labours times 19 x 15
// days), so plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

// Gives a number as a std::string, so that it can be joined with + or used in several texts.
std::string T(int32_t value) {
    return IntText(value);
}

// The six wordings of "b people take c days (or hours), how long do a take?"
// share one solution shape around their phrase ("men do a job").
void WriteGroupSolution(QuestionState& q, int32_t a, int32_t b, int32_t c, const char* phrase,
                        const char* unit) {
    // The solution goes through one person: if b people need c, one needs c * b, and a people need
    // that divided by a. q.answer must already hold this quotient, because it is printed here and
    // not computed.
    const std::string p = phrase;
    Assign(q.solveText, b, " ", p, " in ", c, " ", unit, "\n1 ", p, " in =", c, "x", b, " ", unit,
           "\n", a, " ", p, " in =(", c, "x", b, ")/", a, "=", q.answer, " days\n");
    Assign(q.solveText1, "\n\n", a, " ", p, " in = ", q.answer, " ", unit);
}

// Turns the proportion round: the days are given and the labours are sought, so b * D is divided
// by e. As in WriteGroupSolution, the caller sets q.answer first.
void WriteLaboursForFewerDays(QuestionState& q, int32_t b, int32_t D, int32_t e) {
    Assign(q.textquestion, "A pice of work can be done by ", b, " labours in ", D,
           " days. How many labours should work daily to complete the work in ", e, " days?");
    Assign(q.solveText, D, " days can be done by ", b, " labours\n1 days can be done by =", b, "x",
           D, " labours\n", e, " days can be done by =(", D, "x", b, ")/", e, "=", q.answer,
           " labours\n");
    Assign(q.solveText1, "\n\n", e, " days can be done by = ", q.answer, " labours");
}

}  // namespace

void Work_Time_1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(1, 30);
    const int32_t m = random.Range(5, 35);
    const int32_t b = a * m;
    const int32_t c = random.Range(10, 50);
    // Serves the six wordings about time. b is a * m, so the division is exact and equals m * c:
    // 20 men taking 15 days means 4 men take 20 * 15 / 4 = 75.
    q.answer = (b * c) / a;
    const int32_t w = random.Range(1, 8);
    // This wording asks for labours instead of time, so it draws its own day counts and replaces
    // the answer set above. D is e * f, which keeps the division whole, and f is at least 2, so e
    // is a shorter time than D. With b = 20, e = 6 and f = 5, D is 30 and the answer is 100.
    if (w == 3) {
        const int32_t e = random.Range(5, 20);
        const int32_t f = random.Range(2, 16);
        const int32_t D = e * f;
        q.answer = (b * D) / e;
        WriteLaboursForFewerDays(q, b, D, e);
        return;
    }
    const std::string A = T(a), B = T(b), C = T(c);
    switch (w) {
        case 1:
            Assign(q.textquestion, B, " men do a job in  ", C, " days. In what days will ", A,
                   " men do it?");
            WriteGroupSolution(q, a, b, c, "men do a job", "days");
            break;
        case 2:
            Assign(q.textquestion, "If ", B, " men can reap a field in  ", C,
                   " days. In how many days will  ", A, " men reap the field?");
            WriteGroupSolution(q, a, b, c, "men can reap a field", "days");
            break;
        case 4:
            Assign(q.textquestion, "If ", B, " worker can do a job in ", C,
                   " days. How long will it take  ", A, " workers to finish the same job?");
            WriteGroupSolution(q, a, b, c, "worker can do a job", "days");
            break;
        case 5:
            Assign(q.textquestion, B, " man can do certain piece of work in ", C,
                   " days. In how many days will ", A, " men finish it?");
            WriteGroupSolution(q, a, b, c, "man can do certain piece of work", "days");
            break;
        case 6:
            Assign(q.textquestion, B, " labours can do a piece of job in ", C,
                   " days. In how many days will ", A,
                   " labours, working at same competence, do that the job?");
            WriteGroupSolution(q, a, b, c, "labours can do a piece of job", "days");
            break;
        // w runs from 1 to 7 and 3 has already returned, so only 7 arrives here. It is the one
        // wording measured in hours.
        default:
            Assign(q.textquestion, B, " soldiers can dig a trench in ", C,
                   " hours. How long hours will ", A, " soldiers take to dig it?");
            WriteGroupSolution(q, a, b, c, "soldiers can dig a trench", "hours");
            break;
    }
}

void Work_Time_2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(1, 16);
    const int32_t b = random.Range(1, 30);
    const int32_t d = random.Range(5, 15);
    const int32_t c = a * b;
    // Equals (a - 1) * b, the men who leave, so b men remain. It is 0 when a is 1 and positive for
    // each larger a.
    const int32_t L = c - b;
    const int32_t D = a * d;
    // With a = 1 nobody leaves, and "0 more men left them" is no question
    // to ask: a count of men leaving must be at least 1.
    if (L <= 0) return GiveUp(q);
    // Both D and c carry the factor a, and c is a multiple of b, so the answer is a * a * d
    // without remainder. With a = 3, b = 4 and d = 5, 12 men need 15 days and the remaining 4 need
    // 15 * 12 / 4 = 45.
    q.answer = (D * c) / b;
    Assign(q.textquestion, c, " man can do certain piece of work in ", D, " days. If ", L,
           " more men left them, In how many days will the work be finished?");
    Assign(q.solveText, c, " man can do certain piece of work in ", D,
           " days\n1 man can do certain piece of work in =", D, "x", c, " days\n(", c, "-", L,
           ")=", b, " man can do certain piece of work in =(", D, "x", c, ")/", b, "=", q.answer,
           " days\n");
    Assign(q.solveText1, "\n\n", b, " man can do certain piece of work in = ", q.answer, " days");
}

void Work_Time_3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t groups = random.Range(1, 30);
    const int32_t perGroup = random.Range(5, 35);
    const int32_t N = groups * perGroup;
    const int32_t d = random.Range(5, 20);
    const int32_t f = random.Range(2, 16);
    const int32_t D = d * f;
    // M is the whole workforce needed for d days, while the question asks only for the extra
    // labours, hence the subtraction below. D is d * f, so M is N * f, and with f at least 2 the
    // number to add is never below N. For N = 40, d = 6 and f = 3, M is 120 and 80 are added.
    const int32_t M = (N * D) / d;
    q.answer = M - N;
    Assign(q.textquestion, "A work can be done by ", N, " labours in ", D,
           " days. How many labours should add to complete the work within ", d, " days?");
    Assign(q.solveText, D, " days can be done by ", N, " labours\n1 days can be done by =", N, "x",
           D, " labours\n", d, " days can be done by =(", D, "x", N, ")/", d, "=", M, " labours\n");
    Assign(q.solveText1, "\n If complete the work within ", d, " days,\n Have to add = (", M, "-",
           N, ")=", q.answer, " labours");
}

void Work_Time_4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(1, 30);
    const int32_t m = random.Range(5, 35);
    const int32_t M = a * m;
    const int32_t c = random.Range(10, 50);
    const int32_t problem = random.Range(1, 3);
    // One product answers both wordings. In the first, a man does in a day what takes c women, so
    // M men match c * M women; in the second, M men over c days are squeezed into one day. With M
    // = 20 and c = 12 both give 240.
    q.answer = c * M;
    if (problem == 1) {
        Assign(q.textquestion, "A man do a job in a day which a woman do in ", c, " days. ", M,
               " men can do a job in a day, how many women can do that job in a day?");
        Assign(q.solveText, " 1 man can do a job = ", c, " women can do\n", M,
               " man can do a job =(", c, "x", M, ")=", q.answer, " women can do\n");
        Assign(q.solveText1, "\n\n\n man can do a job = ", q.answer, " women can do");
        return;
    }
    Assign(q.textquestion, M, " men can do a pice of work in ", c,
           " days. How many men can do it in a day?");
    Assign(q.solveText, c, " days can do a pice of work in = ", M,
           " men\n1 days can do a pice of work in =(", c, "x", M, ")=", q.answer, " men\n");
    Assign(q.solveText1, "\n\n\n1 days can do a pice of work in = ", q.answer, " men");
}

void Work_Time_5(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t k = random.Range(2, 9);
    const int32_t y = random.Range(1, 5);
    const int32_t z = random.Range(1, 11);
    const int32_t d = random.Range(3, 13);
    const int32_t Y1 = k * y;
    const int32_t Y2 = k * Y1;
    const int32_t B1 = k * z;
    const int32_t B2 = k * B1;
    // Days are a multiple of k because the second group is k times the first in both young men and
    // boys. Scaling both by the same factor means their relative speeds never matter, and the
    // answer is simply d. With k = 3, y = 2, z = 4 and d = 5, 6 and 12 take 15 days, while 18 and
    // 36 take 5.
    const int32_t days = k * d;
    q.answer = days / k;
    // Both strings stop before the word "boys", which the texts below add after them.
    const std::string small = T(Y1) + " young men and " + T(B1);
    const std::string large = T(Y2) + " young men and " + T(B2);
    Assign(q.textquestion, "If ", small, " boys can do a pice of work in ", days,
           " days, how many days will it take for ", large, " boys to finish that work?");
    Assign(q.solveText, large, " boys =", k, "x (", small, ") boys\n\n", small,
           " boys can do a pice of work in  =", days, " days\n", large,
           " boys can do a pice of work in  =", days, "/", k, "=", q.answer, " days\n");
    Assign(q.solveText1, "\n\n\n", large, " boys can do a pice of work in  =", q.answer, " days");
}

// Finds the men's rate by cancelling the women. Twice the women finish in D2 days, so half of that
// whole group, a men and W1 women, needs D3 = 2 * D2 days. Taking its daily portion from that of
// M1 men and W1 women leaves the portion of a men alone. The number of women, and so n, has no
// effect on the answer.
void Work_Time_6(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(2, 20);
    const int32_t n = random.Range(1, 6);
    const int32_t M1 = 2 * a;
    const int32_t W1 = a * n;
    const int32_t W2 = 2 * W1;
    const int32_t D1 = 4 * a;
    const int32_t D2 = 3 * a;
    const int32_t D3 = 6 * a;
    const std::optional<int32_t> L = CommonMultipleSearch(D2, {D1, D3});
    if (!L) return GiveUp(q);  // no common denominator: nothing to ask
    const int32_t u = *L / D1;
    const int32_t v = *L / D3;
    // The portion left is 1/(4a) - 1/(6a) = 1/(12a). Over the denominator 12a, u is 3, v is 2 and
    // g is 1, which is why *L can serve directly as the number of days. With a = 5, 1/20 - 1/30 =
    // 1/60, so 60 days. Changing the ratio of D1 to D2 could make g differ from 1, and the answer
    // would then need dividing by g.
    const int32_t g = u - v;
    q.answer = *L;
    Assign(q.textquestion, M1, " men and ", W1, " women can do a pice of work in ", D1,
           " days which ", M1, " men and ", W2, " women can do in ", D2,
           " days. In how many days can ", a, " men do it?");
    Assign(q.solveText, M1, " men and ", W1, " women can do 1 days in =1/", D1, " days\n", M1,
           " men and ", W2, " women can do 1 days in =1/", D2, " days\nOr, ", a, " men and ", W1,
           " women can do 1 days in =1/(", D2, "x2)=1/", D3, " days\n", a,
           " men can do 1 days in =1/", D1, "-1/", D3, "=(", u, "-", v, ")/", *L, "=", g, "/", *L,
           "portion work\n");
    Assign(q.solveText1, "\n\n\n", a, " men can do 1 days in =", q.answer, " days");
}

void Work_Time_7(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = EvenDraw(random, 20);
    const int32_t D1 = 2 * a;
    const int32_t D2 = 6 * a;
    const std::optional<int32_t> L = CommonMultipleSearch(D2, {D2, D1});
    if (!L) return GiveUp(q);  // no common denominator: nothing to ask
    const int32_t q1 = *L / D1;
    const int32_t q2 = *L / D2;
    const int32_t S = q1 + q2;
    // The daily portions 1/(2a) and 1/(6a) add up to 4/(6a), so the time is 1.5 * a and is whole
    // only for an even a. With a = 4 the workers need 8 and 24 days alone and 24 / 4 = 6 together;
    // an a of 5 would give 30 / 4, cut to 7.
    q.answer = *L / S;
    const std::string portion = T(S) + "/" + T(*L);
    Assign(q.textquestion, "Mr X can finish a work in ", D2,
           " days and Mr Y can finish the same work in ", D1,
           " days. How long will it take to finish the work together?");
    Assign(
        q.solveText, "X, can do 1 days work in =1/", D2, " portion\nY, can do 1 days work in =1/",
        D1, " portion\nX and Y together,\n Can do 1 days work in =(1/", D2, "+1/", D1, ")=(", q2,
        "+", q1, ")/", *L, "=", portion, " portion\n\n", portion, " portion work can do =1 days");
    Assign(q.solveText1, "\n\n\nWhole work can do =", q.answer, " days");
}

void Work_Time_8(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = EvenDraw(random, 20);
    const int32_t D1 = 2 * a;
    const int32_t D2 = D1 + a;
    const int32_t D3 = 2 * D2;
    const std::optional<int32_t> L = CommonMultipleSearch(D3, {D3, D1, D2});
    if (!L) return GiveUp(q);  // no common denominator: nothing to ask
    const int32_t q1 = *L / D1;
    const int32_t q2 = *L / D2;
    const int32_t q3 = *L / D3;
    const int32_t S = q1 + q2 + q3;
    // The three times are 2a, 3a and 6a, whose daily portions add up to 1/a, so the answer is a
    // itself. With a = 4 the times are 8, 12 and 24; over 24 the parts are 3, 2 and 1, and 24 / 6
    // = 4.
    q.answer = *L / S;
    const std::string portion = T(S) + "/" + T(*L);
    Assign(q.textquestion, "A can do a piece of a work in ", D3, " days which B can do in ", D1,
           " days and C can do in ", D2,
           " days. How long will it take to finish the work together?");
    Assign(q.solveText, "A, can do 1 days work in =1/", D3,
           " portion\nB, can do 1 days work in =1/", D1, " portion\nC, can do 1 days work in =1/",
           D2, " portion\nA, B and C together Can do,\n 1 days work in =(1/", D3, "+1/", D1, "+1/",
           D2, ")=(", q3, "+", q1, "+", q2, ")/", *L, "=", portion, " portion\n\n", portion,
           " portion work can do =1 days");
    Assign(q.solveText1, "\n\n\nWhole work can do =", q.answer, " days");
}

}  // namespace aptiquiz
