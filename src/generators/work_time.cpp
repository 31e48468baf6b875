#include "generators/work_time.h"

#include <optional>
#include <string>

#include "generators/shared_draws.h"
#include "platform/number_text.h"

// The largest product here is under 300000 (29 x 34 labours times 19 x 15
// days), so plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

std::string T(int32_t value) {
    return IntText(value);
}

// The six wordings of "b people take c days (or hours), how long do a take?"
// share one solution shape around their phrase ("men do a job").
void WriteGroupSolution(QuestionState& q, int32_t a, int32_t b, int32_t c, const char* phrase,
                        const char* unit) {
    const std::string p = phrase;
    q.solveText = T(b) + " " + p + " in " + T(c) + " " + unit + "\n1 " + p + " in =" + T(c) + "x" +
                  T(b) + " " + unit + "\n" + T(a) + " " + p + " in =(" + T(c) + "x" + T(b) + ")/" +
                  T(a) + "=" + T(q.answer) + " days\n";
    q.solveText1 = "\n\n" + T(a) + " " + p + " in = " + T(q.answer) + " " + unit;
}

void WriteLaboursForFewerDays(QuestionState& q, int32_t b, int32_t D, int32_t e) {
    q.textquestion = "A pice of work can be done by " + T(b) + " labours in " + T(D) +
                     " days. How many labours should work daily to complete the work in " + T(e) +
                     " days?";
    q.solveText = T(D) + " days can be done by " + T(b) +
                  " labours\n1 days can be done by =" + T(b) + "x" + T(D) + " labours\n" + T(e) +
                  " days can be done by =(" + T(D) + "x" + T(b) + ")/" + T(e) + "=" + T(q.answer) +
                  " labours\n";
    q.solveText1 = "\n\n" + T(e) + " days can be done by = " + T(q.answer) + " labours";
}

}  // namespace

void Work_Time_1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(1, 30);
    const int32_t m = random.Range(5, 35);
    const int32_t b = a * m;
    const int32_t c = random.Range(10, 50);
    q.answer = (b * c) / a;
    const int32_t w = random.Range(1, 8);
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
            q.textquestion =
                B + " men do a job in  " + C + " days. In what days will " + A + " men do it?";
            WriteGroupSolution(q, a, b, c, "men do a job", "days");
            break;
        case 2:
            q.textquestion = "If " + B + " men can reap a field in  " + C +
                             " days. In how many days will  " + A + " men reap the field?";
            WriteGroupSolution(q, a, b, c, "men can reap a field", "days");
            break;
        case 4:
            q.textquestion = "If " + B + " worker can do a job in " + C +
                             " days. How long will it take  " + A +
                             " workers to finish the same job?";
            WriteGroupSolution(q, a, b, c, "worker can do a job", "days");
            break;
        case 5:
            q.textquestion = B + " man can do certain piece of work in " + C +
                             " days. In how many days will " + A + " men finish it?";
            WriteGroupSolution(q, a, b, c, "man can do certain piece of work", "days");
            break;
        case 6:
            q.textquestion = B + " labours can do a piece of job in " + C +
                             " days. In how many days will " + A +
                             " labours, working at same competence, do that the job?";
            WriteGroupSolution(q, a, b, c, "labours can do a piece of job", "days");
            break;
        default:
            q.textquestion = B + " soldiers can dig a trench in " + C +
                             " hours. How long hours will " + A + " soldiers take to dig it?";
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
    const int32_t L = c - b;
    const int32_t D = a * d;
    // With a = 1 nobody leaves, and "0 more men left them" is no question
    // to ask: a count of men leaving must be at least 1.
    if (L <= 0) return GiveUp(q);
    q.answer = (D * c) / b;
    q.textquestion = T(c) + " man can do certain piece of work in " + T(D) + " days. If " + T(L) +
                     " more men left them, In how many days will the work be finished?";
    q.solveText = T(c) + " man can do certain piece of work in " + T(D) +
                  " days\n1 man can do certain piece of work in =" + T(D) + "x" + T(c) +
                  " days\n(" + T(c) + "-" + T(L) + ")=" + T(b) +
                  " man can do certain piece of work in =(" + T(D) + "x" + T(c) + ")/" + T(b) +
                  "=" + T(q.answer) + " days\n";
    q.solveText1 =
        "\n\n" + T(b) + " man can do certain piece of work in = " + T(q.answer) + " days";
}

void Work_Time_3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t groups = random.Range(1, 30);
    const int32_t perGroup = random.Range(5, 35);
    const int32_t N = groups * perGroup;
    const int32_t d = random.Range(5, 20);
    const int32_t f = random.Range(2, 16);
    const int32_t D = d * f;
    const int32_t M = (N * D) / d;
    q.answer = M - N;
    q.textquestion = "A work can be done by " + T(N) + " labours in " + T(D) +
                     " days. How many labours should add to complete the work within " + T(d) +
                     " days?";
    q.solveText = T(D) + " days can be done by " + T(N) +
                  " labours\n1 days can be done by =" + T(N) + "x" + T(D) + " labours\n" + T(d) +
                  " days can be done by =(" + T(D) + "x" + T(N) + ")/" + T(d) + "=" + T(M) +
                  " labours\n";
    q.solveText1 = "\n If complete the work within " + T(d) + " days,\n Have to add = (" + T(M) +
                   "-" + T(N) + ")=" + T(q.answer) + " labours";
}

void Work_Time_4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(1, 30);
    const int32_t m = random.Range(5, 35);
    const int32_t M = a * m;
    const int32_t c = random.Range(10, 50);
    const int32_t problem = random.Range(1, 3);
    q.answer = c * M;
    if (problem == 1) {
        q.textquestion = "A man do a job in a day which a woman do in " + T(c) + " days. " + T(M) +
                         " men can do a job in a day, how many women can do that job in a day?";
        q.solveText = " 1 man can do a job = " + T(c) + " women can do\n" + T(M) +
                      " man can do a job =(" + T(c) + "x" + T(M) + ")=" + T(q.answer) +
                      " women can do\n";
        q.solveText1 = "\n\n\n man can do a job = " + T(q.answer) + " women can do";
        return;
    }
    q.textquestion =
        T(M) + " men can do a pice of work in " + T(c) + " days. How many men can do it in a day?";
    q.solveText = T(c) + " days can do a pice of work in = " + T(M) +
                  " men\n1 days can do a pice of work in =(" + T(c) + "x" + T(M) +
                  ")=" + T(q.answer) + " men\n";
    q.solveText1 = "\n\n\n1 days can do a pice of work in = " + T(q.answer) + " men";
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
    const int32_t days = k * d;
    q.answer = days / k;
    const std::string small = T(Y1) + " young men and " + T(B1);
    const std::string large = T(Y2) + " young men and " + T(B2);
    q.textquestion = "If " + small + " boys can do a pice of work in " + T(days) +
                     " days, how many days will it take for " + large +
                     " boys to finish that work?";
    q.solveText = large + " boys =" + T(k) + "x (" + small + ") boys\n\n" + small +
                  " boys can do a pice of work in  =" + T(days) + " days\n" + large +
                  " boys can do a pice of work in  =" + T(days) + "/" + T(k) + "=" + T(q.answer) +
                  " days\n";
    q.solveText1 = "\n\n\n" + large + " boys can do a pice of work in  =" + T(q.answer) + " days";
}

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
    const int32_t g = u - v;
    q.answer = *L;
    q.textquestion = T(M1) + " men and " + T(W1) + " women can do a pice of work in " + T(D1) +
                     " days which " + T(M1) + " men and " + T(W2) + " women can do in " + T(D2) +
                     " days. In how many days can " + T(a) + " men do it?";
    q.solveText = T(M1) + " men and " + T(W1) + " women can do 1 days in =1/" + T(D1) + " days\n" +
                  T(M1) + " men and " + T(W2) + " women can do 1 days in =1/" + T(D2) +
                  " days\nOr, " + T(a) + " men and " + T(W1) + " women can do 1 days in =1/(" +
                  T(D2) + "x2)=1/" + T(D3) + " days\n" + T(a) + " men can do 1 days in =1/" +
                  T(D1) + "-1/" + T(D3) + "=(" + T(u) + "-" + T(v) + ")/" + T(*L) + "=" + T(g) +
                  "/" + T(*L) + "portion work\n";
    q.solveText1 = "\n\n\n" + T(a) + " men can do 1 days in =" + T(q.answer) + " days";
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
    q.answer = *L / S;
    const std::string portion = T(S) + "/" + T(*L);
    q.textquestion = "Mr X can finish a work in " + T(D2) +
                     " days and Mr Y can finish the same work in " + T(D1) +
                     " days. How long will it take to finish the work together?";
    q.solveText = "X, can do 1 days work in =1/" + T(D2) +
                  " portion\nY, can do 1 days work in =1/" + T(D1) +
                  " portion\nX and Y together,\n Can do 1 days work in =(1/" + T(D2) + "+1/" +
                  T(D1) + ")=(" + T(q2) + "+" + T(q1) + ")/" + T(*L) + "=" + portion +
                  " portion\n\n" + portion + " portion work can do =1 days";
    q.solveText1 = "\n\n\nWhole work can do =" + T(q.answer) + " days";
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
    q.answer = *L / S;
    const std::string portion = T(S) + "/" + T(*L);
    q.textquestion = "A can do a piece of a work in " + T(D3) + " days which B can do in " + T(D1) +
                     " days and C can do in " + T(D2) +
                     " days. How long will it take to finish the work together?";
    q.solveText = "A, can do 1 days work in =1/" + T(D3) +
                  " portion\nB, can do 1 days work in =1/" + T(D1) +
                  " portion\nC, can do 1 days work in =1/" + T(D2) +
                  " portion\nA, B and C together Can do,\n 1 days work in =(1/" + T(D3) + "+1/" +
                  T(D1) + "+1/" + T(D2) + ")=(" + T(q3) + "+" + T(q1) + "+" + T(q2) + ")/" + T(*L) +
                  "=" + portion + " portion\n\n" + portion + " portion work can do =1 days";
    q.solveText1 = "\n\n\nWhole work can do =" + T(q.answer) + " days";
}

}  // namespace aptiquiz
