#include "generators/age_multiples.h"

#include <optional>
#include <string_view>
#include <utility>

#include "generators/divisibility.h"
#include "generators/text_pieces.h"

// The son's ages stay below 40 and the multiples below 31, so every candidate
// age is below 1200 and plain int32 arithmetic is safe throughout. Every
// division is exact: a candidate is built as a multiple of its divisor.

namespace aptiquiz {

namespace {

// The largest multiple tried is `len`, which the search sets to this.
constexpr int32_t kLargestMultiple = 30;
// A father's age above this at the outer moment is never used.
constexpr int32_t kOldestFather = 149;

void StartAgeProblem(QuestionState& q) {
    q.number.clear();
    q.father_son = true;
}

// The candidates are the multiples 2..largest of each base, and every pair of
// an outer and an inner candidate is tried in order, outer first. For a given
// outer age fo the only inner age that can match is fo - gap, so one pass over
// the outer multiples finds every match, in the order of the full scan.
// Calls match(fo, fi) for each; the last call is the question that stands.
template <typename Match>
void ForEachConsistentPair(int32_t largest, int32_t outerBase, int32_t innerBase, int32_t gap,
                           Match match) {
    for (int32_t k = 2; k <= largest; ++k) {
        const int32_t fo = k * outerBase;
        if (fo > kOldestFather) break;
        const int32_t fi = fo - gap;
        if (!Divides(innerBase, fi)) continue;
        const int32_t multiple = fi / innerBase;
        if (multiple >= 2 && multiple <= largest) match(fo, fi);
    }
}

void LogStart(LineWriter& lines, std::string_view sonLabel, int32_t sonAge, int32_t gap,
              int32_t sNowOrLater) {
    lines.Write(sonLabel, sonAge);
    lines.Write("Diffrent age is ", gap);
    lines.Write("Son present age is ", sNowOrLater);
}

void LogMatch(LineWriter& lines, int32_t m1, int32_t m2, std::string_view firstLabel,
              int32_t firstAge, int32_t gap, std::string_view secondLabel, int32_t secondAge) {
    lines.Write("1st multiple  is ", m1);
    lines.Write("2nd multiple  is ", m2);
    lines.Write(firstLabel, firstAge);
    lines.Write("Diffrent age is ", gap);
    lines.Write(secondLabel, secondAge);
}

// The match that stands: the two multiples, the two father's ages and the
// variant drawn for it.
struct Standing {
    int32_t fo, fi;
    int32_t m1, m2;
    int32_t v;
};

// Runs the search, logging and drawing a variant per match as it goes, and
// returns the last match. `multiples(fo, fi)` gives {m1, m2}; `logMatch`
// writes the match's lines.
template <typename Multiples, typename LogOne>
std::optional<Standing> Search(QuestionState& q, Random& random, int32_t outerBase,
                               int32_t innerBase, int32_t gap, Multiples multiples,
                               LogOne logMatch) {
    std::optional<Standing> last;
    ForEachConsistentPair(q.len, outerBase, innerBase, gap, [&](int32_t fo, int32_t fi) {
        const auto [m1, m2] = multiples(fo, fi);
        logMatch(m1, m2, fo, fi);
        const int32_t v = random.Range(1, 5);
        last = Standing{fo, fi, m1, m2, v};
    });
    return last;
}

constexpr std::string_view kPresentFather =
    " times more than his son. What is present age of father?";
constexpr std::string_view kPresentSon = " times more than his son. What is present age of son?";

// Appends "(m2x-gap)=m1(x-gap)" and the rest of the solution to its opening,
// for x the son's age `sonAge` and the father's `fatherAge` at the moment
// where m2 holds.
void WriteSolution(QuestionState& q, std::string_view sign, int32_t m1, int32_t m2, int32_t gap,
                   int32_t c1, int32_t c2, std::string_view sonLine, int32_t sonAge,
                   std::string_view fatherLine, int32_t fatherAge) {
    Append(q.solveText, m2, "x\n\nThen, (", m2, "x", sign, gap, ")=", m1, "(x", sign, gap,
           ")\n   or,", c1, "x=", c2, "\nThe value of x= ", sonAge, sonLine, sonAge, fatherLine, m2,
           "x", sonAge, "=", fatherAge, "\n");
    Assign(q.solveText1, "\n\n\n\n So answer is = ", q.answer);
}

}  // namespace

void FatherSonMultiplesAgoAndNow(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(3, 16);
    const int32_t sPast = random.Range(2, 10);
    const int32_t sNow = D + sPast;
    q.len = kLargestMultiple;
    LineWriter lines(log);
    LogStart(lines, "Son past age is ", sPast, D, sNow);
    const std::optional<Standing> s = Search(
        q, random, sNow, sPast, D,
        [&](int32_t fNow, int32_t fPast) {
            return std::pair{fPast / sPast, fNow / sNow};
        },
        [&](int32_t m1, int32_t m2, int32_t fNow, int32_t fPast) {
            LogMatch(lines, m1, m2, "father past age is ", fPast, D, "father present age is ",
                     fNow);
        });
    if (!s) return;
    const int32_t fNow = s->fo, fPast = s->fi;
    q.textquestion.reserve(192);
    Assign(q.textquestion, "    ", D, " years ago, Father was ", s->m1,
           " times aged than son. Now Father is aged ", s->m2);
    switch (s->v) {
        case 1:
            q.answer = fNow;
            Append(q.textquestion, kPresentFather);
            break;
        case 2:
            q.answer = sNow;
            Append(q.textquestion, kPresentSon);
            break;
        default:
            q.answer = s->v == 3 ? fPast : sPast;
            Append(q.textquestion, " times more than his son. ", D, " years ago, what was aged of ",
                   s->v == 3 ? "father?" : "son?");
            break;
    }
    q.solveText.reserve(256);
    Assign(q.solveText, "Let us consider,\n the age of son is=x,\nwhereas father age is=");
    WriteSolution(q, "-", s->m1, s->m2, D, s->m1 - s->m2, s->m1 * D - D,
                  "\nThe present age of son is= ", sNow, "\nThe present age of father is= ", fNow);
}

void FatherSonMultiplesNowAndAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(3, 16);
    const int32_t sNow = random.Range(2, 10);
    const int32_t sLater = D + sNow;
    q.len = kLargestMultiple;
    LineWriter lines(log);
    LogStart(lines, "Son future age is ", sLater, D, sNow);
    // The father's later age is the inner candidate: fLater - fNow == D.
    const std::optional<Standing> s = Search(
        q, random, sNow, sLater, -D,
        [&](int32_t fNow, int32_t fLater) {
            return std::pair{fLater / sLater, fNow / sNow};
        },
        [&](int32_t m1, int32_t m2, int32_t fNow, int32_t fLater) {
            LogMatch(lines, m1, m2, "father future age is ", fLater, D, "father present age is ",
                     fNow);
        });
    if (!s) return;
    const int32_t fNow = s->fo, fLater = s->fi;
    q.textquestion.reserve(192);
    Assign(q.textquestion, "    Father is aged ", s->m2, " times more than his son. After ", D,
           " years, Father will be aged ", s->m1);
    switch (s->v) {
        case 1:
            q.answer = fNow;
            Append(q.textquestion, kPresentFather);
            break;
        case 2:
            q.answer = sNow;
            Append(q.textquestion, kPresentSon);
            break;
        default:
            q.answer = s->v == 3 ? fLater : sLater;
            Append(q.textquestion, " times more than his son. After ", D,
                   " years, what will be aged of ", s->v == 3 ? "father?" : "son?");
            break;
    }
    q.solveText.reserve(256);
    Assign(q.solveText, "Let us consider,\n the age of son is=x,\nwhereas father age is=");
    WriteSolution(q, "+", s->m1, s->m2, D, s->m2 - s->m1, s->m1 * D - D,
                  "\nThe present age of son is= ", sNow, "\nThe present age of father is= ", fNow);
}

void FatherSonMultiplesAgoAndAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t A = random.Range(3, 16);
    const int32_t B = random.Range(3, 16);
    const int32_t sPast = random.Range(2, 10);
    const int32_t T = B + A;
    const int32_t sLater = T + sPast;
    q.len = kLargestMultiple;
    LineWriter lines(log);
    LogStart(lines, "Son past age is ", sPast, A, sLater);
    const std::optional<Standing> s = Search(
        q, random, sLater, sPast, T,
        [&](int32_t fLater, int32_t fPast) {
            return std::pair{fPast / sPast, fLater / sLater};
        },
        [&](int32_t m1, int32_t m2, int32_t fLater, int32_t fPast) {
            LogMatch(lines, m1, m2, "father past age is ", fPast, A, "father future age is ",
                     fLater);
        });
    if (!s) return;
    const int32_t fLater = s->fo;
    q.textquestion.reserve(192);
    Assign(q.textquestion, "    ", A, " years ago, Father was ", s->m1,
           " times aged than son. After ", B,
           s->v == 1 || s->v == 3 ? " years, Father will aged " : " years, Father is aged ", s->m2);
    switch (s->v) {
        case 1:
            q.answer = fLater - B;
            Append(q.textquestion, kPresentFather);
            break;
        case 2:
            q.answer = sLater - B;
            Append(q.textquestion, kPresentSon);
            break;
        case 3:
            q.answer = fLater;
            Append(q.textquestion, " times more than his son. After ", B,
                   " years, what will be the age of father?");
            break;
        default:
            q.answer = sLater;
            Append(q.textquestion, " times more than his son. After ", B,
                   " what will be the age of son?");
            break;
    }
    q.solveText.reserve(256);
    Assign(q.solveText, "Let us consider, after ", B,
           " years,\n the age of son will be=x,\nwhereas father age will be=");
    WriteSolution(q, "-", s->m1, s->m2, T, s->m1 - s->m2, s->m1 * T - T,
                  "\nThe present age of son will be= ", sLater,
                  "\nThe present age of father will be= ", fLater);
}

}  // namespace aptiquiz
