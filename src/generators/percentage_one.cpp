#include "generators/percentage_one.h"

#include <optional>

#include "generators/shared_draws.h"
#include "platform/number_text.h"

// The draws are at most a few hundred and the percentages at most 36, so
// every product here stays far below a million: plain int32 arithmetic is
// safe. Divisions are exact by the searches, or checked where they are not.

namespace aptiquiz {

namespace {

std::string T(int32_t value) {
    return IntText(value);
}

// The first p in 3..36 that makes p percent of n whole.
std::optional<int32_t> FirstWholePercent(int32_t n) {
    for (int32_t p = 3; p <= 36; ++p) {
        if (n * p % 100 == 0) return p;
    }
    return std::nullopt;
}

struct WholePercent {
    int32_t n = 0;
    int32_t p = 0;
};

// N in [50, 500), logged, and its first whole percentage. When N is neither
// a multiple of 4 nor of 5 no percentage fits and the question is given up.
std::optional<WholePercent> DrawWholePercent(QuestionState& q, Random& random, DebugLog& log) {
    const int32_t n = random.Range(50, 500);
    log.Write(" Different is " + T(n));
    const std::optional<int32_t> p = FirstWholePercent(n);
    if (!p) {
        GiveUp(q);
        return std::nullopt;
    }
    return WholePercent{n, *p};
}

// The search of the applicants' question: N, N again, then N plus 1, 2, 3...
// added in turn, until N is a multiple of 10. Nothing after 37 tests.
std::optional<int32_t> SearchApplicants(int32_t n) {
    auto passes = [](int32_t value) { return value * 100 % 1000 == 0; };
    if (passes(n)) return n;
    for (int32_t s = 0; s <= 35; ++s) {
        n += s;
        if (passes(n)) return n;
    }
    return std::nullopt;
}

}  // namespace

void Percentage_multiple(QuestionState& q, Random& random, DebugLog& log) {
    BeginWordProblem(q);
    const std::optional<WholePercent> found = DrawWholePercent(q, random, log);
    if (!found) return;
    const int32_t n = found->n, p = found->p;
    const int32_t v = random.Range(1, 3);
    if (v == 1) {
        q.answer = n * p / 100;
        q.textquestion = "    What is " + T(p) + "% of " + T(n) + "?";
        q.solveText = "\n \n " + T(n) + " of " + T(p) + "%\n= " + T(n) + " of " + T(p) +
                      "x(1/100) \n= (" + T(n) + "x" + T(p) + "x1)/100 \n";
        q.solveText1 = " So answer is = " + T(q.answer);
        return;
    }
    const int32_t m = random.Range(30, 60);
    const int32_t income = n * m;
    q.answer = income * p / 100;
    q.textquestion = "A person got " + T(p) +
                     "% of his monthly salary as dearness allowance. If his monthly income is TK " +
                     T(income) + " . what is his dearness allowance?";
    q.solveText = "As " + T(p) + " dearness allowance, So \n\n100 TK dearness allowance is " +
                  T(p) + " Tk\n1 TK dearness allowance is =" + T(p) + "/100 Tk\n" + T(income) +
                  " TK dearness allowance is =(" + T(p) + "x" + T(income) + ")/100 Tk\n";
    q.solveText1 = "\nSo dearness allowance is = " + T(q.answer) + " Tk";
}

void Percentage_multiple_2(QuestionState& q, Random& random, DebugLog& log) {
    BeginWordProblem(q);
    const std::optional<WholePercent> found = DrawWholePercent(q, random, log);
    if (!found) return;
    const int32_t n = found->n, p = found->p;
    const int32_t part = n * p / 100;
    q.answer = n;
    const int32_t v = random.Range(1, 4);
    if (v == 1) {
        q.textquestion = "Find the number whose " + T(p) + "% is " + T(part) + "?";
    } else if (v == 2) {
        q.textquestion = T(part) + " is " + T(p) + "% of what number?";
    } else {
        q.textquestion = "Number " + T(part) + " is " + T(p) + "% of what number?";
    }
    q.solveText = "Let us consider,\n The number is=X \n\n X of " + T(p) + "% =" + T(part) +
                  "\nor, X of " + T(p) + "x(1/100) =" + T(part) + "\nor, (Xx" + T(p) +
                  "x1)/100=" + T(part) + "\nor, " + T(p) + "X=" + T(part) + "x100 \nor, X=(" +
                  T(part) + "x100)/" + T(p) + "\nThe value of X= " + T(q.answer) + "\n";
    q.solveText1 = "\n\n So answer is = " + T(q.answer);
}

void Percentage_multiple_3(QuestionState& q, Random& random, DebugLog& log) {
    BeginWordProblem(q);
    const std::optional<WholePercent> found = DrawWholePercent(q, random, log);
    if (!found) return;
    const int32_t n = found->n, p = found->p;
    const int32_t part = n * p / 100;
    q.answer = p;
    const int32_t v = random.Range(1, 3);
    if (v == 1) {
        q.textquestion = "How much percent is " + T(part) + " of " + T(n) + "?";
    } else {
        q.textquestion = "If the price of an iteam increases from TK " + T(part) + " to " + T(n) +
                         ". The old price is what % of the new price?";
    }
    q.solveText = "\n \n =" + T(part) + "/" + T(n) + "\n= " + T(part) + "/" + T(n) +
                  "x(100/100) [Multiple by 100] \n= (" + T(part) + "x100/" + T(n) +
                  ")x(1/100) \n= " + T(p) + "% \n";
    q.solveText1 = " So the percent is = " + T(q.answer);
}

void Percentage_ratio(QuestionState& q, Random& random, DebugLog& log) {
    BeginWordProblem(q);
    const int32_t second = 100;
    const int32_t n = random.Range(50, 500);
    log.Write(" number1 is " + T(n));
    bool found = false;
    // Every common divisor rewrites the question; the last one stands.
    for (int32_t i = 2; i <= 36; ++i) {
        if (n % i != 0 || second % i != 0) continue;
        found = true;
        const int32_t v = random.Range(1, 3);
        const std::string opening = "If 1st number is  " + T(n) +
                                    "% of 2nd number. Compared the ration of two number whats the "
                                    "ratio of ";
        if (v == 1) {
            q.textquestion = opening + "2nd number?";
            q.answer = second / i;
        } else {
            q.textquestion = opening + "1st number?";
            q.answer = n / i;
        }
        q.solveText = "\n If 1st number is " + T(n) + "%\nSo 2nd number is " + T(second) +
                      ". \n\n 1st number : 2nd number = " + T(n) + ":" + T(second) +
                      "\nThe ration of two number is = " + T(n / i) + ":" + T(second / i) + " \n";
        q.solveText1 = " So the answer is = " + T(q.answer);
    }
    // No divisor shared with 100: there is no ratio to reduce.
    if (!found) GiveUp(q);
}

namespace {

// The three closing variants of the applicants' question: each asks for the
// share of the difference F = total - N.
void WriteDifferenceVariant(QuestionState& q, int32_t v, int32_t total, int32_t n, int32_t f) {
    const std::string tot = T(total);
    if (v == 2) {
        q.textquestion = "If the price of a mobile phone decreases from TK " + tot + " to " + T(n) +
                         ". The new price is what % of decreases compared to the old price?";
        q.solveText = "According to the question,\n The Decreases price of mobile= " + tot + "-" +
                      T(n) + "\n =" + T(f) + "\n" + tot + " decreases price of mobile =" + T(f) +
                      "\n1 decreases price of mobile =" + T(f) + "/" + tot +
                      "\n100 decreases price of mobile =(" + T(f) + "x100)/" + tot +
                      "\n= " + T(q.answer) + "\n";
        q.solveText1 =
            "\n\n\n So the percent of the new price decreases compared to the old price is = " +
            T(q.answer);
        return;
    }
    if (v == 3) {
        q.textquestion = "If the buying price of an iteam is TK " + T(n) +
                         " and selling price is " + tot + ". What is the percentage of profit?";
    } else {
        q.textquestion = "A book is sold for TK " + T(n) + " at " + tot +
                         "% of the actual price . What is the percentage of actual price?";
    }
    q.solveText = "According to the question,\n Profit is = " + tot + "-" + T(n) + "\n =" + T(f) +
                  "\n" + tot + " sell to get profit =" + T(f) + "\n1 sell to get profit =" + T(f) +
                  "/" + tot + "\n100 sell to get profit =(" + T(f) + "x100)/" + tot +
                  "\n= " + T(q.answer) + "\n";
    q.solveText1 = "\n\n\n So the percentage of profit is = " + T(q.answer);
}

}  // namespace

void Percentage_fail(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t total = 1000;
    const std::optional<int32_t> found = SearchApplicants(random.Range(500, 990));
    // A start ending in 1, 3, 6 or 8 never reaches a multiple of 10.
    if (!found) {
        GiveUp(q);
        return;
    }
    const int32_t n = *found;
    const int32_t f = total - n;
    const int32_t v = random.Range(1, 5);
    if (v == 1) {
        // The search can run up to 1000 or past it: then no applicant (or a
        // negative number of them) failed to appear.
        if (f <= 0) {
            GiveUp(q);
            return;
        }
        q.answer = n * 100 / total;
        q.textquestion = "Out of " + T(total) + " applicant for a test, " + T(f) +
                         " failed to apears for the test. What percent of the total applicant did "
                         "apear to the test?";
        q.solveText = "According to the question,\n The passed number of applicant=" + T(total) +
                      "-" + T(f) + "\n =" + T(n) + "\nAmong " + T(total) +
                      " applicants, passed =" + T(n) + "\nAmong 1 applicants, passed =" + T(n) +
                      "/" + T(total) + "\nAmong 100 applicants, passed =(" + T(n) + "x100)/" +
                      T(total) + "\n= " + T(q.answer) + "\n";
        q.solveText1 =
            "\n\n\n So the percent of the total applicants did apears for the test is = " +
            T(q.answer);
        return;
    }
    q.answer = f * 100 / total;
    // Past 1000 the price rose instead of falling: the share would be negative.
    if (q.answer < 0) {
        GiveUp(q);
        return;
    }
    WriteDifferenceVariant(q, v, total, n, f);
}

namespace {

// Variant 3 of the salt question: E litres evaporated from Q litres.
void WriteEvaporatedSalt(QuestionState& q, Random& random, int32_t p, int32_t qty) {
    const int32_t e = random.Range(1, 5);
    const int32_t s = p * qty;
    const int32_t d = qty - e;
    // Nothing may be left to divide by (all Q litres evaporated), and the sea
    // water must come out whole.
    const std::optional<int32_t> water = ExactDiv(s * 100, d);
    if (!water) {
        GiveUp(q);
        return;
    }
    q.answer = *water;
    q.textquestion = "Sea water contains " + T(p) + "% salt. How much sea water, If " + T(e) +
                     " lit is to need evaporated from " + T(qty) + " lit salt?";
    q.solveText = "According to the question,\n" + T(qty) + " lit has salt = " + T(p) + "x" +
                  T(qty) + "=" + T(s) + "\n AS " + T(e) +
                  " lit is to need evaporated, So salt =" + T(qty) + "-" + T(e) + "=" + T(d) +
                  "\n" + T(d) + " lit salt have sea water = " + T(s) +
                  "\n1 lit salt have sea water =" + T(s) + "/" + T(d) +
                  " \n100 lit salt have sea water =(100x" + T(s) + ")/" + T(d) + " \n";
    q.solveText1 = "\n\n So " + T(qty) + " lit salt have sea water = " + T(q.answer);
}

}  // namespace

void Percentage_13(QuestionState& q, Random& random, DebugLog& log) {
    BeginWordProblem(q);
    const int32_t p = random.Range(2, 30);
    const int32_t m = random.Range(2, 10);
    const int32_t qty = p * m;
    log.Write(" percentage is " + T(p));
    const int32_t v = random.Range(1, 5);
    if (v == 3) {
        WriteEvaporatedSalt(q, random, p, qty);
        return;
    }
    q.answer = qty * 100 / p;
    const std::string perc = T(p), amount = T(qty), ans = T(q.answer);
    if (v == 1) {
        q.textquestion = "Sea water contains " + perc +
                         "% salt. How much sea water in kg is to be evaporated to produce " +
                         amount + " kg salt?";
        q.solveText =
            "\n" + perc + " kg salt have sea water =100 \n1 kg salt have sea water =100/" + perc +
            " \n" + amount + " kg salt have sea water =(100x" + amount + ")/" + perc + " \n";
        q.solveText1 = "\n So " + amount + " kg salt have sea water = " + ans;
    } else if (v == 2) {
        q.textquestion = perc +
                         "% of the population of a ward are male children. If the number of male "
                         "children  be " +
                         amount + ". What is the total population?";
        q.solveText = "\n" + perc +
                      " male children within =100 people\n1 male children within =100/" + perc +
                      " people \n" + amount + " male children within =(100x" + amount + ")/" +
                      perc + " people \n";
        q.solveText1 = "\n So " + amount + " male children within = " + ans + " people";
    } else {
        q.textquestion = amount + " apple are distribution among " + perc +
                         "% of the total people and nobody gets more than one apple. What is the "
                         "total number of peoples?";
        q.solveText = "\n" + perc +
                      " people get apple within people =100 \n1 people get apple within "
                      "people =100/" +
                      perc + " \n" + amount + " people get apple within people =(100x" + amount +
                      ")/" + perc + " \n";
        q.solveText1 = "\n So " + amount + " people get apple within people = " + ans;
    }
}

}  // namespace aptiquiz
