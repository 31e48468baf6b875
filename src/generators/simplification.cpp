#include "generators/simplification.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/shared_draws.h"
#include "generators/worded_problem.h"

// Every figure here is below 2,000 and every value below 100,000 (the
// largest is a square below 41² plus a cube below 13³, or a percentage of
// 1,000), so plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

constexpr std::string_view kConclusion = "So the value is {answer}.";

enum Form { kOrder, kFractions, kDecimals, kPercentages, kPowers, kRoots, kNearPercent, kNearRoot };

// The family's wording, one entry per form, filled from the figures by name.
constexpr Wording kTexts[] = {
    // kOrder
    {"Simplify: {a} ÷ {b} × {c} + ({d} - {e}) × {f} - {g} = ?",
     "Brackets first: {d} - {e} = {bracket}\n"
     "Then ÷ and × from left to right: {a} ÷ {b} = {quotient}, {quotient} × {c} = {first}, "
     "{bracket} × {f} = {second}\n"
     "Then + and - from left to right: {first} + {second} - {g} = {answer}",
     kConclusion},
    // kFractions
    {"Simplify: {a}/{b} of {x} + {c}/{d} ÷ {e}/{f} - {g}/{h} of {y} = ?",
     "\"of\" means multiply, and it comes first: {a}/{b} of {x} = {x} ÷ {b} × {a} = {first}, "
     "{g}/{h} of {y} = {y} ÷ {h} × {g} = {third}\n"
     "Dividing by a fraction is multiplying by its reciprocal: {c}/{d} ÷ {e}/{f} = {c}/{d} × "
     "{f}/{e} = {top}/{bottom} = {second}\n"
     "Then + and - from left to right: {first} + {second} - {third} = {answer}",
     kConclusion},
    // kDecimals
    {"Simplify: {a} × {b} + {c} ÷ {d} - {e} × {f} = ?",
     "÷ and × come before + and -: {a} × {b} = {first}, {c} ÷ {d} = {cTenths} ÷ {dTenths} = "
     "{second}, {e} × {f} = {third}\n"
     "Then + and - from left to right: {first} + {second} - {third} = {answer}",
     kConclusion},
    // kPercentages
    {"What is {p} of {x} + {r} of {y}?",
     "{p} of {x} = {x} × {pParts}/100 = {first}\n"
     "{r} of {y} = {y} × {rParts}/100 = {second}\n"
     "{first} + {second} = {answer}",
     kConclusion},
    // kPowers
    {"Simplify: {a}² - {b}² + {c}³ = ?",
     "{a}² = {a} × {a} = {aSquare}\n"
     "{b}² = {b} × {b} = {bSquare}\n"
     "{c}³ = {c} × {c} × {c} = {cCube}\n"
     "{aSquare} - {bSquare} + {cCube} = {answer}",
     kConclusion},
    // kRoots
    {"Simplify: √{a} × {b} + ∛{c} - √{d} = ?",
     "√{a} = {aRoot}, since {aRoot} × {aRoot} = {a}\n"
     "∛{c} = {cRoot}, since {cRoot} × {cRoot} × {cRoot} = {c}\n"
     "√{d} = {dRoot}, since {dRoot} × {dRoot} = {d}\n"
     "{aRoot} × {b} = {first}, then {first} + {cRoot} - {dRoot} = {answer}",
     kConclusion},
    // kNearPercent
    {"{p} of {x} + {y} × {z} is approximately equal to which whole number? Round each number "
     "to the nearest whole number first.",
     "Each number to the nearest whole number: {p} ≈ {pWhole}, {x} ≈ {xWhole}, {y} ≈ {yWhole}, "
     "{z} ≈ {zWhole}\n"
     "{pWhole} of {xWhole} = {first}, {yWhole} × {zWhole} = {second}\n"
     "{first} + {second} = {answer}",
     kConclusion},
    // kNearRoot
    {"√{a} × {b} + {c} ÷ {d} is approximately equal to which whole number? Round each number "
     "to the nearest whole number first.",
     "Each number to the nearest whole number: {a} ≈ {aWhole}, {b} ≈ {bWhole}, {c} ≈ {cWhole}, "
     "{d} ≈ {dWhole}\n"
     "√{aWhole} = {aRoot}, so {aRoot} × {bWhole} = {first}\n"
     "{cWhole} ÷ {dWhole} = {second}\n"
     "{first} + {second} = {answer}",
     kConclusion},
};

StatedFigure Hundredths(std::string name, int32_t value) {
    return {std::move(name), value, FigureKind::kInteger, 2};
}

// A value in tenths: shown as a decimal, or as a whole number when it is one.
StatedFigure Tenths(std::string name, int32_t tenths) {
    if (tenths % 10 == 0) return Whole(std::move(name), tenths / 10);
    return {std::move(name), tenths, FigureKind::kInteger, 1};
}

// A fraction in its lowest terms.
struct Fraction {
    int32_t top;
    int32_t bottom;
};

Fraction Lowest(int32_t top, int32_t bottom) {
    const int32_t common = std::gcd(top, bottom);
    return {top / common, bottom / common};
}

// A proper fraction drawn as a denominator in [2, 10) and a numerator in
// [1, min(denominator, below)), in its lowest terms: below 1, so its
// denominator stays at least 2.
Fraction DrawProperFraction(Random& random, int32_t below = 10) {
    const int32_t bottom = random.Range(2, 10);
    const int32_t top = random.Range(1, std::min(bottom, below));
    return Lowest(top, bottom);
}

// A whole number moved off by 1 to `spread` hundredths either way, never by
// none: rounded to the nearest whole number it comes back.
int32_t NearOffset(Random& random, int32_t spread) {
    const int32_t drawn = random.Range(0, 2 * spread);
    return drawn < spread ? drawn - spread : drawn - spread + 1;
}

// Offsets for the figures of an approximation: a few hundredths for the
// small ones (below 100), up to 0.45 for the large ones.
constexpr int32_t kSmallSpread = 9;
constexpr int32_t kLargeSpread = 45;

int32_t NearHundredths(Random& random, int32_t whole, int32_t spread) {
    const int32_t offset = NearOffset(random, spread);
    return whole * 100 + offset;
}

WordedProblem OrderOfOperations(Random& random) {
    const int32_t b = random.Range(2, 10);
    const int32_t quotient = random.Range(2, 13);
    const int32_t c = random.Range(2, 10);
    const int32_t e = random.Range(2, 10);
    const int32_t bracket = random.Range(2, 10);
    const int32_t f = random.Range(2, 10);
    const int32_t first = quotient * c;
    const int32_t second = bracket * f;
    // Below the sum, so the answer is at least 1.
    const int32_t g = random.Range(1, first + second);
    const int32_t answer = first + second - g;
    return {answer,
            {Whole("a", b * quotient), Whole("b", b), Whole("c", c), Whole("d", e + bracket),
             Whole("e", e), Whole("f", f), Whole("g", g)},
            {Whole("bracket", bracket), Whole("quotient", quotient), Whole("first", first),
             Whole("second", second), Whole("answer", answer)}};
}

WordedProblem FractionsOf(Random& random) {
    const Fraction ab = DrawProperFraction(random);
    const int32_t xParts = random.Range(2, 13);
    const int32_t first = ab.top * xParts;
    // c/d ÷ e/f comes out as `second`: e/f is c/d divided by it.
    const Fraction cd = DrawProperFraction(random);
    const int32_t second = random.Range(2, 10);
    const Fraction ef = Lowest(cd.top, cd.bottom * second);
    const int32_t sum = first + second;
    // g/h of y stays below the sum: g below it, y's share of h at most
    // (sum - 1) / g.
    const Fraction gh = DrawProperFraction(random, sum);
    const int32_t yParts = random.Range(1, std::min(13, (sum - 1) / gh.top + 1));
    const int32_t third = gh.top * yParts;
    const int32_t answer = sum - third;
    return {answer,
            {Whole("a", ab.top), Whole("b", ab.bottom), Whole("x", ab.bottom * xParts),
             Whole("c", cd.top), Whole("d", cd.bottom), Whole("e", ef.top), Whole("f", ef.bottom),
             Whole("g", gh.top), Whole("h", gh.bottom), Whole("y", gh.bottom * yParts)},
            {Whole("first", first), Whole("second", second), Whole("third", third),
             Whole("top", cd.top * ef.bottom), Whole("bottom", cd.bottom * ef.top),
             Whole("answer", answer)}};
}

// A factor in tenths and a whole number it multiplies into a whole
// product: `tenths` times a multiple of 10 / gcd(tenths, 10).
struct DecimalProduct {
    int32_t tenths;
    int32_t factor;
    int32_t product;
};

// The factor's multiple is drawn in [1, 6), and no further than keeps the
// product at most `mostProduct` (itself at least the step, so the range is
// never empty).
DecimalProduct DrawDecimalProduct(Random& random, int32_t tenths, int32_t mostProduct) {
    const int32_t unit = 10 / std::gcd(tenths, 10);
    const int32_t step = tenths * unit / 10;
    const int32_t multiple = random.Range(1, std::min(5, mostProduct / step) + 1);
    return {tenths, unit * multiple, step * multiple};
}

// Every decimal below 10 with one place has a step below 100.
constexpr int32_t kAnyProduct = 500;

WordedProblem DecimalOperations(Random& random) {
    const int32_t units = random.Range(1, 10);
    const int32_t tenthDigit = random.Range(1, 10);
    const DecimalProduct first = DrawDecimalProduct(random, 10 * units + tenthDigit, kAnyProduct);
    const int32_t dTenths = random.Range(1, 10);
    const int32_t second = random.Range(2, 21);
    const int32_t sum = first.product + second;
    // 0.e × f stays below the sum: e below it (the step e / gcd(e, 10) is at
    // most e), and the multiple at most (sum - 1) / step.
    const int32_t eTenths = random.Range(1, std::min(10, sum));
    const DecimalProduct third = DrawDecimalProduct(random, eTenths, sum - 1);
    const int32_t answer = sum - third.product;
    const int32_t cTenths = second * dTenths;
    return {answer,
            {Tenths("a", first.tenths), Whole("b", first.factor), Tenths("c", cTenths),
             Tenths("d", dTenths), Tenths("e", eTenths), Whole("f", third.factor)},
            {Whole("first", first.product), Whole("second", second), Whole("third", third.product),
             Whole("cTenths", cTenths), Whole("dTenths", dTenths), Whole("answer", answer)}};
}

// A percentage in [1, 100) and a number from 20 to 1,000 of which it is a
// whole number: a multiple of 100 / gcd(p, 100).
struct PercentOf {
    int32_t percent;
    int32_t number;
    int32_t part;
};

PercentOf DrawPercentOf(Random& random) {
    const int32_t percent = random.Range(1, 100);
    const int32_t unit = 100 / std::gcd(percent, 100);
    const int32_t multiple = random.Range((20 + unit - 1) / unit, 1000 / unit + 1);
    return {percent, unit * multiple, percent * multiple * unit / 100};
}

WordedProblem PercentagesOf(Random& random) {
    const PercentOf first = DrawPercentOf(random);
    const PercentOf second = DrawPercentOf(random);
    const int32_t answer = first.part + second.part;
    return {answer,
            {PerCent("p", first.percent), Whole("x", first.number), PerCent("r", second.percent),
             Whole("y", second.number)},
            {Whole("pParts", first.percent), Whole("rParts", second.percent),
             Whole("first", first.part), Whole("second", second.part), Whole("answer", answer)}};
}

WordedProblem SquaresAndCubes(Random& random) {
    const int32_t a = random.Range(11, 41);
    const int32_t b = random.Range(2, a);
    const int32_t c = random.Range(2, 13);
    const int32_t answer = a * a - b * b + c * c * c;
    return {answer,
            {Whole("a", a), Whole("b", b), Whole("c", c)},
            {Whole("aSquare", a * a), Whole("bSquare", b * b), Whole("cCube", c * c * c),
             Whole("answer", answer)}};
}

WordedProblem RootsOf(Random& random) {
    const int32_t aRoot = random.Range(2, 31);
    const int32_t b = random.Range(2, 10);
    const int32_t cRoot = random.Range(2, 11);
    const int32_t sum = aRoot * b + cRoot;
    const int32_t dRoot = random.Range(1, std::min(31, sum));
    const int32_t answer = sum - dRoot;
    return {answer,
            {Whole("a", aRoot * aRoot), Whole("b", b), Whole("c", cRoot * cRoot * cRoot),
             Whole("d", dRoot * dRoot)},
            {Whole("aRoot", aRoot), Whole("cRoot", cRoot), Whole("dRoot", dRoot),
             Whole("first", aRoot * b), Whole("answer", answer)}};
}

WordedProblem NearPercentOf(Random& random) {
    const int32_t p = 5 * random.Range(2, 20);
    const int32_t pNear = NearHundredths(random, p, kSmallSpread);
    const int32_t x = 100 * random.Range(2, 10);
    const int32_t xNear = NearHundredths(random, x, kLargeSpread);
    const int32_t y = random.Range(11, 30);
    const int32_t yNear = NearHundredths(random, y, kSmallSpread);
    const int32_t z = random.Range(3, 20);
    const int32_t zNear = NearHundredths(random, z, kSmallSpread);
    const int32_t first = p * x / 100;
    const int32_t second = y * z;
    const int32_t answer = first + second;
    return {answer,
            {PerCent("p", pNear, 2), Hundredths("x", xNear), Hundredths("y", yNear),
             Hundredths("z", zNear)},
            {PerCent("pWhole", p), Whole("xWhole", x), Whole("yWhole", y), Whole("zWhole", z),
             Whole("first", first), Whole("second", second), Whole("answer", answer)}};
}

WordedProblem NearRootOf(Random& random) {
    const int32_t aRoot = random.Range(11, 40);
    const int32_t aNear = NearHundredths(random, aRoot * aRoot, kLargeSpread);
    const int32_t b = random.Range(2, 13);
    const int32_t bNear = NearHundredths(random, b, kSmallSpread);
    const int32_t d = random.Range(3, 20);
    const int32_t dNear = NearHundredths(random, d, kSmallSpread);
    const int32_t second = random.Range(5, 31);
    const int32_t c = d * second;
    const int32_t cNear = NearHundredths(random, c, kLargeSpread);
    const int32_t first = aRoot * b;
    const int32_t answer = first + second;
    return {answer,
            {Hundredths("a", aNear), Hundredths("b", bNear), Hundredths("c", cNear),
             Hundredths("d", dNear)},
            {Whole("aWhole", aRoot * aRoot), Whole("bWhole", b), Whole("cWhole", c),
             Whole("dWhole", d), Whole("aRoot", aRoot), Whole("first", first),
             Whole("second", second), Whole("answer", answer)}};
}

// Words the question with the family's table and records what it states.
// Every form's draws give an answer of at least 1: nothing is given up.
void WriteSimplification(QuestionState& q, Form form, const WordedProblem& problem) {
    BeginWordProblem(q);
    AskWorded(q, kTexts[form], problem);
}

}  // namespace

void simplification_1(QuestionState& q, Random& random, DebugLog&) {
    WriteSimplification(q, kOrder, OrderOfOperations(random));
}

void simplification_2(QuestionState& q, Random& random, DebugLog&) {
    WriteSimplification(q, kFractions, FractionsOf(random));
}

void simplification_3(QuestionState& q, Random& random, DebugLog&) {
    WriteSimplification(q, kDecimals, DecimalOperations(random));
}

void simplification_4(QuestionState& q, Random& random, DebugLog&) {
    WriteSimplification(q, kPercentages, PercentagesOf(random));
}

void simplification_5(QuestionState& q, Random& random, DebugLog&) {
    WriteSimplification(q, kPowers, SquaresAndCubes(random));
}

void simplification_6(QuestionState& q, Random& random, DebugLog&) {
    WriteSimplification(q, kRoots, RootsOf(random));
}

void simplification_7(QuestionState& q, Random& random, DebugLog&) {
    WriteSimplification(q, kNearPercent, NearPercentOf(random));
}

void simplification_8(QuestionState& q, Random& random, DebugLog&) {
    WriteSimplification(q, kNearRoot, NearRootOf(random));
}

}  // namespace aptiquiz
