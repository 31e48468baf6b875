#include "generators/age_ratios.h"

#include <optional>
#include <string>

#include "generators/shared_draws.h"
#include "platform/number_text.h"

// Every age here is below 300 (gaps under 13 years, ratio parts under 15,
// factors under 20), so plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

std::string Txt(int32_t value) {
    return IntText(value);
}

// The largest common divisor the search tries.
constexpr int32_t kSearchBound = 60;

void StartAgeProblem(QuestionState& q) {
    q.number.clear();
    q.father_son = true;
}

// Y's and X's ratio parts at the first moment; X's is always the larger.
struct RatioParts {
    int32_t r1;
    int32_t r2;
};

RatioParts DrawRatioParts(Random& random) {
    const int32_t r1 = random.Range(1, 10);
    const int32_t step = random.Range(1, 6);
    return {r1, r1 + step};
}

void OpenSearch(QuestionState& q, DebugLog& log, int32_t k) {
    q.len = kSearchBound;
    log.Write(" value is " + Txt(k));
}

void LogSecondMoment(DebugLog& log, int32_t E1, int32_t E2) {
    log.Write(" Equation 1 is " + Txt(E1));
    log.Write(" Equation 2 is " + Txt(E2));
}

// Calls match(i, E1 / i, E2 / i) for every common divisor i of E1 and E2
// from 2 to `bound`. Each match rewrites the whole question, so the one for
// the largest divisor stands; with no divisor the question stays unasked.
template <typename Match>
void ForEachCommonDivisor(int32_t bound, int32_t E1, int32_t E2, Match match) {
    for (int32_t i = 2; i <= bound; ++i) {
        if (E1 % i != 0 || E2 % i != 0) continue;
        match(i, E1 / i, E2 / i);
    }
}

void LogMatch(DebugLog& log, int32_t g, int32_t h, int32_t i, int32_t A, std::optional<int32_t> B,
              RatioParts r) {
    log.Write(" ratio 3 is " + Txt(g));
    log.Write(" ratio 4 is " + Txt(h));
    log.Write(" i is " + Txt(i));
    log.Write(" Different is " + Txt(A));
    if (B) log.Write(" Different 1 is " + Txt(*B));
    log.Write(" ratio1 is " + Txt(r.r1));
    log.Write("ratio2 is " + Txt(r.r2));
}

// Draws what is asked (X's present age, Y's, or their sum) and sets the
// answer and the question for it.
void AskPresentAge(QuestionState& q, Random& random, const std::string& story, int32_t Xp,
                   int32_t Yp) {
    const int32_t o = random.Range(1, 4);
    if (o == 1) {
        q.answer = Xp;
        q.textquestion = story + ". What is present age of X?";
    } else if (o == 2) {
        q.answer = Yp;
        q.textquestion = story + ". What is present age of Y?";
    } else {
        q.answer = Xp + Yp;
        q.textquestion = story + ". What is the sum of their present age?";
    }
}

struct Solution {
    std::string opening;  // up to X's ratio part at the first moment
    std::string sign;     // "+" from a past first moment, "-" from a future one
    int32_t shift;        // years from the first moment to the second
    int32_t A;
    RatioParts r;
    int32_t g, h;
    int32_t c1, c2;
    int32_t Yp, Xp;
};

// The equation x * c1 = c2 always has the whole solution k: c1 is the gap
// times (r2 - r1) / i, which is never 0, and c2 is the same times k.
void WriteSolution(QuestionState& q, const Solution& s) {
    const int32_t c3 = s.c2 / s.c1;
    const std::string xSide = "(" + Txt(s.r.r2) + "x" + s.sign + Txt(s.shift) + ")";
    const std::string ySide = "(" + Txt(s.r.r1) + "x" + s.sign + Txt(s.shift) + ")";
    q.solveText = s.opening + "x\nThen, " + xSide + "/" + ySide + "=" + Txt(s.h) + "/" + Txt(s.g) +
                  "\nor, " + Txt(s.g) + xSide + "=" + Txt(s.h) + ySide + "\n or," + Txt(s.c1) +
                  "x=" + Txt(s.c2) + "\nThe value of x= " + Txt(c3) +
                  "\nThe present age of Y is= (" + Txt(s.r.r1) + "x" + Txt(c3) + s.sign + Txt(s.A) +
                  ")=" + Txt(s.Yp) + "\nThe present age of X is= (" + Txt(s.r.r2) + "x" + Txt(c3) +
                  s.sign + Txt(s.A) + ")=" + Txt(s.Xp) + "\n";
    q.solveText1 = "\n\n\n\n So answer is = " + Txt(q.answer);
}

std::string PastOpening(int32_t A, RatioParts r) {
    return "Let us consider, " + Txt(A) + " years ago,\n the age of Y was=" + Txt(r.r1) +
           "x\nwhereas X age was=" + Txt(r.r2);
}

std::string PastRatio(int32_t A, RatioParts r) {
    return Txt(A) + " years ago the ratio between X and Y was " + Txt(r.r2) + ":" + Txt(r.r1);
}

std::string NowRatio(int32_t g, int32_t h) {
    return "Now the ration of their age is " + Txt(h) + ":" + Txt(g);
}

}  // namespace

void RatiosAgoAndAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t A = random.Range(2, 13);
    const int32_t B = random.Range(2, 13);
    const RatioParts r = DrawRatioParts(random);
    const int32_t k = random.Range(2, 20);
    OpenSearch(q, log, k);
    const int32_t T = A + B;
    const int32_t E1 = T + r.r1 * k, E2 = T + r.r2 * k;
    LogSecondMoment(log, E1, E2);
    const int32_t Yp = A + r.r1 * k, Xp = A + r.r2 * k;
    ForEachCommonDivisor(q.len, E1, E2, [&](int32_t i, int32_t g, int32_t h) {
        LogMatch(log, g, h, i, A, B, r);
        AskPresentAge(q, random,
                      "    " + PastRatio(A, r) + ". " + Txt(B) +
                          " years hence the ration of their age will be " + Txt(h) + ":" + Txt(g),
                      Xp, Yp);
        WriteSolution(
            q, {PastOpening(A, r), "+", T, A, r, g, h, g * r.r2 - h * r.r1, (h - g) * T, Yp, Xp});
    });
}

void RatiosAgoAndNow(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t A = random.Range(2, 13);
    const RatioParts r = DrawRatioParts(random);
    const int32_t k = random.Range(2, 20);
    OpenSearch(q, log, k);
    const int32_t E1 = r.r1 * k + A, E2 = r.r2 * k + A;
    LogSecondMoment(log, E1, E2);
    ForEachCommonDivisor(q.len, E1, E2, [&](int32_t i, int32_t g, int32_t h) {
        LogMatch(log, g, h, i, A, std::nullopt, r);
        AskPresentAge(q, random, "    " + NowRatio(g, h) + ". " + PastRatio(A, r), E2, E1);
        WriteSolution(
            q, {PastOpening(A, r), "+", A, A, r, g, h, g * r.r2 - h * r.r1, (h - g) * A, E1, E2});
    });
}

void RatiosAheadAndNow(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t A = random.Range(2, 13);
    const RatioParts r = DrawRatioParts(random);
    const int32_t k = random.Range(2, 20);
    OpenSearch(q, log, k);
    const int32_t E1 = r.r1 * k - A, E2 = r.r2 * k - A;
    // Y would be unborn or just born now (X is always older): no ratio of
    // present ages can be stated.
    if (E1 <= 0) return GiveUp(q);
    LogSecondMoment(log, E1, E2);
    const std::string opening = "Let us consider, After " + Txt(A) +
                                " years,\n the age of Y will be=" + Txt(r.r1) +
                                "x\nwhereas X age will be=" + Txt(r.r2);
    ForEachCommonDivisor(q.len, E1, E2, [&](int32_t i, int32_t g, int32_t h) {
        LogMatch(log, g, h, i, A, std::nullopt, r);
        AskPresentAge(q, random,
                      "    After " + Txt(A) + " years the ratio between X and Y will be " +
                          Txt(r.r2) + ":" + Txt(r.r1) + ". " + NowRatio(g, h),
                      E2, E1);
        WriteSolution(q, {opening, "-", A, A, r, g, h, r.r1 * h - r.r2 * g, (h - g) * A, E1, E2});
    });
}

}  // namespace aptiquiz
