#include "generators/age_sums.h"

#include <array>
#include <optional>
#include <string_view>

#include "generators/divisibility.h"
#include "generators/shared_draws.h"
#include "generators/text_pieces.h"

// Gaps stay below 16 and totals below 210, so every age and multiple is
// below 250 in size and plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

// The largest younger age tried is `len`, which the search sets to this.
constexpr int32_t kOldestYounger = 30;

void StartAgeProblem(QuestionState& q) {
    q.number.clear();
    q.father_son = true;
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
    if (!Divides(i, total)) return std::nullopt;
    return (total - i) / i;
}

// The difference's multiple: W = (F + i) / i, accepted when W * i - i gives
// back F (i divides it).
std::optional<int32_t> DifferenceMultiple(int32_t F, int32_t i) {
    if (!Divides(i, F)) return std::nullopt;
    return (F + i) / i;
}

// Calls match(i, multiple, standing) for every younger age i from 2 to `len`
// whose multiple reproduces the total, in increasing order; the last one
// (`standing`) is the question that is asked. A match returns false to stop
// the search.
template <typename Multiple, typename Match>
void ForEachYoungerAge(int32_t len, int32_t total, Multiple multiple, Match match) {
    std::array<std::pair<int32_t, int32_t>, kOldestYounger> found{};
    size_t count = 0;
    for (int32_t i = 2; i <= len && i <= kOldestYounger; ++i) {
        if (const std::optional<int32_t> m = multiple(total, i)) found[count++] = {i, *m};
    }
    for (size_t n = 0; n < count; ++n) {
        if (!match(found[n].first, found[n].second, n + 1 == count)) return;
    }
}

// Marks the question as given up and stops the search.
bool StopAndGiveUp(bool& gaveUp) {
    gaveUp = true;
    return false;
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

void LogSumMatch(LineWriter& lines, const SumMatch& m) {
    lines.Write(" i is ", m.i);
    lines.Write(" Different is ", m.D);
    lines.Write(" Sum is ", m.S);
    lines.Write("Multiple is ", m.d);
    lines.Write(" Daughter age is ", m.P1);
    lines.Write("Mother age  is ", m.P2);
}

// The standing question of 25 to 28: its match and its variant g (1 asks for
// the elder's present age, 2 for the younger's).
struct AskedSum {
    SumMatch m;
    int32_t g;
};

// Logs the match, draws g (logged where `logVariant`), and keeps it as the
// question that stands so far.
void RecordSumMatch(std::optional<AskedSum>& asked, LineWriter& lines, Random& random,
                    bool logVariant, const SumMatch& m) {
    LogSumMatch(lines, m);
    const int32_t g = random.Range(1, 3);
    if (logVariant) lines.Write("M is ", g);
    asked = AskedSum{m, g};
}

void SetSumAnswer(QuestionState& q, const AskedSum& asked) {
    q.answer = asked.g == 1 ? asked.m.P2 : asked.m.P1;
    q.textquestion.reserve(192);
    q.solveText.reserve(320);
}

// The solution's equation (d + 1) x = total. For a matched i, d + 1 is
// total / i, so x comes out as i exactly.
struct SumEquation {
    int32_t c1, c2, c3;
};

SumEquation SolveSum(const SumMatch& m) {
    const int32_t c1 = m.d + 1;
    return {c1, m.total, m.total / c1};
}

// Appends the solution of 25 and 26 from the equation's first line on.
void AppendMotherDaughterSolution(std::string& out, std::string_view sign, std::string_view tense,
                                  const SumMatch& m) {
    const SumEquation e = SolveSum(m);
    Append(out, m.d, "x\n\nThen, (", m.d, "x", sign, m.D, ")+(x", sign, m.D, ")=", m.S, "\n   or,",
           e.c1, "x=", e.c2, "\nThe value of x= ", e.c3, "\nThe present age of Daughter ", tense,
           "= ", m.P1, "\nThe present age of Mother ", tense, "= ", m.d, "x", m.P1, "=", m.P2,
           "\n");
}

// The solution of 27 and 28; `sign` is "-" for a sum ahead, "+" for one ago.
void WriteFatherSonSolution(QuestionState& q, std::string_view sign, const SumMatch& m) {
    const SumEquation e = SolveSum(m);
    Assign(q.solveText, "Let us consider,\n the age of son is=x,\nwhereas father age is=", m.d,
           "x\n\nThen, ", m.d, "x+x=", m.S, sign, "(2x", m.D, ")\n    or,", e.c1, "x=", e.c2,
           "\nThe value of x= ", e.c3, "\nThe present age of son is= ", m.P1,
           "\nThe present age of father is= ", m.d, "x", m.P1, "=", m.P2, "\n");
}

void WriteAnswerLine(QuestionState& q) {
    Assign(q.solveText1, "\n\n\n\n So answer is = ", q.answer);
}

constexpr std::string_view kMotherTail =
    " times the age of the daughter. What is present age of the mother?";
constexpr std::string_view kDaughterTail =
    " times the age of the daughter. What is present age of the daughter?";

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

void LogDifferenceMatch(LineWriter& lines, const DifferenceMatch& m) {
    lines.Write(" i is ", m.i);
    lines.Write(" Different is ", m.D);
    lines.Write(" Sum is ", m.F);
    lines.Write("Multiple is ", m.W);
    lines.Write(" Daughter age is ", m.Q1);
    lines.Write("Mother age  is ", m.Q2);
    lines.Write("after Daughter age is ", m.Q3);
    lines.Write(" after Mother age  is ", m.Q4);
}

// The six ways of asking generator 29's story. The equation (W - 1) x = F
// has c1 = F / i, so x = c3 = F / c1 is i exactly.
void AskDifference(QuestionState& q, const DifferenceMatch& m, int32_t v) {
    const int32_t c1 = m.W - 1;
    const int32_t c3 = m.F / c1;
    std::string& question = q.textquestion;
    std::string& solution = q.solveText;
    question.reserve(192);
    solution.reserve(320);
    constexpr std::string_view kOpening = "    Different of the ages of a mother and daughter is ";
    // The question's opening (QA for D years ago, QB for D years ahead) and
    // the solution's (TA, TB, TC).
    const auto questionAgo = [&] {
        Assign(question, kOpening, m.F, ". ", m.D, " years ago, The mother's age was  ", m.W);
    };
    const auto questionAhead = [&] {
        Assign(question, kOpening, m.F, ". After ", m.D, " years, The mother's age will be ", m.W);
    };
    const auto solutionAgo = [&] {
        Assign(solution, "Let us consider, ", m.D,
               " years ago,\n the age of daughter was=x,\nwhereas mother age was=", m.W,
               "x\n\nThen, (", m.W, "x+", m.D, ")-(x+", m.D, ")=", m.F, "\n   or,", c1, "x=", m.F,
               "\nThe value of x= ", c3);
    };
    const auto solutionAhead = [&] {
        Assign(solution, "Let us consider, After", m.D,
               " years,\n the age of daughter will be=x,\nwhereas Mother age will be=", m.W,
               "x\n\nThen, (", m.W, "x-", m.D, ")-(x-", m.D, ")=", m.F, "\n    or,", c1, "x=", m.F,
               "\nThe value of x= ", c3);
    };
    const auto solutionPersons = [&] {
        Assign(solution, "Let us consider,\n the age of B is=x,\nwhereas A age is=", m.W,
               "x\n\nThen, (", m.W, "x-", m.D, ")-(x-", m.D, ")=", m.F, "\n   or,", c1, "x=", m.F,
               "\nThe value of x= ", c3);
    };
    constexpr std::string_view So = "\n\n\n\n So ";
    switch (v) {
        case 1:
            q.answer = m.Q2;
            questionAgo();
            Append(question, kMotherTail);
            solutionAgo();
            Append(solution, "\nThe present age of Mother is= (", m.W, "x", c3, ")+", m.D, "=",
                   m.Q2, "\n");
            Assign(q.solveText1, So, "Mother age is = ", q.answer);
            break;
        case 2:
            q.answer = m.Q1;
            questionAgo();
            Append(question, kDaughterTail);
            solutionAgo();
            Append(solution, "\nThe present age of Daughter is= (", c3, "+", m.D, ")=", m.Q1, "\n");
            Assign(q.solveText1, So, "Daughter age is = ", q.answer);
            break;
        case 3:
            // Asked for the mother's age after D years, answered with the
            // present age Q4 that the solution's last line derives.
            q.answer = m.Q4;
            questionAhead();
            Append(question,
                   " times the age of the daughter. What will be the age of the mother, after ",
                   m.D, " years?");
            solutionAhead();
            Append(solution, "\nAfter ", m.D, " years,The age of Mother will be= (", m.W, "x", c3,
                   ")-", m.D, " =", m.Q4, "\n");
            Assign(q.solveText1, So, "the age of Mother will be is = ", q.answer);
            break;
        case 4:
            q.answer = m.Q3;
            questionAhead();
            Append(question, kDaughterTail);
            solutionAhead();
            Append(solution, "\nThe present age of Daughter is= (", c3, "-", m.D, ")=", m.Q3, "\n");
            Assign(q.solveText1, So, "Daughter age is = ", q.answer);
            break;
        case 5:
            q.answer = m.Q2 - m.D;
            Assign(question, "    A is ", m.W, " as old as B.", m.D,
                   " years ago, The difference between their age was ", m.F,
                   " years. How old is A today?");
            solutionPersons();
            Append(solution, "\nThe present age of A is= ", m.W, "x", c3, "=", q.answer, "\n");
            Assign(q.solveText1, So, "A age is = ", q.answer);
            break;
        default:
            q.answer = m.Q1 - m.D;
            Assign(question, "    A is ", m.W, " as old as B. ", m.D,
                   " years ago, The difference between their age was ", m.F,
                   " years. How old is B today?");
            solutionPersons();
            Append(solution, "\n");
            Assign(q.solveText1, So, "B age is = ", q.answer);
            break;
    }
}

}  // namespace

// Each generator logs every match and draws its variant as the search goes;
// only the match that stands (the last) is written out as the question.

void MotherDaughterSumNowMultipleAgo(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 16);
    const int32_t S = random.Range(40, 160);
    q.len = kOldestYounger;
    const int32_t total = S - 2 * D;
    LineWriter lines(log);
    std::optional<AskedSum> asked;
    bool gaveUp = false;
    ForEachYoungerAge(q.len, total, SumMultiple, [&](int32_t i, int32_t d, bool standing) {
        // i is the daughter's age D years ago.
        const SumMatch m{D, S, total, i, d, i + D, D + i * d};
        // A multiple of 0 or 1 makes the mother no older than her daughter.
        if (standing && !AgesCanBeTrue(i, m.P2 - m.P1)) return StopAndGiveUp(gaveUp);
        RecordSumMatch(asked, lines, random, false, m);
        return true;
    });
    if (gaveUp) GiveUp(q);
    if (gaveUp || !asked) return;
    SetSumAnswer(q, *asked);
    Assign(q.textquestion, "    Sum of the ages of a mother and daughter is ", S, ". ", D,
           " years ago, The mother's age was  ", asked->m.d,
           asked->g == 1 ? kMotherTail : kDaughterTail);
    Assign(q.solveText, "Let us consider, ", D,
           " years ago,\n the age of daughter was=x,\nwhereas mother age was=");
    AppendMotherDaughterSolution(q.solveText, "+", "was", asked->m);
    WriteAnswerLine(q);
}

void MotherDaughterSumNowMultipleAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 10);
    const int32_t S = random.Range(30, 180);
    q.len = kOldestYounger;
    const int32_t total = S + 2 * D;
    LineWriter lines(log);
    std::optional<AskedSum> asked;
    bool gaveUp = false;
    ForEachYoungerAge(q.len, total, SumMultiple, [&](int32_t i, int32_t d, bool standing) {
        // i is the daughter's age D years ahead.
        const SumMatch m{D, S, total, i, d, i - D, i * d - D};
        // With i at most D the daughter is not born yet now (or just born),
        // and a multiple of 1 makes her mother as old as she is.
        if (standing && !AgesCanBeTrue(m.P1, m.P2 - m.P1)) return StopAndGiveUp(gaveUp);
        RecordSumMatch(asked, lines, random, true, m);
        return true;
    });
    if (gaveUp) GiveUp(q);
    if (gaveUp || !asked) return;
    SetSumAnswer(q, *asked);
    Assign(q.textquestion, "    Sum of the ages of a mother and daughter is ", S, ". After ", D,
           " years, The mother's age will  ", asked->m.d,
           asked->g == 1 ? kMotherTail : kDaughterTail);
    Assign(q.solveText, "Let us consider,\n the age of daughter is=x,\nwhereas mother age is=");
    AppendMotherDaughterSolution(q.solveText, "-", "is", asked->m);
    WriteAnswerLine(q);
}

void FatherSonMultipleNowSumAhead(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 16);
    const int32_t S = random.Range(30, 180);
    q.len = kOldestYounger;
    const int32_t total = S - 2 * D;
    LineWriter lines(log);
    std::optional<AskedSum> asked;
    bool gaveUp = false;
    ForEachYoungerAge(q.len, total, SumMultiple, [&](int32_t i, int32_t d, bool standing) {
        // i is the son's present age.
        const SumMatch m{D, S, total, i, d, i, i * d};
        // A total of 0 (every i matches, d = -1) or i equal to the total
        // (d = 0) leaves the father aged zero or less; d = 1 makes him as old
        // as his son.
        if (standing && !AgesCanBeTrue(m.P1, m.P2 - m.P1)) return StopAndGiveUp(gaveUp);
        RecordSumMatch(asked, lines, random, true, m);
        // A total of 0 makes d = -1 for every i: the equation 0x=0 has no
        // single solution to divide out.
        if (m.d + 1 == 0) return StopAndGiveUp(gaveUp);
        return true;
    });
    if (gaveUp) GiveUp(q);
    if (gaveUp || !asked) return;
    SetSumAnswer(q, *asked);
    Assign(q.textquestion, "    Father is ", asked->m.d, " times as old as his son. ", D,
           " years hence, The sum of their age will be  ", S,
           asked->g == 1 ? " years. Detemine the present age of the father."
                         : " years. Detemine the present age of his son.");
    WriteFatherSonSolution(q, "-", asked->m);
    WriteAnswerLine(q);
}

void FatherSonSumAgoMultipleNow(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 16);
    const int32_t S = random.Range(30, 180);
    q.len = kOldestYounger;
    const int32_t total = S + 2 * D;
    LineWriter lines(log);
    std::optional<AskedSum> asked;
    bool gaveUp = false;
    ForEachYoungerAge(q.len, total, SumMultiple, [&](int32_t i, int32_t d, bool standing) {
        // i is the son's present age.
        const SumMatch m{D, S, total, i, d, i, i * d};
        // D years ago the son must have been born already.
        if (standing && !AgesCanBeTrue(i - D, m.P2 - m.P1)) return StopAndGiveUp(gaveUp);
        RecordSumMatch(asked, lines, random, true, m);
        return true;
    });
    if (gaveUp) GiveUp(q);
    if (gaveUp || !asked) return;
    SetSumAnswer(q, *asked);
    Assign(q.textquestion, "    ", D, " years ago, The sum of their age was  ", S,
           ". Now Father is ", asked->m.d,
           asked->g == 1 ? " times as old as his son. Detemine the present age of the father."
                         : " times as old as his son. Detemine the present age of the son.");
    WriteFatherSonSolution(q, "+", asked->m);
    WriteAnswerLine(q);
}

void AgeDifferenceWithMultiple(QuestionState& q, Random& random, DebugLog& log) {
    StartAgeProblem(q);
    const int32_t D = random.Range(2, 14);
    const int32_t F = random.Range(14, 50);
    q.len = kOldestYounger;
    LineWriter lines(log);
    std::optional<DifferenceMatch> standingMatch;
    int32_t variant = 0;
    bool gaveUp = false;
    ForEachYoungerAge(q.len, F, DifferenceMultiple, [&](int32_t i, int32_t W, bool standing) {
        const DifferenceMatch m{D, F, i, W, i + D, D + i * W, i - D, i * W - D};
        LogDifferenceMatch(lines, m);
        const int32_t v = random.Range(1, 7);
        // From variant 3 on, the story names a moment at which the younger
        // is i - D years old: now (i is her age D years ahead) or D years ago
        // (i is B's present age). The elder leads by F at every moment.
        if (standing && v >= 3 && !AgesCanBeTrue(i - D, F)) return StopAndGiveUp(gaveUp);
        standingMatch = m;
        variant = v;
        return true;
    });
    if (gaveUp) GiveUp(q);
    if (gaveUp || !standingMatch) return;
    AskDifference(q, *standingMatch, variant);
}

}  // namespace aptiquiz
