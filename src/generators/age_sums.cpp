#include "generators/age_sums.h"

#include <optional>
#include <string>

#include "generators/shared_draws.h"
#include "platform/number_text.h"

// Gaps stay below 16 and totals below 210, so every age and multiple is
// below 250 in size and plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

std::string Txt(int32_t value) {
    return IntText(value);
}

// The largest younger age tried is `len`, which the search sets to this.
constexpr int32_t kOldestYounger = 30;

void StartAgeProblem(QuestionState& q) {
    q.number.clear();
    q.father_son = true;
}

// Gives the question up: no answer, and no text left over from an earlier
// match. Returns false so that the search stops here.
bool GiveUpStory(QuestionState& q) {
    GiveUp(q);
    q.textquestion.clear();
    q.solveText.clear();
    q.solveText1.clear();
    return false;
}

// An age story can be true only when the youngest person is at least 1 at
// the earliest moment the question names (everyone is older at the later
// moments) and the elder is older than the younger. Two ages keep the same
// gap at every moment, so older once is older at every moment.
bool AgesCanBeTrue(int32_t youngestAtEarliest, int32_t elderLead) {
    return youngestAtEarliest >= 1 && elderLead >= 1;
}

// The sum's multiple: d = (total - i) / i, accepted when it gives back the
// total exactly (i divides it).
std::optional<int32_t> SumMultiple(int32_t total, int32_t i) {
    const int32_t d = (total - i) / i;
    if (i * d + i != total) return std::nullopt;
    return d;
}

// The difference's multiple: W = (F + i) / i, accepted when W * i - i gives
// back F (i divides it).
std::optional<int32_t> DifferenceMultiple(int32_t F, int32_t i) {
    const int32_t W = (F + i) / i;
    if (W * i - i != F) return std::nullopt;
    return W;
}

// Calls match(i, multiple, standing) for every younger age i from 2 to `len`
// whose multiple reproduces the total, in increasing order. Each match
// rewrites the whole question, so the last one (`standing`) is the question
// that is asked; a match returns false to stop the search.
template <typename Multiple, typename Match>
void ForEachYoungerAge(int32_t len, int32_t total, Multiple multiple, Match match) {
    int32_t last = 0;
    for (int32_t i = 2; i <= len; ++i) {
        if (multiple(total, i)) last = i;
    }
    for (int32_t i = 2; i <= len; ++i) {
        const std::optional<int32_t> m = multiple(total, i);
        if (m && !match(i, *m, i == last)) return;
    }
}

// One match of generators 25 to 28: the younger's age i at the moment where
// the elder is d times as old, and both present ages.
struct SumMatch {
    int32_t D;
    int32_t S;
    int32_t total;  // S - 2D or S + 2D: what i divides
    int32_t i;
    int32_t d;
    int32_t P1;  // the younger's present age
    int32_t P2;  // the elder's present age
};

void LogSumMatch(DebugLog& log, const SumMatch& m) {
    log.Write(" i is " + Txt(m.i));
    log.Write(" Different is " + Txt(m.D));
    log.Write(" Sum is " + Txt(m.S));
    log.Write("Multiple is " + Txt(m.d));
    log.Write(" Daughter age is " + Txt(m.P1));
    log.Write("Mother age  is " + Txt(m.P2));
}

// Draws g; g = 1 asks for the elder's present age, g = 2 for the younger's.
// The variant is logged where `variantLog` is given.
void AskPresentAge(QuestionState& q, Random& random, DebugLog* variantLog, const SumMatch& m,
                   const std::string& opening, const std::string& elderTail,
                   const std::string& youngerTail) {
    const int32_t g = random.Range(1, 3);
    if (variantLog != nullptr) variantLog->Write("M is " + Txt(g));
    q.answer = g == 1 ? m.P2 : m.P1;
    q.textquestion = opening + (g == 1 ? elderTail : youngerTail);
}

// The solution's equation (d + 1) x = total. For a matched i, d + 1 is
// total / i, so x comes out as i exactly; it is 0 only for a total of 0.
struct SumEquation {
    int32_t c1, c2, c3;
};

SumEquation SolveSum(const SumMatch& m) {
    const int32_t c1 = m.d + 1;
    return {c1, m.total, m.total / c1};
}

// The solution of 25 and 26, from the equation's first line on.
std::string MotherDaughterSolution(const std::string& opening, const std::string& sign,
                                   const std::string& tense, const SumMatch& m,
                                   const SumEquation& e) {
    return opening + Txt(m.d) + "x\n\nThen, (" + Txt(m.d) + "x" + sign + Txt(m.D) + ")+(x" + sign +
           Txt(m.D) + ")=" + Txt(m.S) + "\n   or," + Txt(e.c1) + "x=" + Txt(e.c2) +
           "\nThe value of x= " + Txt(e.c3) + "\nThe present age of Daughter " + tense + "= " +
           Txt(m.P1) + "\nThe present age of Mother " + tense + "= " + Txt(m.d) + "x" + Txt(m.P1) +
           "=" + Txt(m.P2) + "\n";
}

// The solution of 27 and 28; `sign` is "-" for a sum ahead, "+" for one ago.
std::string FatherSonSolution(const std::string& sign, const SumMatch& m, const SumEquation& e) {
    return "Let us consider,\n the age of son is=x,\nwhereas father age is=" + Txt(m.d) +
           "x\n\nThen, " + Txt(m.d) + "x+x=" + Txt(m.S) + sign + "(2x" + Txt(m.D) + ")\n    or," +
           Txt(e.c1) + "x=" + Txt(e.c2) + "\nThe value of x= " + Txt(e.c3) +
           "\nThe present age of son is= " + Txt(m.P1) +
           "\nThe present age of father is= " + Txt(m.d) + "x" + Txt(m.P1) + "=" + Txt(m.P2) + "\n";
}

std::string AnswerLine(int32_t answer) {
    return "\n\n\n\n So answer is = " + Txt(answer);
}

const char kMotherTail[] = " times the age of the daughter. What is present age of the mother?";
const char kDaughterTail[] = " times the age of the daughter. What is present age of the daughter?";

// One match of generator 29: the daughter's age i at the moment where the
// mother is W times as old, read as D years ago (Q1, Q2 her and her mother's
// present ages) or as D years ahead (Q3, Q4).
struct DifferenceMatch {
    int32_t D;
    int32_t F;
    int32_t i;
    int32_t W;
    int32_t Q1, Q2, Q3, Q4;
};

void LogDifferenceMatch(DebugLog& log, const DifferenceMatch& m) {
    log.Write(" i is " + Txt(m.i));
    log.Write(" Different is " + Txt(m.D));
    log.Write(" Sum is " + Txt(m.F));
    log.Write("Multiple is " + Txt(m.W));
    log.Write(" Daughter age is " + Txt(m.Q1));
    log.Write("Mother age  is " + Txt(m.Q2));
    log.Write("after Daughter age is " + Txt(m.Q3));
    log.Write(" after Mother age  is " + Txt(m.Q4));
}

struct DifferenceVariant {
    int32_t answer;
    std::string question;
    std::string solution;  // up to the last line
    std::string answerLine;
};

// The six ways of asking generator 29's story. The equation (W - 1) x = F
// has c1 = F / i, so x = c3 = F / c1 is i exactly.
DifferenceVariant DifferenceVariantFor(const DifferenceMatch& m, int32_t v) {
    const std::string D = Txt(m.D), F = Txt(m.F), W = Txt(m.W);
    const int32_t c1 = m.W - 1;
    const std::string c3 = Txt(m.F / c1);
    const std::string opening = "    Different of the ages of a mother and daughter is " + F + ". ";
    const std::string QA = opening + D + " years ago, The mother's age was  " + W;
    const std::string QB = opening + "After " + D + " years, The mother's age will be " + W;
    const std::string equation =
        "=" + F + "\n   or," + Txt(c1) + "x=" + F + "\nThe value of x= " + c3;
    const std::string TA = "Let us consider, " + D +
                           " years ago,\n the age of daughter was=x,\nwhereas mother age was=" + W +
                           "x\n\nThen, (" + W + "x+" + D + ")-(x+" + D + ")" + equation;
    const std::string TB =
        "Let us consider, After" + D +
        " years,\n the age of daughter will be=x,\nwhereas Mother age will be=" + W +
        "x\n\nThen, (" + W + "x-" + D + ")-(x-" + D + ")=" + F + "\n    or," + Txt(c1) + "x=" + F +
        "\nThe value of x= " + c3;
    const std::string TC = "Let us consider,\n the age of B is=x,\nwhereas A age is=" + W +
                           "x\n\nThen, (" + W + "x-" + D + ")-(x-" + D + ")" + equation;
    const std::string So = "\n\n\n\n So ";
    switch (v) {
        case 1:
            return {m.Q2, QA + kMotherTail,
                    TA + "\nThe present age of Mother is= (" + W + "x" + c3 + ")+" + D + "=" +
                        Txt(m.Q2) + "\n",
                    So + "Mother age is = "};
        case 2:
            return {
                m.Q1, QA + kDaughterTail,
                TA + "\nThe present age of Daughter is= (" + c3 + "+" + D + ")=" + Txt(m.Q1) + "\n",
                So + "Daughter age is = "};
        case 3:
            // Asked for the mother's age after D years, answered with the
            // present age Q4 that the solution's last line derives.
            return {
                m.Q4,
                QB + " times the age of the daughter. What will be the age of the mother, after " +
                    D + " years?",
                TB + "\nAfter " + D + " years,The age of Mother will be= (" + W + "x" + c3 + ")-" +
                    D + " =" + Txt(m.Q4) + "\n",
                So + "the age of Mother will be is = "};
        case 4:
            return {
                m.Q3, QB + kDaughterTail,
                TB + "\nThe present age of Daughter is= (" + c3 + "-" + D + ")=" + Txt(m.Q3) + "\n",
                So + "Daughter age is = "};
        case 5:
            return {
                m.Q2 - m.D,
                "    A is " + W + " as old as B." + D +
                    " years ago, The difference between their age was " + F +
                    " years. How old is A today?",
                TC + "\nThe present age of A is= " + W + "x" + c3 + "=" + Txt(m.Q2 - m.D) + "\n",
                So + "A age is = "};
        default:
            return {m.Q1 - m.D,
                    "    A is " + W + " as old as B. " + D +
                        " years ago, The difference between their age was " + F +
                        " years. How old is B today?",
                    TC + "\n", So + "B age is = "};
    }
}

}  // namespace

void MotherDaughterSumNowMultipleAgo(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 16);
    const int32_t S = random.Range(40, 160);
    q.len = kOldestYounger;
    const int32_t total = S - 2 * D;
    ForEachYoungerAge(q.len, total, SumMultiple, [&](int32_t i, int32_t d, bool standing) {
        // i is the daughter's age D years ago.
        const SumMatch m{D, S, total, i, d, i + D, D + i * d};
        // A multiple of 0 or 1 makes the mother no older than her daughter.
        if (standing && !AgesCanBeTrue(i, m.P2 - m.P1)) return GiveUpStory(q);
        LogSumMatch(log, m);
        AskPresentAge(q, random, nullptr, m,
                      "    Sum of the ages of a mother and daughter is " + Txt(S) + ". " + Txt(D) +
                          " years ago, The mother's age was  " + Txt(d),
                      kMotherTail, kDaughterTail);
        const SumEquation e = SolveSum(m);
        q.solveText =
            MotherDaughterSolution("Let us consider, " + Txt(D) +
                                       " years ago,\n the age of daughter was=x,\nwhereas "
                                       "mother age was=",
                                   "+", "was", m, e);
        q.solveText1 = AnswerLine(q.answer);
        return true;
    });
}

void MotherDaughterSumNowMultipleAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 10);
    const int32_t S = random.Range(30, 180);
    q.len = kOldestYounger;
    const int32_t total = S + 2 * D;
    ForEachYoungerAge(q.len, total, SumMultiple, [&](int32_t i, int32_t d, bool standing) {
        // i is the daughter's age D years ahead.
        const SumMatch m{D, S, total, i, d, i - D, i * d - D};
        // With i at most D the daughter is not born yet now (or just born),
        // and a multiple of 1 makes her mother as old as she is.
        if (standing && !AgesCanBeTrue(m.P1, m.P2 - m.P1)) return GiveUpStory(q);
        LogSumMatch(log, m);
        AskPresentAge(q, random, &log, m,
                      "    Sum of the ages of a mother and daughter is " + Txt(S) + ". After " +
                          Txt(D) + " years, The mother's age will  " + Txt(d),
                      kMotherTail, kDaughterTail);
        const SumEquation e = SolveSum(m);
        q.solveText = MotherDaughterSolution(
            "Let us consider,\n the age of daughter is=x,\nwhereas mother age is=", "-", "is", m,
            e);
        q.solveText1 = AnswerLine(q.answer);
        return true;
    });
}

void FatherSonMultipleNowSumAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 16);
    const int32_t S = random.Range(30, 180);
    q.len = kOldestYounger;
    const int32_t total = S - 2 * D;
    ForEachYoungerAge(q.len, total, SumMultiple, [&](int32_t i, int32_t d, bool standing) {
        // i is the son's present age.
        const SumMatch m{D, S, total, i, d, i, i * d};
        // A total of 0 (every i matches, d = -1) or i equal to the total
        // (d = 0) leaves the father aged zero or less; d = 1 makes him as old
        // as his son.
        if (standing && !AgesCanBeTrue(m.P1, m.P2 - m.P1)) return GiveUpStory(q);
        LogSumMatch(log, m);
        AskPresentAge(q, random, &log, m,
                      "    Father is " + Txt(d) + " times as old as his son. " + Txt(D) +
                          " years hence, The sum of their age will be  " + Txt(S),
                      " years. Detemine the present age of the father.",
                      " years. Detemine the present age of his son.");
        // A total of 0 makes d = -1 for every i: the equation 0x=0 has no
        // single solution to divide out.
        if (m.d + 1 == 0) return GiveUpStory(q);
        const SumEquation e = SolveSum(m);
        q.solveText = FatherSonSolution("-", m, e);
        q.solveText1 = AnswerLine(q.answer);
        return true;
    });
}

void FatherSonSumAgoMultipleNow(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 16);
    const int32_t S = random.Range(30, 180);
    q.len = kOldestYounger;
    const int32_t total = S + 2 * D;
    ForEachYoungerAge(q.len, total, SumMultiple, [&](int32_t i, int32_t d, bool standing) {
        // i is the son's present age.
        const SumMatch m{D, S, total, i, d, i, i * d};
        // D years ago the son must have been born already.
        if (standing && !AgesCanBeTrue(i - D, m.P2 - m.P1)) return GiveUpStory(q);
        LogSumMatch(log, m);
        AskPresentAge(q, random, &log, m,
                      "    " + Txt(D) + " years ago, The sum of their age was  " + Txt(S) +
                          ". Now Father is " + Txt(d),
                      " times as old as his son. Detemine the present age of the father.",
                      " times as old as his son. Detemine the present age of the son.");
        const SumEquation e = SolveSum(m);
        q.solveText = FatherSonSolution("+", m, e);
        q.solveText1 = AnswerLine(q.answer);
        return true;
    });
}

void AgeDifferenceWithMultiple(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 14);
    const int32_t F = random.Range(14, 50);
    q.len = kOldestYounger;
    ForEachYoungerAge(q.len, F, DifferenceMultiple, [&](int32_t i, int32_t W, bool standing) {
        const DifferenceMatch m{D, F, i, W, i + D, D + i * W, i - D, i * W - D};
        LogDifferenceMatch(log, m);
        const int32_t v = random.Range(1, 7);
        // From variant 3 on, the story names a moment at which the younger
        // is i - D years old: now (i is her age D years ahead) or D years ago
        // (i is B's present age). The elder leads by F at every moment.
        if (standing && v >= 3 && !AgesCanBeTrue(i - D, F)) return GiveUpStory(q);
        const DifferenceVariant asked = DifferenceVariantFor(m, v);
        q.answer = asked.answer;
        q.textquestion = asked.question;
        q.solveText = asked.solution;
        q.solveText1 = asked.answerLine + Txt(q.answer);
        return true;
    });
}

}  // namespace aptiquiz
