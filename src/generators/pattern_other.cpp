#include "generators/pattern_other.h"

#include <initializer_list>

#include "generators/text_pieces.h"

// Every value here is small and positive: the largest is a leap year below
// 1910 or a product of two seeds (at most 8 x 14), so plain int32 arithmetic
// is safe and no member can ask for 0.

namespace aptiquiz {

namespace {

// The term `back` places from the end (1 is the last).
int32_t FromEnd(const QuestionState& q, size_t back) {
    return q.number[q.number.size() - back];
}

// Letter codes from the drawn capital and small codes: the small one starts
// when both codes are odd. Steps of `step` while the value stays within
// start + len.
void AppendLetterRun(QuestionState& q, int32_t step) {
    const int32_t start = (q.a % 2 == 1 && q.b % 2 == 1) ? q.b : q.a;
    for (int32_t value = start; value <= start + q.len; value += step) q.number.push_back(value);
}

bool IsLeapYear(int32_t year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Trial division by every d in 2..limit except the value itself.
bool HasNoDivisorUpTo(int32_t value, int32_t limit) {
    for (int32_t d = 2; d <= limit; ++d) {
        if (d != value && value % d == 0) return false;
    }
    return true;
}

// Euclid's remainder steps over the pair (first, second), starting with (b, a).
int32_t GreatestCommonDivisor(int32_t a, int32_t b) {
    int32_t first = b, second = a;
    for (int32_t rest = second % first; rest != 0; rest = second % first) {
        second = first;
        first = rest;
    }
    return first;
}

}  // namespace

void SquaresPlusConstant(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    const int32_t c = random.Range(1, 4);
    q.len = random.Range(6, 8);
    for (int32_t i = c; i <= c + q.len; ++i) q.number.push_back(c + i * i);
    q.solveText =
        "The rules for math is Xn=(i x i)+C\nwhere,\n i= is the sequence integer number\nC= is the "
        "integer number\n";
    // The last index, not the term before the answer.
    q.previous = c + q.len;
    const int32_t p = q.previous, r = c + p * p;
    Assign(q.solveText1, "Here,\nThe sequence integer number, i=", p,
           "\n The integer number, C =", c, "\n So answer is = ( ", p, " X ", p, " ) + ", c, " = ",
           r);
}

void ScaledSquares(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    const int32_t c = random.Range(1, 4);
    q.len = random.Range(5, 7);
    for (int32_t i = c; i <= c + q.len; ++i) q.number.push_back(i * i * c);
    q.solveText =
        "The rules for math is Xn=(i x i)+C\nWhere\n i= is the sequence integer number\nC= is the "
        "integer number\n";
    q.previous = c + q.len;
    const int32_t p = q.previous, r = c * p * p;
    Assign(q.solveText1, "Here,\nThe sequence integer number, i=", p,
           "\n The integer number, C =", c, "\n So answer is = ( ", p, " X ", p, " ) x ", c, " = ",
           r);
}

void Pattern_Prime(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    q.len = random.Range(15, 28);
    for (int32_t i = 2; i <= q.len; ++i) {
        if (HasNoDivisorUpTo(i, q.len)) q.number.push_back(i);
    }
    q.solveText =
        "   The is the Prime number series\n\nA prime number is a whole number greater than 1 "
        "whose "
        "only factors are 1 and itself.The first few prime numbers are 2, 3, 5, 7, 11, 13, 17, 19, "
        "23 and 29 ";
    q.previous = q.number.back();
    const int32_t p = q.previous;
    Assign(q.solveText1, "\n So answer is , ", p, " =1 x ", p);
}

void Pattern_OddEven(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    q.len = random.Range(15, 20);
    const bool lenIsOdd = q.len % 2 == 1;
    // Terms of len's own parity stand as they are; the others are raised by len.
    for (int32_t i = 10; i <= q.len; ++i) {
        const bool sameParity = (i % 2 == 1) == lenIsOdd;
        q.number.push_back(sameParity ? i : i + q.len);
    }
    q.solveText =
        lenIsOdd ? "The is sequence odd number one after series\n\nOdd numbers can NOT be divided "
                   "evenly into groups of two. The number five can be divided into two groups of "
                   "two and one group of one."
                 : "The is sequence number one after series\n\nEven numbers can be divided evenly "
                   "into groups of two. The number four can be divided into two groups of two.";
    q.previous = q.number.back();
    Assign(q.solveText1, "\n So answer is = ", q.previous);
}

void LeapYears(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    q.len = random.Range(1904, 1910);
    for (int32_t year = 1880; year <= q.len; ++year) {
        if (IsLeapYear(year)) q.number.push_back(year);
    }
    q.solveText =
        "The is the Leap year number series\n\nA leap year is a year which has 366 days. The extra "
        "day is the 29th February. There is a leap year every four years. ";
    q.previous = q.number.back();
    Assign(q.solveText1, "\n So answer is = ", q.previous);
}

void Pattern_ABC(QuestionState& q, Random& random, DebugLog&) {
    q.patternABC = true;
    q.number.clear();
    q.a = random.Range(65, 70);
    q.b = random.Range(97, 104);
    q.len = random.Range(25, 30);
    const int32_t s = random.Range(1, 6);
    const int32_t c = s + 1;
    AppendLetterRun(q, c);
    q.solveText =
        "The rules for math is Xn=(Xn-1)+ C\nwhere Xn= is the finding number\nC= is the different "
        "of "
        "two previous number\n";
    q.previous = FromEnd(q, 2);
    const int32_t p = q.previous, r = p + c;
    Assign(q.solveText1, "Here, \n Previous number is, Xn-1 = ", p,
           "\nThe different of two previous number, C=", c, "\n So answer is = ", p, " +", c, " = ",
           r);
}

void Pattern_ABC_Value(QuestionState& q, Random& random, DebugLog&) {
    q.patternABC = true;
    q.patternABC_value = true;
    q.number.clear();
    q.a = random.Range(65, 70);
    q.b = random.Range(97, 104);
    q.len = random.Range(15, 20);
    const int32_t s = random.Range(1, 3);
    AppendLetterRun(q, s + 1);
    q.solveText =
        "The rules for math is Xn=(Xn-1)+ C\nwhere,\n Xn= is the tearm number\nC= is the different "
        "two previous number\n";
    // The display alternates letters and values: the two values shown before
    // the asked one are third and fifth from the end.
    q.previous = FromEnd(q, 3);
    q.before = FromEnd(q, 5);
    const int32_t p = q.previous, c = p - q.before, r = p + c;
    Assign(q.solveText1, "Here, \n Previous number is, Xn-1 = ", p,
           "\nThe different two previous number, C=", c, "\n So answer is = ", p, " +", c, " = ",
           r);
}

void Pattern_LCM(QuestionState& q, Random& random, DebugLog&) {
    q.number.clear();
    q.a = random.Range(1, 4);
    q.b = random.Range(4, 7);
    q.number.push_back(q.a);
    q.number.push_back(q.b);
    q.len = random.Range(50, 60);
    for (int32_t i = 1; i <= q.len; ++i) {
        if (i % q.a == 0 && i % q.b == 0) q.number.push_back(i);
    }
    q.solveText =
        "This is the common multiple series\n\n A common multiple is a number that is a multiple "
        "of "
        "two or more numbers.";
    q.previous = q.number.back();
    Assign(q.solveText1, "Here,\n The common multiples of ", q.a, " and ", q.b,
           "\nSo answer is = ", q.previous);
}

void GcdAndLcmPairs(QuestionState& q, Random&, DebugLog&) {
    const int32_t product = q.a * q.b;
    const int32_t g = GreatestCommonDivisor(q.a, q.b);
    q.a = g;
    q.b = 0;
    const int32_t lcm = product / g;
    for (int32_t term : {g, lcm, g, lcm}) q.number.push_back(term);
    q.solveText =
        "This is the GCD and LCM series after two sequence number\nThe greatest common divisor "
        "(GCD), of two numbers is the largest number that divides them. The least common multiple "
        "(LCM) of two numbers is the smallest number (not zero) that is a multiple of both.";
    q.previous = FromEnd(q, 2);
    const int32_t p = q.previous, lcmShown = FromEnd(q, 3), r = q.number.back();
    Assign(q.solveText1, "\n \nHere,", p, " and ", lcmShown, " of GCD and LCM are ", p, " and ", r,
           "\nSo answer is = ", r);
}

}  // namespace aptiquiz
