#include "generators/age_multiples.h"

#include <string>
#include <vector>

#include "platform/number_text.h"

// The son's ages stay below 40 and the multiples below 31, so every candidate
// age is below 1200 and plain int32 arithmetic is safe throughout. Every
// division is exact: a candidate is built as a multiple of its divisor.

namespace aptiquiz {

namespace {

std::string Txt(int32_t value) {
    return IntText(value);
}

// The largest multiple tried is `len`, which the search sets to this.
constexpr int32_t kLargestMultiple = 30;
// A father's age above this at the outer moment is never used.
constexpr int32_t kOldestFather = 149;

void StartAgeProblem(QuestionState& q) {
    q.number.clear();
    q.father_son = true;
}

std::vector<int32_t> Multiples(int32_t base, int32_t largest) {
    std::vector<int32_t> candidates;
    for (int32_t k = 2; k <= largest; ++k) candidates.push_back(k * base);
    return candidates;
}

// Calls match(fo, fi) for every pair of candidate father's ages, outer
// (multiples of outerBase) before inner (multiples of innerBase), with
// fo - fi == gap. The scan never stops early, so each match overwrites the
// question of the one before and the largest matching outer age stands.
template <typename Match>
void ForEachConsistentPair(int32_t largest, int32_t outerBase, int32_t innerBase, int32_t gap,
                           Match match) {
    const std::vector<int32_t> outer = Multiples(outerBase, largest);
    const std::vector<int32_t> inner = Multiples(innerBase, largest);
    for (int32_t fo : outer) {
        for (int32_t fi : inner) {
            if (fo > kOldestFather) continue;
            if (fo - fi == gap) match(fo, fi);
        }
    }
}

void LogStart(DebugLog& log, const std::string& sonLabel, int32_t sonAge, int32_t gap,
              int32_t sNowOrLater) {
    log.Write(sonLabel + Txt(sonAge));
    log.Write("Diffrent age is " + Txt(gap));
    log.Write("Son present age is " + Txt(sNowOrLater));
}

void LogMatch(DebugLog& log, int32_t m1, int32_t m2, const std::string& firstLabel,
              int32_t firstAge, int32_t gap, const std::string& secondLabel, int32_t secondAge) {
    log.Write("1st multiple  is " + Txt(m1));
    log.Write("2nd multiple  is " + Txt(m2));
    log.Write(firstLabel + Txt(firstAge));
    log.Write("Diffrent age is " + Txt(gap));
    log.Write(secondLabel + Txt(secondAge));
}

// The four variants ask, in order, for the two ages at the moment the
// solution's x belongs to and the two at the story's other moment.
struct Asked {
    int32_t answer;
    std::string tail;
};

void Ask(QuestionState& q, const std::string& opening, const Asked (&variants)[4], int32_t v) {
    const Asked& asked = variants[v - 1];
    q.answer = asked.answer;
    q.textquestion = opening + asked.tail;
}

// "(m2x-gap)=m1(x-gap)" and the rest of the solution, for x the son's age
// `sonAge` and the father's `fatherAge` at the moment where m2 holds.
std::string Solution(const std::string& opening, const std::string& sign, int32_t m1, int32_t m2,
                     int32_t gap, int32_t c1, int32_t c2, const std::string& sonLine,
                     int32_t sonAge, const std::string& fatherLine, int32_t fatherAge) {
    return opening + Txt(m2) + "x\n\nThen, (" + Txt(m2) + "x" + sign + Txt(gap) + ")=" + Txt(m1) +
           "(x" + sign + Txt(gap) + ")\n   or," + Txt(c1) + "x=" + Txt(c2) +
           "\nThe value of x= " + Txt(sonAge) + sonLine + Txt(sonAge) + fatherLine + Txt(m2) + "x" +
           Txt(sonAge) + "=" + Txt(fatherAge) + "\n";
}

const char kPresentFather[] = " times more than his son. What is present age of father?";
const char kPresentSon[] = " times more than his son. What is present age of son?";

std::string AnswerLine(int32_t answer) {
    return "\n\n\n\n So answer is = " + Txt(answer);
}

}  // namespace

void FatherSonMultiplesAgoAndNow(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(3, 16);
    const int32_t sPast = random.Range(2, 10);
    const int32_t sNow = D + sPast;
    q.len = kLargestMultiple;
    LogStart(log, "Son past age is ", sPast, D, sNow);
    ForEachConsistentPair(q.len, sNow, sPast, D, [&](int32_t fNow, int32_t fPast) {
        const int32_t m1 = fPast / sPast;
        const int32_t m2 = fNow / sNow;
        LogMatch(log, m1, m2, "father past age is ", fPast, D, "father present age is ", fNow);
        const int32_t v = random.Range(1, 5);
        const std::string ago =
            " times more than his son. " + Txt(D) + " years ago, what was aged of ";
        Ask(q,
            "    " + Txt(D) + " years ago, Father was " + Txt(m1) +
                " times aged than son. Now Father is aged " + Txt(m2),
            {{fNow, kPresentFather},
             {sNow, kPresentSon},
             {fPast, ago + "father?"},
             {sPast, ago + "son?"}},
            v);
        q.solveText =
            Solution("Let us consider,\n the age of son is=x,\nwhereas father age is=", "-", m1, m2,
                     D, m1 - m2, m1 * D - D, "\nThe present age of son is= ", sNow,
                     "\nThe present age of father is= ", fNow);
        q.solveText1 = AnswerLine(q.answer);
    });
}

void FatherSonMultiplesNowAndAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(3, 16);
    const int32_t sNow = random.Range(2, 10);
    const int32_t sLater = D + sNow;
    q.len = kLargestMultiple;
    LogStart(log, "Son future age is ", sLater, D, sNow);
    // The father's later age is the inner candidate: fLater - fNow == D.
    ForEachConsistentPair(q.len, sNow, sLater, -D, [&](int32_t fNow, int32_t fLater) {
        const int32_t m1 = fLater / sLater;
        const int32_t m2 = fNow / sNow;
        LogMatch(log, m1, m2, "father future age is ", fLater, D, "father present age is ", fNow);
        const int32_t v = random.Range(1, 5);
        const std::string after =
            " times more than his son. After " + Txt(D) + " years, what will be aged of ";
        Ask(q,
            "    Father is aged " + Txt(m2) + " times more than his son. After " + Txt(D) +
                " years, Father will be aged " + Txt(m1),
            {{fNow, kPresentFather},
             {sNow, kPresentSon},
             {fLater, after + "father?"},
             {sLater, after + "son?"}},
            v);
        q.solveText =
            Solution("Let us consider,\n the age of son is=x,\nwhereas father age is=", "+", m1, m2,
                     D, m2 - m1, m1 * D - D, "\nThe present age of son is= ", sNow,
                     "\nThe present age of father is= ", fNow);
        q.solveText1 = AnswerLine(q.answer);
    });
}

void FatherSonMultiplesAgoAndAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t A = random.Range(3, 16);
    const int32_t B = random.Range(3, 16);
    const int32_t sPast = random.Range(2, 10);
    const int32_t T = B + A;
    const int32_t sLater = T + sPast;
    q.len = kLargestMultiple;
    LogStart(log, "Son past age is ", sPast, A, sLater);
    ForEachConsistentPair(q.len, sLater, sPast, T, [&](int32_t fLater, int32_t fPast) {
        const int32_t m1 = fPast / sPast;
        const int32_t m2 = fLater / sLater;
        LogMatch(log, m1, m2, "father past age is ", fPast, A, "father future age is ", fLater);
        const int32_t v = random.Range(1, 5);
        const std::string opening =
            "    " + Txt(A) + " years ago, Father was " + Txt(m1) + " times aged than son. After " +
            Txt(B) + (v == 1 || v == 3 ? " years, Father will aged " : " years, Father is aged ") +
            Txt(m2);
        Ask(q, opening,
            {{fLater - B, kPresentFather},
             {sLater - B, kPresentSon},
             {fLater, " times more than his son. After " + Txt(B) +
                          " years, what will be the age of father?"},
             {sLater,
              " times more than his son. After " + Txt(B) + " what will be the age of son?"}},
            v);
        q.solveText = Solution(
            "Let us consider, after " + Txt(B) +
                " years,\n the age of son will be=x,\nwhereas father age will be=",
            "-", m1, m2, T, m1 - m2, m1 * T - T, "\nThe present age of son will be= ", sLater,
            "\nThe present age of father will be= ", fLater);
        q.solveText1 = AnswerLine(q.answer);
    });
}

}  // namespace aptiquiz
