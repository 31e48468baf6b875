#include "generators/age_brothers.h"

#include <string>

#include "generators/shared_draws.h"
#include "platform/number_text.h"

// The ages stay below 200 and their product below 14000 (parts under 15,
// factors under 20, gaps under 20), so plain int32 arithmetic is safe.

namespace aptiquiz {

namespace {

std::string Txt(int32_t value) {
    return IntText(value);
}

// Upper bounds exclusive, as the draws take them.
struct DrawRanges {
    int32_t gapHi;
    int32_t youngerHi;
    int32_t stepLo, stepHi;
    int32_t factorHi;
};

struct Brothers {
    int32_t X;  // years ago or ahead
    int32_t y, e;
    int32_t k;
    int32_t v;  // what is given when, and what is asked
    int32_t Yk, Ek;
};

enum class Moment { kNow, kAgo, kAfter };

Moment MomentOf(const Brothers& b) {
    if (b.v <= 2) return Moment::kNow;
    if (b.v <= 4) return Moment::kAgo;
    return Moment::kAfter;
}

// The younger brother must be at least 1 at every moment the question names;
// the elder is always older. Only "X years ago" can reach back before the
// younger was born.
bool BrothersCanBeTrue(const Brothers& b) {
    return MomentOf(b) != Moment::kAgo || b.Yk - b.X >= 1;
}

// The gap is drawn for every variant, also those that never state it.
Brothers DrawBrothers(QuestionState& q, Random& random, DebugLog& log, DrawRanges ranges) {
    q.number.clear();
    q.father_son = true;
    const int32_t X = random.Range(2, ranges.gapHi);
    const int32_t y = random.Range(1, ranges.youngerHi);
    const int32_t step = random.Range(ranges.stepLo, ranges.stepHi);
    const int32_t k = random.Range(2, ranges.factorHi);
    const int32_t e = y + step;
    log.Write(" value is " + Txt(k));
    log.Write(" ratio1 is " + Txt(y));
    log.Write("ratio2 is " + Txt(e));
    const int32_t v = random.Range(1, 7);
    return {X, y, e, k, v, y * k, e * k};
}

void LogStated(DebugLog& log, const Brothers& b, int32_t G) {
    log.Write(" Equation 1 is " + Txt(b.Yk));
    log.Write(" Equation 2 is " + Txt(b.Ek));
    log.Write(" Sum is " + Txt(G));
    if (MomentOf(b) != Moment::kNow) log.Write(" Different is " + Txt(b.X));
}

// How the stated quantity is introduced, by its moment.
struct Wording {
    std::string now;
    std::string ago;
    std::string after;
};

void Ask(QuestionState& q, const Brothers& b, int32_t G, const Wording& words) {
    const char* tail = ". What is present age of elder?";
    q.answer = b.Ek;
    if (b.v == 2 || b.v == 3) {
        q.answer = b.Yk;
        tail = ". What is present age of younger?";
    } else if (b.v == 5) {
        q.answer = b.Ek + b.Yk;
        tail = ". What is the sum of their present age?";
    }
    const std::string ratio =
        "Now the ration of elder and younger brother is " + Txt(b.e) + ":" + Txt(b.y);
    switch (MomentOf(b)) {
        case Moment::kNow:
            q.textquestion = "    " + ratio + words.now + Txt(G) + tail;
            break;
        case Moment::kAgo:
            q.textquestion = "    " + Txt(b.X) + words.ago + Txt(G) + ". " + ratio + tail;
            break;
        case Moment::kAfter:
            q.textquestion = "    " + ratio + ". After " + Txt(b.X) + words.after + Txt(G) + tail;
            break;
    }
}

// `given` restates the present quantity (or is empty), `equation` sets it
// equal to the parts times x, and `unknown` is "x" or "x*x".
void WriteSolution(QuestionState& q, const Brothers& b, const std::string& given,
                   const std::string& equation, int32_t c1, const char* unknown, int32_t H,
                   int32_t c3) {
    const std::string younger =
        "\nThe present age of Younger is= (" + Txt(b.y) + "x" + Txt(c3) + ")=" + Txt(b.Yk);
    const std::string elder =
        "\nThe present age of Elder is= (" + Txt(b.e) + "x" + Txt(c3) + ")=" + Txt(b.Ek);
    std::string last = elder + "\n";
    if (b.v == 2 || b.v == 3) last = younger + "\n";
    if (b.v == 5) last = younger + elder + "\n";
    q.solveText = "Let us consider,\n the age of younger is=" + Txt(b.y) +
                  "x\nwhereas Elder age was=" + Txt(b.e) + "x" + given + equation + "\n or," +
                  Txt(c1) + unknown + "=" + Txt(H) + "\nThe value of x= " + Txt(c3) + last;
    if (b.v == 5) {
        q.solveText1 = "\n\n\n\n So Sum of their present age is =(" + Txt(b.Ek) + "+" + Txt(b.Yk) +
                       ")=" + Txt(q.answer);
    } else {
        q.solveText1 = "\n\n\n\n So answer is = " + Txt(q.answer);
    }
}

// "\nThen, (ex<op>yx)=H"
std::string PartsEquation(const Brothers& b, const char* op, int32_t H) {
    return "\nThen, (" + Txt(b.e) + "x" + op + Txt(b.y) + "x)=" + Txt(H);
}

}  // namespace

void BrothersRatioAndSum(QuestionState& q, Random& random, DebugLog& log) {
    const Brothers b = DrawBrothers(q, random, log, {20, 10, 1, 8, 20});
    const int32_t now = b.Ek + b.Yk;
    const Moment moment = MomentOf(b);
    int32_t G = now;
    if (moment == Moment::kAgo) G = now - 2 * b.X;
    if (moment == Moment::kAfter) G = now + 2 * b.X;
    if (!BrothersCanBeTrue(b)) return GiveUp(q);
    LogStated(log, b, G);
    Ask(q, b, G,
        {". The sum of their age is  ", " years ago, The sum of two brother's age was ",
         " years, The sum of two brother's age Will be  "});
    int32_t H = G;
    if (moment == Moment::kAgo) H = G + 2 * b.X;
    if (moment == Moment::kAfter) H = G - 2 * b.X;
    const int32_t c1 = b.y + b.e;
    const int32_t c3 = H / c1;  // H is (e + y) * k
    const std::string given =
        moment == Moment::kNow ? "" : "\nNow the sum of their age is=" + Txt(H);
    WriteSolution(q, b, given, PartsEquation(b, "+", H), c1, "x", H, c3);
}

void BrothersRatioAndDifference(QuestionState& q, Random& random, DebugLog& log) {
    const Brothers b = DrawBrothers(q, random, log, {20, 6, 6, 12, 6});
    // The difference of two ages is the same at every moment.
    const int32_t G = b.Ek - b.Yk;
    if (!BrothersCanBeTrue(b)) return GiveUp(q);
    LogStated(log, b, G);
    const char* nowWords =
        b.v == 1 ? ". The Different of their age is  " : ". The Diferent of their age is  ";
    Ask(q, b, G,
        {nowWords, " years ago, The Different of two brother's age was ",
         " years, The Different of two brother's age Will be  "});
    const int32_t H = G;
    const int32_t c1 = b.e - b.y;
    const int32_t c3 = H / c1;  // H is (e - y) * k
    std::string given = "\nNow the Different of their age is=" + Txt(H);
    if (b.v == 6) given = "\nNow the sum of their age is=" + Txt(H);
    if (MomentOf(b) == Moment::kNow) given.clear();
    std::string equation = PartsEquation(b, "-", H);
    if (MomentOf(b) == Moment::kAgo) {
        equation = "\nThen, (" + Txt(b.e) + "x+" + Txt(b.X) + ")-(" + Txt(b.y) + "x+" + Txt(b.X) +
                   ")=" + Txt(H);
    }
    WriteSolution(q, b, given, equation, c1, "x", H, c3);
}

void BrothersRatioAndProduct(QuestionState& q, Random& random, DebugLog& log) {
    const Brothers b = DrawBrothers(q, random, log, {16, 5, 1, 6, 20});
    // Only the present product is stated: Ek * Yk - X * X and Ek * Yk + X * X
    // are not the products of the two ages X years ago or ahead, and the
    // true products would need a quadratic the worked solution cannot show.
    if (MomentOf(b) != Moment::kNow) return GiveUp(q);
    const int32_t G = b.Ek * b.Yk;
    LogStated(log, b, G);
    Ask(q, b, G, {". The Product of their age is  ", "", ""});
    const int32_t c1 = b.y * b.e;
    WriteSolution(q, b, "", PartsEquation(b, "*", G), c1, "x*x", G, b.k);
}

}  // namespace aptiquiz
