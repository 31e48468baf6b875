#include "generators/ratio.h"

#include <optional>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"
#include "platform/number_text.h"

namespace aptiquiz {

namespace {

std::string T(int32_t value) {
    return IntText(value);
}

// x * y * z, or nothing when it leaves 32 bits.
std::optional<int32_t> CheckedProduct(int32_t x, int32_t y, int32_t z) {
    const std::optional<int32_t> xy = CheckedMul(x, y);
    if (!xy) return std::nullopt;
    return CheckedMul(*xy, z);
}

// A:B = x:y scaled by k, the opening of the worked solutions of 92 and 94.
std::string ScaledRatioLine(int32_t x, int32_t y, int32_t k, int32_t ak, int32_t bk) {
    return "Here,\nA:B=" + T(x) + ":" + T(y) + "=(" + T(x) + "x" + T(k) + "):(" + T(y) + "x" +
           T(k) + ")=" + T(ak) + ":" + T(bk);
}

}  // namespace

// Products stay small (k <= 21, terms below 100) except the compounded ratio,
// whose antecedent and consequent are cubes of k*x and k*y.
void ratio_1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t k = random.Range(2, 22);
    const int32_t x = random.Range(10, 100);
    const int32_t y = random.Range(10, 100);
    const int32_t u = k * x, v = k * y, u2 = k * u, v2 = k * v;
    q.answer = v;
    const int32_t variant = random.Range(1, 3);
    if (variant == 1) {
        Assign(q.textquestion, "Two numbers are in the ratio ", x, ":", y,
               ". If the antecedent is ", u, ", then consequent is-?");
        Assign(q.solveText, "Suppose, \n Consequent is X\nAccording to the question,\n", x, ":", y,
               "=", u, ":X\n", x, "/", y, "=", u, "/X\nX=(", y, "x", u, ")/", x, "=", q.answer,
               "\n");
        Assign(q.solveText1, "\n\nconsequent is =", q.answer);
        return;
    }
    // (k*x)^3 or (k*y)^3 leaves 32 bits once k*x or k*y reaches 1291: such a
    // pair cannot be stated, so the question is not asked.
    const std::optional<int32_t> antecedent = CheckedProduct(x, u, u2);
    if (!antecedent) {
        GiveUp(q);
        return;
    }
    const std::optional<int32_t> consequent = CheckedProduct(y, v, v2);
    if (!consequent) {
        GiveUp(q);
        return;
    }
    q.answer = *consequent;
    Assign(q.textquestion, "The ratio of  ", x, ":", y, ", ", u, ":", v, ", ", u2, ":", v2,
           ". If antecedent is ", *antecedent, ", what is consequent?");
    Assign(q.solveText, " Antecedent is\n", x, "x", u, "x", u2, "=", *antecedent,
           "\n Consequent is\n", y, "x", v, "x", v2, "=", q.answer, "\n");
    Assign(q.solveText1, "\n\n consequent is =", q.answer);
}

void ratio_2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t k = random.Range(2, 20);
    const int32_t x = random.Range(2, 100);
    const int32_t y = random.Range(2, 100);
    const int32_t z = random.Range(10, 100);
    // B's term of A:B scaled to agree with B:C; the sum S divides the total
    // k*S exactly, and bk * total stays below 1.4e8.
    const int32_t ak = k * x, bk = k * y;
    const int32_t sum = ak + bk + z, total = k * sum;
    q.answer = bk * total / sum;
    Assign(q.textquestion, "A:B=", x, ":", y, ", B:C ", bk, ":", z, "and A+B+C= ", total,
           " What is the value of B?");
    Assign(q.solveText, ScaledRatioLine(x, y, k, ak, bk), "\n B:C=", bk, ":", z, "\nA:B:C =", ak,
           ":", bk, ":", z, "\n\nSum of the ratios=", ak, "+", bk, "+", z, "=", sum,
           "\nValue of B=", total, " of ", bk, "/", sum, "=", q.answer, "\n");
    Assign(q.solveText1, "\n\n\n\nThe value of B is =", q.answer);
}

void ratio_3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t k = random.Range(2, 22);
    const int32_t f1 = random.Range(10, 50);
    const int32_t f2 = random.Range(10, 50);
    const int32_t f3 = k * f1;
    q.answer = k * f2;
    Assign(q.textquestion, "Find the fourth propotional of ", f1, ", ", f2, " and ", f3, "?");
    Assign(q.solveText, "Suppose, \nThe fourth propotional is X\nAccording to the question,\n", f1,
           ":", f2, "=", f3, ":X\n", f1, "/", f2, "=", f3, "/X\nX=(", f2, "x", f3, ")/", f1, "=",
           q.answer, "\n");
    Assign(q.solveText1, "\n\nThe fourth propotional is =", q.answer);
}

void ratio_4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t k = random.Range(2, 20);
    const int32_t x = random.Range(2, 100);
    const int32_t y = random.Range(2, 100);
    const int32_t z = random.Range(10, 100);
    const int32_t ak = k * x, bk = k * y;
    // The keypad types digits only, so the ratio C:B = z:bk of the worked
    // solution is asked as one number: B's term when C's term is z.
    q.answer = bk;
    Assign(q.textquestion, "A:B=", x, ":", y, "and A:C ", bk, ":", z, " then C:B?", " If C is ", z,
           ", what is B?");
    Assign(q.solveText, ScaledRatioLine(x, y, k, ak, bk), "\n A:C=", bk, ":", z, "\nA:B:C =", ak,
           ":", bk, ":", z, "\nSo,\nC:B=", z, ":", bk, "\n");
    Assign(q.solveText1, "\n\n\nC:B =", z, ":", bk, "\n");
}

}  // namespace aptiquiz
