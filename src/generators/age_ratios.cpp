#include "generators/age_ratios.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

#include "generators/divisibility.h"
#include "generators/shared_draws.h"
#include "generators/text_pieces.h"

// Every age here is below 300 (gaps under 13 years, ratio parts under 15,
// factors under 20), so plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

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

void OpenSearch(QuestionState& q, LineWriter& lines, int32_t k) {
    q.len = kSearchBound;
    lines.Write(" value is ", k);
}

void LogSecondMoment(LineWriter& lines, int32_t E1, int32_t E2) {
    lines.Write(" Equation 1 is ", E1);
    lines.Write(" Equation 2 is ", E2);
}

// The second ratio h:g that stands, and the variant o drawn for it (1 asks
// for X's present age, 2 for Y's, 3 for their sum).
struct StandingRatio {
    int32_t g, h;
    int32_t o;
};

// Tries every common divisor i of E1 and E2 (both above 0) from 2 to
// `q.len`; each logs its lines and draws a variant, and the one for the
// largest divisor stands. With no divisor the question stays unasked. The
// common divisors are those of the two's greatest one, and none is larger.
std::optional<StandingRatio> SearchRatios(QuestionState& q, Random& random, LineWriter& lines,
                                          int32_t E1, int32_t E2, int32_t A,
                                          std::optional<int32_t> B, RatioParts r) {
    std::optional<StandingRatio> standing;
    const int32_t common = std::gcd(E1, E2);
    const int32_t last = std::min(q.len, common);
    for (int32_t i = 2; i <= last; ++i) {
        if (!Divides(i, common)) continue;
        const int32_t g = E1 / i, h = E2 / i;
        lines.Write(" ratio 3 is ", g);
        lines.Write(" ratio 4 is ", h);
        lines.Write(" i is ", i);
        lines.Write(" Different is ", A);
        if (B) lines.Write(" Different 1 is ", *B);
        lines.Write(" ratio1 is ", r.r1);
        lines.Write("ratio2 is ", r.r2);
        const int32_t o = random.Range(1, 4);
        standing = StandingRatio{g, h, o};
    }
    return standing;
}

// Sets the answer and the question's tail for the variant; the question's
// story is already in place.
void AskPresentAge(QuestionState& q, int32_t o, int32_t Xp, int32_t Yp) {
    if (o == 1) {
        q.answer = Xp;
        Append(q.textquestion, ". What is present age of X?");
    } else if (o == 2) {
        q.answer = Yp;
        Append(q.textquestion, ". What is present age of Y?");
    } else {
        q.answer = Xp + Yp;
        Append(q.textquestion, ". What is the sum of their present age?");
    }
}

struct Solution {
    std::string_view sign;  // "+" from a past first moment, "-" from a future one
    int32_t shift;          // years from the first moment to the second
    int32_t A;
    RatioParts r;
    int32_t g, h;
    int32_t c1, c2;
    int32_t Yp, Xp;
};

// Appends the solution to its opening (up to X's ratio part at the first
// moment). The equation x * c1 = c2 always has the whole solution k: c1 is
// the gap times (r2 - r1) / i, which is never 0, and c2 is the same times k.
void AppendSolution(QuestionState& q, const Solution& s) {
    const int32_t c3 = s.c2 / s.c1;
    // X's side (r2 x <sign> shift) over Y's side (r1 x <sign> shift) is h / g.
    Append(q.solveText, "x\nThen, (", s.r.r2, "x", s.sign, s.shift, ")/(", s.r.r1, "x", s.sign,
           s.shift, ")=", s.h, "/", s.g, "\nor, ", s.g, "(", s.r.r2, "x", s.sign, s.shift,
           ")=", s.h, "(", s.r.r1, "x", s.sign, s.shift, ")\n or,", s.c1, "x=", s.c2,
           "\nThe value of x= ", c3, "\nThe present age of Y is= (", s.r.r1, "x", c3, s.sign, s.A,
           ")=", s.Yp, "\nThe present age of X is= (", s.r.r2, "x", c3, s.sign, s.A, ")=", s.Xp,
           "\n");
    Assign(q.solveText1, "\n\n\n\n So answer is = ", q.answer);
}

void ReserveTexts(QuestionState& q) {
    q.textquestion.reserve(192);
    q.solveText.reserve(384);
}

void AssignPastOpening(QuestionState& q, int32_t A, RatioParts r) {
    Assign(q.solveText, "Let us consider, ", A, " years ago,\n the age of Y was=", r.r1,
           "x\nwhereas X age was=", r.r2);
}

void AppendPastRatio(std::string& out, int32_t A, RatioParts r) {
    Append(out, A, " years ago the ratio between X and Y was ", r.r2, ":", r.r1);
}

void AppendNowRatio(std::string& out, int32_t g, int32_t h) {
    Append(out, "Now the ration of their age is ", h, ":", g);
}

}  // namespace

void RatiosAgoAndAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t A = random.Range(2, 13);
    const int32_t B = random.Range(2, 13);
    const RatioParts r = DrawRatioParts(random);
    const int32_t k = random.Range(2, 20);
    LineWriter lines(log);
    OpenSearch(q, lines, k);
    const int32_t T = A + B;
    const int32_t E1 = T + r.r1 * k, E2 = T + r.r2 * k;
    LogSecondMoment(lines, E1, E2);
    const int32_t Yp = A + r.r1 * k, Xp = A + r.r2 * k;
    const std::optional<StandingRatio> s = SearchRatios(q, random, lines, E1, E2, A, B, r);
    if (!s) return;
    ReserveTexts(q);
    Assign(q.textquestion, "    ");
    AppendPastRatio(q.textquestion, A, r);
    Append(q.textquestion, ". ", B, " years hence the ration of their age will be ", s->h, ":",
           s->g);
    AskPresentAge(q, s->o, Xp, Yp);
    AssignPastOpening(q, A, r);
    AppendSolution(
        q, {"+", T, A, r, s->g, s->h, s->g * r.r2 - s->h * r.r1, (s->h - s->g) * T, Yp, Xp});
}

void RatiosAgoAndNow(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t A = random.Range(2, 13);
    const RatioParts r = DrawRatioParts(random);
    const int32_t k = random.Range(2, 20);
    LineWriter lines(log);
    OpenSearch(q, lines, k);
    const int32_t E1 = r.r1 * k + A, E2 = r.r2 * k + A;
    LogSecondMoment(lines, E1, E2);
    const std::optional<StandingRatio> s =
        SearchRatios(q, random, lines, E1, E2, A, std::nullopt, r);
    if (!s) return;
    ReserveTexts(q);
    Assign(q.textquestion, "    ");
    AppendNowRatio(q.textquestion, s->g, s->h);
    Append(q.textquestion, ". ");
    AppendPastRatio(q.textquestion, A, r);
    AskPresentAge(q, s->o, E2, E1);
    AssignPastOpening(q, A, r);
    AppendSolution(
        q, {"+", A, A, r, s->g, s->h, s->g * r.r2 - s->h * r.r1, (s->h - s->g) * A, E1, E2});
}

void RatiosAheadAndNow(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t A = random.Range(2, 13);
    const RatioParts r = DrawRatioParts(random);
    const int32_t k = random.Range(2, 20);
    LineWriter lines(log);
    OpenSearch(q, lines, k);
    const int32_t E1 = r.r1 * k - A, E2 = r.r2 * k - A;
    // Y would be unborn or just born now (X is always older): no ratio of
    // present ages can be stated.
    if (E1 <= 0) return GiveUp(q);
    LogSecondMoment(lines, E1, E2);
    const std::optional<StandingRatio> s =
        SearchRatios(q, random, lines, E1, E2, A, std::nullopt, r);
    if (!s) return;
    ReserveTexts(q);
    Assign(q.textquestion, "    After ", A, " years the ratio between X and Y will be ", r.r2, ":",
           r.r1, ". ");
    AppendNowRatio(q.textquestion, s->g, s->h);
    AskPresentAge(q, s->o, E2, E1);
    Assign(q.solveText, "Let us consider, After ", A, " years,\n the age of Y will be=", r.r1,
           "x\nwhereas X age will be=", r.r2);
    AppendSolution(
        q, {"-", A, A, r, s->g, s->h, r.r1 * s->h - r.r2 * s->g, (s->h - s->g) * A, E1, E2});
}

}  // namespace aptiquiz
