#include "generators/pattern_fibonacci.h"

#include "generators/text_pieces.h"

// Every value here stays below 4000: the seeds are at most 14, the lists at
// most ten terms, the constants at most 9, so plain int32 arithmetic is safe.

namespace aptiquiz {

namespace {

// The term `back` places from the end (1 is the last).
int32_t FromEnd(const QuestionState& q, size_t back) {
    return q.number[q.number.size() - back];
}

// P, and Q when the member uses it, into `previous` and `before`.
void TakePrevious(QuestionState& q, bool usesBefore) {
    q.previous = FromEnd(q, 2);
    if (usesBefore) q.before = FromEnd(q, 3);
}

// Repeats `times` steps of a two-term recurrence over the running a and b.
template <typename Step>
void GrowFromSeeds(QuestionState& q, int32_t times, Step next) {
    for (int32_t k = 0; k < times; ++k) {
        const int32_t t = next(q.a, q.b);
        q.a = q.b;
        q.b = t;
        q.number.push_back(t);
    }
}

// Restarts the list from `start` and adds step(i) for i = first..last.
template <typename Step>
void GrowByStep(QuestionState& q, int32_t start, int32_t first, int32_t last, Step step) {
    q.a = start;
    q.number.push_back(q.a);
    for (int32_t i = first; i <= last; ++i) {
        q.a = q.a + step(i);
        q.number.push_back(q.a);
    }
}

}  // namespace

void Pattern_Fibonacci(QuestionState& q, Random&, DebugLog&) {
    GrowFromSeeds(q, q.len + 1, [](int32_t a, int32_t b) { return a + b; });
    q.solveText =
        "    This is the fabonacci series\n\nThe rules for math is Xn=Xn-1+Xn-2 \nwhere Xn= is the "
        "finding number \n";
    TakePrevious(q, true);
    const int32_t p = q.previous, b = q.before, r = p + b;
    Assign(q.solveText1, "Here, \nPrevious number is, Xn-1 = ", p,
           "\nPrevious number before that is, Xn-2 = ", b, "\n\nSo answer is = ", p, " + ", b, "=",
           r);
}

void Pattern_Fibonacci1(QuestionState& q, Random& random, DebugLog&) {
    int32_t x = random.Range(0, 20);
    q.number.push_back(x);
    for (int32_t k = 0; k < q.len + 1; ++k) {
        const int32_t t = x + q.a;
        q.a = q.b;
        q.b = x;
        x = t;
        q.number.push_back(t);
    }
    q.solveText =
        "This is the modified fabonacci series\n\nThe rules for math is Xn=Xn-1+Xn-3 \nwhere Xn= "
        "is "
        "the finding number \n";
    TakePrevious(q, false);
    const int32_t p = q.previous, third = FromEnd(q, 4), r = p + third;
    Assign(q.solveText1, "Here, \nPrevious number is,Xn-1 = ", p,
           "\n Previous 3rd number is,Xn-3 = ", third, "\n\nSo answer is = ", p, " + ", third, "=",
           r);
}

void Pattern_Fibonacci2(QuestionState& q, Random& random, DebugLog&) {
    const int32_t c = random.Range(1, 5);
    q.len = 2;
    GrowFromSeeds(q, 3, [c](int32_t a, int32_t b) { return a + b + c * (b - a); });
    q.solveText =
        "The rules for math is Xn=(Xn-1)+(Xn-2)+{(Xn-2)-(Xn-1)}*C\nwhere,\n Xn= is the finding "
        "number\nC= is the integer number \n";
    TakePrevious(q, true);
    const int32_t p = q.previous, b = q.before, r = p + b + c * (p - b);
    Assign(q.solveText1, "Here, \n Previous number is,Xn-1 = ", p,
           "\nPrevious before number is,Xn-2 = ", b, " & C is = ", c, "\n So answer is = ( ", p,
           " + ", b, " ) + {( ", p, " - ", b, " ) x ", c, "} = ", r);
}

void Pattern_Fibonacci3(QuestionState& q, Random& random, DebugLog&) {
    const int32_t c = random.Range(1, 10);
    GrowFromSeeds(q, q.len + 1, [c](int32_t, int32_t b) { return c + 2 * b; });
    q.solveText =
        "The rules for math is Xn=(Xn-1)+(Xn-2)+{(Xn-2)-(Xn-1)}+C\nwhere,\n Xn= is the finding "
        "number 'n'\nC= is the integer number \n";
    TakePrevious(q, true);
    const int32_t p = q.previous, b = q.before, r = c + 2 * p;
    Assign(q.solveText1, "Here, \n Previous number is,Xn-1 = ", p,
           "\nPrevious before number is,Xn-2 = ", b, " & C is = ", c, "\n So answer is = ( ", p,
           " + ", b, " ) + ( ", p, " - ", b, " ) + ", c, " = ", r);
}

void Pattern_Fibonacci4(QuestionState& q, Random&, DebugLog&) {
    GrowFromSeeds(q, q.len + 1, [](int32_t, int32_t b) { return 2 * b; });
    q.solveText =
        "The rules for math is Xn=(Xn-1)+(Xn-2)+{(Xn-2)-(Xn-1)\nwhere,\n Xn= is the finding number "
        "'n'\n";
    TakePrevious(q, true);
    const int32_t p = q.previous, b = q.before, r = 2 * p;
    Assign(q.solveText1, "Here, \n Previous number is,Xn-1 = ", p,
           "\nPrevious before number is,Xn-2 = ", b, "\n So answer is = ( ", p, " + ", b, " ) +( ",
           p, " - ", b, " ) + = ", r);
}

void Pattern_Fibonacci5(QuestionState& q, Random& random, DebugLog&) {
    const int32_t c = random.Range(1, 5);
    q.len = 2;
    GrowFromSeeds(q, 3, [c](int32_t a, int32_t b) { return (a + b) * (c + 1); });
    q.solveText =
        "The rules for math is Xn=(Xn-1)+(Xn-2)+{(Xn-2)+(Xn-1)}*C\nwhere,\n Xn= is the finding "
        "number 'n'\nC= is the integer number \n";
    TakePrevious(q, true);
    const int32_t p = q.previous, b = q.before, r = (c + 1) * (p + b);
    Assign(q.solveText1, "Here, \n Previous number is, Xn-1 = ", p,
           "\nprevious before number is, Xn-2 = ", b, " & C is = ", c, "\n So answer is =( ", p,
           " ) + ( ", b, " ) + {( ", p, " + ", b, " ) x ", c, "} = ", r);
}

void Pattern_Fibonacci6(QuestionState& q, Random& random, DebugLog&) {
    const int32_t c = random.Range(1, 10);
    q.len = 3;
    GrowFromSeeds(q, 4, [c](int32_t a, int32_t b) { return c + 2 * (a + b); });
    q.solveText =
        "The rules for math is Xn=(Xn-1)+(Xn-2)+(Xn-2)+(Xn-1)+C\nwhere,\n Xn= is the finding "
        "number\nC= is the integer number \n";
    TakePrevious(q, true);
    const int32_t p = q.previous, b = q.before, r = c + 2 * (p + b);
    Assign(q.solveText1, "Here, \n Previous number is, Xn-1 = ", p,
           "\nPrevious before number is, Xn-2 = ", b, " & C is = ", c, "\n So answer is = ( ", p,
           " + ", b, " ) + ( ", p, " + ", b, " ) + ", c, " = ", r);
}

void Pattern_Fibonacci7(QuestionState& q, Random&, DebugLog&) {
    const int32_t d = q.b - q.a;
    for (int32_t i = 2; i <= q.len + 1; ++i) {
        const int32_t newest = q.number.back();
        const int32_t t = newest + d + (i - 1);
        q.a = newest;
        q.b = t;
        q.number.push_back(t);
    }
    q.solveText =
        "The rules for math is Xn=(Xn-1)+i\nwhere,\n Xn= is the finding number\ni= is the sequence "
        "integer number\n";
    TakePrevious(q, true);
    const int32_t p = q.previous, s = d + q.len, r = p + s;
    Assign(q.solveText1, "Here, \n Previous number is, Xn-1 = ", p,
           "\n The sequence integer number is, i=", s, "\n So answer is = ( ", p, " + ", s,
           " )= ", r);
}

void Pattern_Fibonacci8(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    const int32_t c = random.Range(1, 5);
    GrowByStep(q, q.a, 1, q.len, [c](int32_t i) { return i * c; });
    q.solveText =
        "The rules for math is Xn=(Xn-1)+( i*C )\nwhere,\n Xn= is the finding number\ni= is the "
        "sequence integer number\nC= is the integer number";
    TakePrevious(q, false);
    const int32_t p = q.previous, l = q.len, r = p + l * c;
    Assign(q.solveText1, "Here, \n Previous number is, Xn-1 = ", p,
           "\nThe sequence integer number, i=", l, "\nThe integer number, C = ", c,
           "\n So answer is = ", p, " + ( ", l, " x ", c, " ) = ", r);
}

void Pattern_Fibonacci9(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    const int32_t c = random.Range(1, 4);
    q.len = random.Range(7, 10);
    GrowByStep(q, q.a, c, q.len, [c](int32_t i) { return i * c + c; });
    q.solveText =
        "The rules for math is Xn=(Xn-1)+(i * C+ C)\nwhere, Xn= is the finding number\ni= is the "
        "sequence integer number\nC= is the integer number";
    TakePrevious(q, false);
    const int32_t p = q.previous, l = q.len, r = p + l * c + c;
    Assign(q.solveText1, "Here, \n Previous term is, Xn-1 = ", p,
           "\nThe sequence integer number, i=", l, "\nThe integer number, C = ", c,
           "\n So answer is = ", p, " + ( ", l, " x ", c, " + ", c, " ) = ", r);
}

void Pattern_Fibonacci10(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    const int32_t c = random.Range(1, 4);
    q.len = random.Range(7, 9);
    const int32_t start = random.Range(100, 150);
    GrowByStep(q, start, c, q.len, [c](int32_t i) { return -(i * c - c); });
    q.solveText =
        "The rules for math is Xn=(Xn-1)-(i * C- C)\nwhere Xn= is the finding number\ni= is the "
        "sequence integer number\nC= is the integer number";
    TakePrevious(q, false);
    const int32_t p = q.previous, l = q.len, r = p - (l * c - c);
    Assign(q.solveText1, "Here, \n Previous term is, Xn-1 = ", p,
           "\nThe sequence integer number, i=", l, "\nThe integer number, C = ", c,
           "\n So answer is = ", p, " - ( ", l, " x ", c, " - ", c, " ) = ", r);
}

void Pattern_Fibonacci11(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    const int32_t c = random.Range(0, 4);
    q.len = random.Range(7, 10);
    GrowByStep(q, q.a, c, q.len, [c](int32_t i) { return i * c - c; });
    q.solveText =
        "The rules for math is Xn=(Xn-1)+(i * C- C)\nwhere Xn= is finding number\ni= is the "
        "sequence integer number\nC= is the integer number";
    TakePrevious(q, false);
    const int32_t p = q.previous, l = q.len, r = p + l * c - c;
    Assign(q.solveText1, "Here,\n Previous term is, Xn-1 = ", p,
           "\nThe sequence integer number, i=", l, "\nThe integer number, C = ", c,
           "\nSo answer is = ", p, " + (", l, " x ", c, " - ", c, ") = ", r);
}

}  // namespace aptiquiz
