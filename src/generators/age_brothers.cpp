#include "generators/age_brothers.h"

#include <string>
#include <string_view>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"

// The ages stay below 200 and their product below 14000 (parts under 15,
// factors under 20, gaps under 20), so plain int32 arithmetic is safe.

namespace aptiquiz {

namespace {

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
Brothers DrawBrothers(QuestionState& q, Random& random, LineWriter& lines, DrawRanges ranges) {
    q.number.clear();
    q.father_son = true;
    const int32_t X = random.Range(2, ranges.gapHi);
    const int32_t y = random.Range(1, ranges.youngerHi);
    const int32_t step = random.Range(ranges.stepLo, ranges.stepHi);
    const int32_t k = random.Range(2, ranges.factorHi);
    const int32_t e = y + step;
    lines.Write(" value is ", k);
    lines.Write(" ratio1 is ", y);
    lines.Write("ratio2 is ", e);
    const int32_t v = random.Range(1, 7);
    return {X, y, e, k, v, y * k, e * k};
}

void LogStated(LineWriter& lines, const Brothers& b, int32_t G) {
    lines.Write(" Equation 1 is ", b.Yk);
    lines.Write(" Equation 2 is ", b.Ek);
    lines.Write(" Sum is ", G);
    if (MomentOf(b) != Moment::kNow) lines.Write(" Different is ", b.X);
}

// How the stated quantity is introduced, by its moment.
struct Wording {
    std::string_view now;
    std::string_view ago;
    std::string_view after;
};

void Ask(QuestionState& q, const Brothers& b, int32_t G, const Wording& words) {
    std::string_view tail = ". What is present age of elder?";
    q.answer = b.Ek;
    if (b.v == 2 || b.v == 3) {
        q.answer = b.Yk;
        tail = ". What is present age of younger?";
    } else if (b.v == 5) {
        q.answer = b.Ek + b.Yk;
        tail = ". What is the sum of their present age?";
    }
    constexpr std::string_view kRatio = "Now the ration of elder and younger brother is ";
    std::string& out = q.textquestion;
    out.reserve(192);
    switch (MomentOf(b)) {
        case Moment::kNow:
            Assign(out, "    ", kRatio, b.e, ":", b.y, words.now, G, tail);
            break;
        case Moment::kAgo:
            Assign(out, "    ", b.X, words.ago, G, ". ", kRatio, b.e, ":", b.y, tail);
            break;
        case Moment::kAfter:
            Assign(out, "    ", kRatio, b.e, ":", b.y, ". After ", b.X, words.after, G, tail);
            break;
    }
}

// The solution: `given` restates the present quantity (or is empty),
// `appendEquation` sets it equal to the parts times x, and `unknown` is "x"
// or "x*x".
template <typename AppendEquation>
void WriteSolution(QuestionState& q, const Brothers& b, std::string_view given, int32_t givenValue,
                   AppendEquation appendEquation, int32_t c1, std::string_view unknown, int32_t H,
                   int32_t c3) {
    std::string& out = q.solveText;
    out.reserve(320);
    Assign(out, "Let us consider,\n the age of younger is=", b.y, "x\nwhereas Elder age was=", b.e,
           "x");
    if (!given.empty()) Append(out, given, givenValue);
    appendEquation(out);
    Append(out, "\n or,", c1, unknown, "=", H, "\nThe value of x= ", c3);
    const auto younger = [&] {
        Append(out, "\nThe present age of Younger is= (", b.y, "x", c3, ")=", b.Yk);
    };
    const auto elder = [&] {
        Append(out, "\nThe present age of Elder is= (", b.e, "x", c3, ")=", b.Ek);
    };
    if (b.v == 2 || b.v == 3) {
        younger();
    } else if (b.v == 5) {
        younger();
        elder();
    } else {
        elder();
    }
    Append(out, "\n");
    if (b.v == 5) {
        Assign(q.solveText1, "\n\n\n\n So Sum of their present age is =(", b.Ek, "+", b.Yk,
               ")=", q.answer);
    } else {
        Assign(q.solveText1, "\n\n\n\n So answer is = ", q.answer);
    }
}

// "\nThen, (ex<op>yx)=H"
auto PartsEquation(const Brothers& b, std::string_view op, int32_t H) {
    return [&b, op, H](std::string& out) { Append(out, "\nThen, (", b.e, "x", op, b.y, "x)=", H); };
}

}  // namespace

void BrothersRatioAndSum(QuestionState& q, Random& random, DebugLog& log) {
    LineWriter lines(log);
    const Brothers b = DrawBrothers(q, random, lines, {20, 10, 1, 8, 20});
    const int32_t now = b.Ek + b.Yk;
    const Moment moment = MomentOf(b);
    int32_t G = now;
    if (moment == Moment::kAgo) G = now - 2 * b.X;
    if (moment == Moment::kAfter) G = now + 2 * b.X;
    if (!BrothersCanBeTrue(b)) return GiveUp(q);
    LogStated(lines, b, G);
    Ask(q, b, G,
        {". The sum of their age is  ", " years ago, The sum of two brother's age was ",
         " years, The sum of two brother's age Will be  "});
    // H, the present sum, is (e + y) * k.
    const int32_t H = now;
    const int32_t c1 = b.y + b.e;
    WriteSolution(q, b, moment == Moment::kNow ? "" : "\nNow the sum of their age is=", H,
                  PartsEquation(b, "+", H), c1, "x", H, H / c1);
}

void BrothersRatioAndDifference(QuestionState& q, Random& random, DebugLog& log) {
    LineWriter lines(log);
    const Brothers b = DrawBrothers(q, random, lines, {20, 6, 6, 12, 6});
    // The difference of two ages is the same at every moment.
    const int32_t G = b.Ek - b.Yk;
    if (!BrothersCanBeTrue(b)) return GiveUp(q);
    LogStated(lines, b, G);
    Ask(q, b, G,
        {b.v == 1 ? ". The Different of their age is  " : ". The Diferent of their age is  ",
         " years ago, The Different of two brother's age was ",
         " years, The Different of two brother's age Will be  "});
    const int32_t H = G;
    const int32_t c1 = b.e - b.y;
    std::string_view given = "\nNow the Different of their age is=";
    if (b.v == 6) given = "\nNow the sum of their age is=";
    if (MomentOf(b) == Moment::kNow) given = "";
    const auto ago = [&b, H](std::string& out) {
        Append(out, "\nThen, (", b.e, "x+", b.X, ")-(", b.y, "x+", b.X, ")=", H);
    };
    const auto parts = PartsEquation(b, "-", H);
    const auto equation = [&](std::string& out) {
        if (MomentOf(b) == Moment::kAgo) {
            ago(out);
        } else {
            parts(out);
        }
    };
    // H is (e - y) * k.
    WriteSolution(q, b, given, H, equation, c1, "x", H, H / c1);
}

void BrothersRatioAndProduct(QuestionState& q, Random& random, DebugLog& log) {
    LineWriter lines(log);
    const Brothers b = DrawBrothers(q, random, lines, {16, 5, 1, 6, 20});
    // Only the present product is stated: Ek * Yk - X * X and Ek * Yk + X * X
    // are not the products of the two ages X years ago or ahead, and the
    // true products would need a quadratic the worked solution cannot show.
    if (MomentOf(b) != Moment::kNow) return GiveUp(q);
    const int32_t G = b.Ek * b.Yk;
    LogStated(lines, b, G);
    Ask(q, b, G, {". The Product of their age is  ", "", ""});
    const int32_t c1 = b.y * b.e;
    WriteSolution(q, b, "", G, PartsEquation(b, "*", G), c1, "x*x", G, b.k);
}

}  // namespace aptiquiz
