#include "generators/percentage_one.h"

#include <optional>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"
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
    if (log.Listening()) log.Write(" Different is " + T(n));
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
        Assign(q.textquestion, "    What is ", p, "% of ", n, "?");
        Assign(q.solveText, "\n \n ", n, " of ", p, "%\n= ", n, " of ", p, "x(1/100) \n= (", n, "x",
               p, "x1)/100 \n");
        Assign(q.solveText1, " So answer is = ", q.answer);
        return;
    }
    const int32_t m = random.Range(30, 60);
    const int32_t income = n * m;
    q.answer = income * p / 100;
    Assign(q.textquestion, "A person got ", p,
           "% of his monthly salary as dearness allowance. If his monthly income is TK ", income,
           " . what is his dearness allowance?");
    Assign(q.solveText, "As ", p, " dearness allowance, So \n\n100 TK dearness allowance is ", p,
           " Tk\n1 TK dearness allowance is =", p, "/100 Tk\n", income,
           " TK dearness allowance is =(", p, "x", income, ")/100 Tk\n");
    Assign(q.solveText1, "\nSo dearness allowance is = ", q.answer, " Tk");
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
        Assign(q.textquestion, "Find the number whose ", p, "% is ", part, "?");
    } else if (v == 2) {
        Assign(q.textquestion, part, " is ", p, "% of what number?");
    } else {
        Assign(q.textquestion, "Number ", part, " is ", p, "% of what number?");
    }
    Assign(q.solveText, "Let us consider,\n The number is=X \n\n X of ", p, "% =", part,
           "\nor, X of ", p, "x(1/100) =", part, "\nor, (Xx", p, "x1)/100=", part, "\nor, ", p,
           "X=", part, "x100 \nor, X=(", part, "x100)/", p, "\nThe value of X= ", q.answer, "\n");
    Assign(q.solveText1, "\n\n So answer is = ", q.answer);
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
        Assign(q.textquestion, "How much percent is ", part, " of ", n, "?");
    } else {
        Assign(q.textquestion, "If the price of an iteam increases from TK ", part, " to ", n,
               ". The old price is what % of the new price?");
    }
    Assign(q.solveText, "\n \n =", part, "/", n, "\n= ", part, "/", n,
           "x(100/100) [Multiple by 100] \n= (", part, "x100/", n, ")x(1/100) \n= ", p, "% \n");
    Assign(q.solveText1, " So the percent is = ", q.answer);
}

void Percentage_ratio(QuestionState& q, Random& random, DebugLog& log) {
    BeginWordProblem(q);
    const int32_t second = 100;
    const int32_t n = random.Range(50, 500);
    if (log.Listening()) log.Write(" number1 is " + T(n));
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
            Assign(q.textquestion, opening, "2nd number?");
            q.answer = second / i;
        } else {
            Assign(q.textquestion, opening, "1st number?");
            q.answer = n / i;
        }
        Assign(q.solveText, "\n If 1st number is ", n, "%\nSo 2nd number is ", second,
               ". \n\n 1st number : 2nd number = ", n, ":", second,
               "\nThe ration of two number is = ", n / i, ":", second / i, " \n");
        Assign(q.solveText1, " So the answer is = ", q.answer);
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
        Assign(q.textquestion, "If the price of a mobile phone decreases from TK ", tot, " to ", n,
               ". The new price is what % of decreases compared to the old price?");
        Assign(q.solveText, "According to the question,\n The Decreases price of mobile= ", tot,
               "-", n, "\n =", f, "\n", tot, " decreases price of mobile =", f,
               "\n1 decreases price of mobile =", f, "/", tot, "\n100 decreases price of mobile =(",
               f, "x100)/", tot, "\n= ", q.answer, "\n");
        Assign(q.solveText1,
               "\n\n\n So the percent of the new price decreases compared to the old price is = ",
               q.answer);
        return;
    }
    if (v == 3) {
        Assign(q.textquestion, "If the buying price of an iteam is TK ", n,
               " and selling price is ", tot, ". What is the percentage of profit?");
    } else {
        Assign(q.textquestion, "A book is sold for TK ", n, " at ", tot,
               "% of the actual price . What is the percentage of actual price?");
    }
    Assign(q.solveText, "According to the question,\n Profit is = ", tot, "-", n, "\n =", f, "\n",
           tot, " sell to get profit =", f, "\n1 sell to get profit =", f, "/", tot,
           "\n100 sell to get profit =(", f, "x100)/", tot, "\n= ", q.answer, "\n");
    Assign(q.solveText1, "\n\n\n So the percentage of profit is = ", q.answer);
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
        Assign(q.textquestion, "Out of ", total, " applicant for a test, ", f,
               " failed to apears for the test. What percent of the total applicant did "
               "apear to the test?");
        Assign(q.solveText, "According to the question,\n The passed number of applicant=", total,
               "-", f, "\n =", n, "\nAmong ", total, " applicants, passed =", n,
               "\nAmong 1 applicants, passed =", n, "/", total, "\nAmong 100 applicants, passed =(",
               n, "x100)/", total, "\n= ", q.answer, "\n");
        Assign(q.solveText1,
               "\n\n\n So the percent of the total applicants did apears for the test is = ",
               q.answer);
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
    Assign(q.textquestion, "Sea water contains ", p, "% salt. How much sea water, If ", e,
           " lit is to need evaporated from ", qty, " lit salt?");
    Assign(q.solveText, "According to the question,\n", qty, " lit has salt = ", p, "x", qty, "=",
           s, "\n AS ", e, " lit is to need evaporated, So salt =", qty, "-", e, "=", d, "\n", d,
           " lit salt have sea water = ", s, "\n1 lit salt have sea water =", s, "/", d,
           " \n100 lit salt have sea water =(100x", s, ")/", d, " \n");
    Assign(q.solveText1, "\n\n So ", qty, " lit salt have sea water = ", q.answer);
}

}  // namespace

void Percentage_13(QuestionState& q, Random& random, DebugLog& log) {
    BeginWordProblem(q);
    const int32_t p = random.Range(2, 30);
    const int32_t m = random.Range(2, 10);
    const int32_t qty = p * m;
    if (log.Listening()) log.Write(" percentage is " + T(p));
    const int32_t v = random.Range(1, 5);
    if (v == 3) {
        WriteEvaporatedSalt(q, random, p, qty);
        return;
    }
    q.answer = qty * 100 / p;
    const std::string perc = T(p), amount = T(qty), ans = T(q.answer);
    if (v == 1) {
        Assign(q.textquestion, "Sea water contains ", perc,
               "% salt. How much sea water in kg is to be evaporated to produce ", amount,
               " kg salt?");
        Assign(q.solveText, "\n", perc,
               " kg salt have sea water =100 \n1 kg salt have sea water =100/", perc, " \n", amount,
               " kg salt have sea water =(100x", amount, ")/", perc, " \n");
        Assign(q.solveText1, "\n So ", amount, " kg salt have sea water = ", ans);
    } else if (v == 2) {
        Assign(q.textquestion, perc,
               "% of the population of a ward are male children. If the number of male "
               "children  be ",
               amount, ". What is the total population?");
        Assign(q.solveText, "\n", perc,
               " male children within =100 people\n1 male children within =100/", perc,
               " people \n", amount, " male children within =(100x", amount, ")/", perc,
               " people \n");
        Assign(q.solveText1, "\n So ", amount, " male children within = ", ans, " people");
    } else {
        Assign(q.textquestion, amount, " apple are distribution among ", perc,
               "% of the total people and nobody gets more than one apple. What is the "
               "total number of peoples?");
        Assign(q.solveText, "\n", perc,
               " people get apple within people =100 \n1 people get apple within "
               "people =100/",
               perc, " \n", amount, " people get apple within people =(100x", amount, ")/", perc,
               " \n");
        Assign(q.solveText1, "\n So ", amount, " people get apple within people = ", ans);
    }
}

}  // namespace aptiquiz
