/*
 * Builds word problems on simple and compound interest whose answers are whole numbers. Each
 * generator calls BeginWordProblem, draws its terms from Random and hands them to a builder, which
 * returns the answer, the figures the question states and the figures kept for the solution. Ask
 * then joins that problem to the wording an InterestText value picks. Most terms are drawn so that
 * the divisions come out exact. The half-yearly builder rounds instead and may return no problem,
 * and Ask then gives the question up.
 */
#include "generators/interest.h"

#include <cstddef>
#include <numeric>
#include <optional>
#include <span>

#include "generators/shared_draws.h"
#include "generators/worded_problem.h"

// Sums stay within ₹200,000 and rates within 20%, so every product here is
// far inside 64 bits: the largest, a half-yearly amount before division, is
// ₹50,000 x 110^6 < 10^17. Every answer is a sum of money or a count of years
// or per cent, well inside 32 bits.

namespace aptiquiz {

namespace {

// Each value is the index of its wording in kInterestTexts, so a value added or moved here needs
// its row added or moved there. The compiler does not notice a mismatch: a swapped pair would
// print one question's text with another's figures.
enum class InterestText : size_t {
    kSimpleInterest,
    kSimplePrincipal,
    kSimpleRate,
    kSimpleTime,
    kCompoundInterestYearly,
    kCompoundAmountYearly,
    kCompoundInterestHalfYearly,
    kCompoundAmountHalfYearly,
    kDifferenceToSum,
    kSumToDifference,
    kDoublesRate,
    kTreblesRate,
    kDoublesTime,
    kTreblesTime,
};

// In the order of InterestText.
constexpr Wording kInterestTexts[] = {
    {"Find the simple interest on {principal} for {years} years at {rate} a year.",
     "Simple interest = principal x rate x time / 100\n"
     "= {principal} x {rate_number} x {years} / 100\n"
     "= {interest}",
     "So the simple interest is {interest}."},
    {"A sum of money earns {interest} as simple interest in {years} years at {rate} a year. "
     "Find the sum.",
     "Principal = interest x 100 / (rate x time)\n"
     "= {interest} x 100 / ({rate_number} x {years})\n"
     "= {interest_hundreds} / {rate_years}\n"
     "= {principal}",
     "So the sum is {principal}."},
    {"A sum of {principal} amounts to {amount} in {years} years at simple interest. Find the "
     "rate of interest a year, in per cent.",
     "Interest = {amount} - {principal} = {interest}\n"
     "Rate = interest x 100 / (principal x time)\n"
     "= {interest} x 100 / ({principal} x {years})\n"
     "= {rate}",
     "So the rate of interest is {rate} a year."},
    {"In how many years will {principal} earn {interest} as simple interest at {rate} a year?",
     "Time = interest x 100 / (principal x rate)\n"
     "= {interest} x 100 / ({principal} x {rate_number})\n"
     "= {years} years",
     "So it takes {years} years."},
    {"Find the compound interest on {principal} for {years} years at {rate} a year, "
     "compounded yearly.",
     "Amount = principal x (1 + rate/100)^years\n"
     "= {principal} x (1 + {rate_number}/100)^{years}\n"
     "= {principal} x ({growth_num}/{growth_den})^{years}\n"
     "= {principal} x {power_num}/{power_den}\n"
     "= {amount}\n"
     "Compound interest = {amount} - {principal} = {interest}",
     "So the compound interest is {interest}."},
    {"What will {principal} amount to in {years} years at {rate} a year compound interest, "
     "compounded yearly?",
     "Amount = principal x (1 + rate/100)^years\n"
     "= {principal} x (1 + {rate_number}/100)^{years}\n"
     "= {principal} x ({growth_num}/{growth_den})^{years}\n"
     "= {principal} x {power_num}/{power_den}\n"
     "= {amount}",
     "So the amount is {amount}."},
    {"Find the compound interest, to the nearest rupee, on {principal} for {years} years at "
     "{rate} a year, compounded half-yearly.",
     "Compounded half-yearly, the rate is {half_rate} for each of {periods} half-years.\n"
     "Amount = {principal} x (1 + {half_rate_number}/100)^{periods}\n"
     "= {amount_paise} to the paisa\n"
     "Compound interest = {amount_paise} - {principal} = {interest_paise}",
     "To the nearest rupee, the compound interest is {interest}."},
    {"What will {principal} amount to, to the nearest rupee, in {years} years at {rate} a year "
     "compound interest, compounded half-yearly?",
     "Compounded half-yearly, the rate is {half_rate} for each of {periods} half-years.\n"
     "Amount = {principal} x (1 + {half_rate_number}/100)^{periods}\n"
     "= {amount_paise} to the paisa",
     "To the nearest rupee, the amount is {amount}."},
    {"The difference between the compound interest, compounded yearly, and the simple interest "
     "on a sum for {years} years at {rate} a year is {difference}. Find the sum.",
     "For 2 years, compound interest - simple interest = principal x (rate/100)^2\n"
     "{difference} = principal x ({rate_number}/100)^2 = principal x {rate_square}/10000\n"
     "Principal = {difference} x 10000 / {rate_square}\n"
     "= {principal}",
     "So the sum is {principal}."},
    {"Find the difference between the compound interest, compounded yearly, and the simple "
     "interest on {principal} for {years} years at {rate} a year.",
     "For 2 years, compound interest - simple interest = principal x (rate/100)^2\n"
     "= {principal} x ({rate_number}/100)^2\n"
     "= {principal} x {rate_square}/10000\n"
     "= {difference}",
     "So the difference is {difference}."},
    {"A sum of money doubles itself in {years} years at simple interest. Find the rate of "
     "interest a year, in per cent.",
     "When the sum doubles, the interest equals the principal.\n"
     "Rate = interest x 100 / (principal x time) = 1 x 100 / {years}\n"
     "= {rate}",
     "So the rate of interest is {rate} a year."},
    {"A sum of money trebles itself in {years} years at simple interest. Find the rate of "
     "interest a year, in per cent.",
     "When the sum trebles, the interest is twice the principal.\n"
     "Rate = interest x 100 / (principal x time) = 2 x 100 / {years}\n"
     "= {rate}",
     "So the rate of interest is {rate} a year."},
    {"In how many years will a sum of money double itself at {rate} a year simple interest?",
     "When the sum doubles, the interest equals the principal.\n"
     "Time = interest x 100 / (principal x rate) = 1 x 100 / {rate_number}\n"
     "= {years} years",
     "So it takes {years} years."},
    {"In how many years will a sum of money treble itself at {rate} a year simple interest?",
     "When the sum trebles, the interest is twice the principal.\n"
     "Time = interest x 100 / (principal x rate) = 2 x 100 / {rate_number}\n"
     "= {years} years",
     "So it takes {years} years."},
};

// Takes an optional so that every generator can end here: the builders that always succeed return
// a plain WordedProblem, which converts by itself, while the compound ones may return nothing.
void Ask(QuestionState& q, InterestText text, const std::optional<WordedProblem>& problem) {
    if (!problem) return GiveUp(q);
    AskWorded(q, kInterestTexts[static_cast<size_t>(text)], *problem);
}

// Whole-number power by repeated multiplication, exact where floating point would not be; an
// exponent of 0 gives 1. There is no overflow check, so callers must keep to small terms. The
// largest call here is 110^6, about 1.8 x 10^12.
int64_t Power(int64_t base, int32_t exponent) {
    int64_t result = 1;
    for (int32_t i = 0; i < exponent; ++i) result *= base;
    return result;
}

// ₹500 to ₹20,000 in hundreds, 2% to 15% a year, 2 to 7 years: the
// interest P x R x T / 100 is always whole.
struct SimpleTerms {
    int64_t principal = 0;
    int64_t rate = 0;
    int64_t years = 0;
    int64_t interest = 0;
};

// The upper bound of Range is left out, so Range(5, 201) gives 5 to 200. Each draw is a statement
// of its own, which fixes their order; as arguments of one call, C++ would leave that order open.
SimpleTerms DrawSimpleTerms(Random& random) {
    SimpleTerms t;
    const int32_t hundreds = random.Range(5, 201);
    t.principal = 100 * int64_t{hundreds};
    t.rate = random.Range(2, 16);
    t.years = random.Range(2, 8);
    // Multiplying before dividing keeps this exact, as the principal carries a factor of 100. ₹500
    // at 2% for 2 years gives 2000 / 100 = ₹20, the smallest interest that can be drawn.
    t.interest = t.principal * t.rate * t.years / 100;
    return t;
}

// The three parts are the answer, the figures for the question and the figures for the solution.
// The names must match the placeholders in the wording. The rate goes in twice: as a percentage
// for the prose and as a bare number for the arithmetic.
WordedProblem SimpleInterestProblem(const SimpleTerms& t) {
    return {static_cast<int32_t>(t.interest),
            {Rupees("principal", t.principal), PerCent("rate", t.rate), Whole("years", t.years)},
            {Whole("rate_number", t.rate), Rupees("interest", t.interest)}};
}

// Runs the same terms backwards. The sum is the answer, so it appears only among the solution's
// figures. With interest of ₹20 at 2% for 2 years, the working shows 2000 / 4 = ₹500.
WordedProblem SimplePrincipalProblem(const SimpleTerms& t) {
    return {static_cast<int32_t>(t.principal),
            {Rupees("interest", t.interest), Whole("years", t.years), PerCent("rate", t.rate)},
            {Whole("rate_number", t.rate), Rupees("interest_hundreds", 100 * t.interest),
             Whole("rate_years", t.rate * t.years), Rupees("principal", t.principal)}};
}

// The question states the amount, not the interest, so the solver must subtract first: ₹520 on
// ₹500 leaves ₹20, and 20 x 100 / (500 x 2) = 2 per cent. The interest is therefore a solution
// figure here.
WordedProblem SimpleRateProblem(const SimpleTerms& t) {
    return {static_cast<int32_t>(t.rate),
            {Rupees("principal", t.principal), Rupees("amount", t.principal + t.interest),
             Whole("years", t.years)},
            {Rupees("interest", t.interest), PerCent("rate", t.rate)}};
}

// Here the interest is stated and the years are held back for the solution, since they are what is
// asked.
WordedProblem SimpleTimeProblem(const SimpleTerms& t) {
    return {
        static_cast<int32_t>(t.years),
        {Rupees("principal", t.principal), Rupees("interest", t.interest), PerCent("rate", t.rate)},
        {Whole("rate_number", t.rate), Whole("years", t.years)}};
}

// (1 + R/100)^n as a reduced fraction, and the sum P that makes P times it
// whole: a multiple of the denominator, in whole hundreds.
struct YearlyTerms {
    int64_t rate = 0;
    int32_t years = 0;
    int64_t growthNum = 0;
    int64_t growthDen = 0;
    int64_t principal = 0;
};

YearlyTerms DrawYearlyTerms(Random& random) {
    YearlyTerms t;
    // Only 5, 10, 15 and 20 per cent are drawn. Their growth fractions reduce to 21/20, 11/10,
    // 23/20 and 6/5, which keeps the powers in the working short.
    const int32_t fives = random.Range(1, 5);
    t.rate = 5 * int64_t{fives};
    t.years = random.Range(2, 4);
    const int64_t common = std::gcd(t.rate + 100, int64_t{100});
    t.growthNum = (t.rate + 100) / common;
    t.growthDen = 100 / common;
    // The multiple has to carry the whole denominator power, not just the denominator, or a later
    // year would leave a fraction. At 5% for 3 years that power is 20^3 = 8000, already a multiple
    // of 100; at 20% for 2 years it is 25, which the lcm raises to 100.
    t.principal =
        DrawMultiple(random, std::lcm(Power(t.growthDen, t.years), int64_t{100}), 1000, 100000);
    return t;
}

// Works out the amount once and answers with it or with the interest, as askAmount says. Both go
// into the solution's figures, though the wording that asks for the amount has no use for the
// interest.
std::optional<WordedProblem> YearlyProblem(const YearlyTerms& t, bool askAmount) {
    const int64_t powerNum = Power(t.growthNum, t.years);
    const int64_t powerDen = Power(t.growthDen, t.years);
    // The exact division below relies on this test. Principals from DrawYearlyTerms are chosen to
    // pass it; for other terms a remainder yields no problem, not a truncated answer.
    if (t.principal * powerNum % powerDen != 0) return std::nullopt;
    // ₹8,000 at 5% for 3 years is 8000 x 9261 / 8000 = ₹9,261, so the interest is ₹1,261.
    const int64_t amount = t.principal * powerNum / powerDen;
    const int64_t interest = amount - t.principal;
    return WordedProblem{
        static_cast<int32_t>(askAmount ? amount : interest),
        {Rupees("principal", t.principal), Whole("years", t.years), PerCent("rate", t.rate)},
        {Whole("rate_number", t.rate), Whole("growth_num", t.growthNum),
         Whole("growth_den", t.growthDen), Whole("power_num", powerNum),
         Whole("power_den", powerDen), Rupees("amount", amount), Rupees("interest", interest)}};
}

// Half the yearly rate for each of twice as many periods; the amount is
// shown to the paisa and asked to the nearest rupee. An amount within half a
// paisa of half a rupee is given up: its rounding would depend on how a
// solver rounded on the way.
std::optional<WordedProblem> HalfYearlyProblem(int64_t principal, int64_t rate, int32_t years,
                                               bool askAmount) {
    // The yearly rate must be even, or this division would drop half a per cent. The caller
    // ensures it by drawing the half rate and doubling it.
    const int64_t halfRate = rate / 2;
    const int32_t periods = 2 * years;
    // The amount is kept as one exact fraction, so each rounding below starts from the true value
    // and no error builds up from period to period.
    const int64_t num = principal * Power(100 + halfRate, periods);
    const int64_t den = Power(100, periods);
    const NearestWhole amount = RoundToWhole(num, den);
    if (amount.nearHalf) return std::nullopt;
    // Rounded from the fraction again, not from the whole-rupee amount. ₹1,000 at 4% for 2 years
    // is 1000 x 1.02^4 = 1082.43216, so the working shows ₹1,082.43 and the amount asked is
    // ₹1,082.
    const int64_t amountPaise = RoundToHundredths(num, den);
    // The principal is whole, so taking it from the rounded amount gives the same result as
    // rounding the interest itself: ₹82 in the example above, beside ₹82.43 in the working.
    const int64_t interest = amount.value - principal;
    return WordedProblem{
        static_cast<int32_t>(askAmount ? amount.value : interest),
        {Rupees("principal", principal), Whole("years", years), PerCent("rate", rate)},
        {PerCent("half_rate", halfRate), Whole("half_rate_number", halfRate),
         Whole("periods", periods), Paise("amount_paise", amountPaise),
         Paise("interest_paise", amountPaise - 100 * principal), Rupees("amount", amount.value),
         Rupees("interest", interest)}};
}

// Over two years the compound interest exceeds the simple by P x (R/100)^2:
// whole when P is a multiple of 10000 / gcd(10000, R^2).
WordedProblem DifferenceProblem(int64_t principal, int64_t rate, bool askSum) {
    // The division by 10000 is exact only if the caller has picked a suitable principal; nothing
    // is checked here. ₹2,500 at 12% gives 2500 x 144 / 10000 = ₹36.
    const int64_t square = rate * rate;
    const int64_t difference = principal * square / 10000;
    // Sum and difference change places with askSum: the one asked for is the answer and a solution
    // figure, the other is stated. The years are fixed at 2, because the P x (R/100)^2 formula
    // holds for two years only.
    return {static_cast<int32_t>(askSum ? principal : difference),
            {askSum ? Rupees("difference", difference) : Rupees("principal", principal),
             Whole("years", 2), PerCent("rate", rate)},
            {Whole("rate_number", rate), Whole("rate_square", square),
             askSum ? Rupees("principal", principal) : Rupees("difference", difference)}};
}

// The rates (4% and up, so that no sum takes a lifetime) that double or
// treble a sum in a whole number of years.
constexpr int32_t kDoublingRates[] = {4, 5, 10, 20, 25};
// 8 belongs only here: 200 / 8 is 25 years, but 100 / 8 is not whole. A rate added to this list
// must divide 200, and one added to the doubling list must divide 100.
constexpr int32_t kTreblingRates[] = {4, 5, 8, 10, 20, 25};

// Needs no principal, as the time depends only on how many times the sum grows. The caller must
// pass a rate and years that already fit together; askRate decides which of them is stated and
// which is the answer.
WordedProblem MultiplyingProblem(int64_t rate, int64_t years, bool askRate) {
    return {static_cast<int32_t>(askRate ? rate : years),
            {askRate ? Whole("years", years) : PerCent("rate", rate)},
            {askRate ? PerCent("rate", rate) : Whole("years", years), Whole("rate_number", rate)}};
}

}  // namespace

void SimpleInterestOnSum(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    Ask(q, InterestText::kSimpleInterest, SimpleInterestProblem(DrawSimpleTerms(random)));
}

void SumFromSimpleInterest(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    Ask(q, InterestText::kSimplePrincipal, SimplePrincipalProblem(DrawSimpleTerms(random)));
}

void RateFromSimpleAmount(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    Ask(q, InterestText::kSimpleRate, SimpleRateProblem(DrawSimpleTerms(random)));
}

void TimeFromSimpleInterest(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    Ask(q, InterestText::kSimpleTime, SimpleTimeProblem(DrawSimpleTerms(random)));
}

// The terms are drawn before the choice of interest or amount, and that choice changes only the
// wording and the answer, never the figures drawn.
void CompoundInterestYearly(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const YearlyTerms terms = DrawYearlyTerms(random);
    const bool askAmount = random.Range(0, 2) == 1;
    Ask(q, askAmount ? InterestText::kCompoundAmountYearly : InterestText::kCompoundInterestYearly,
        YearlyProblem(terms, askAmount));
}

void CompoundInterestHalfYearly(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    // Half rates of 2 to 10 per cent stand for yearly rates of 4 to 20. With at most 3 years there
    // are at most 6 periods, which bounds the powers taken in HalfYearlyProblem.
    const int32_t halfRate = random.Range(2, 11);
    const int32_t years = random.Range(2, 4);
    const int32_t thousands = random.Range(1, 51);
    const bool askAmount = random.Range(0, 2) == 1;
    Ask(q,
        askAmount ? InterestText::kCompoundAmountHalfYearly
                  : InterestText::kCompoundInterestHalfYearly,
        HalfYearlyProblem(1000 * int64_t{thousands}, 2 * int64_t{halfRate}, years, askAmount));
}

void CompoundSimpleDifference(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int64_t rate = random.Range(2, 21);
    // The smallest sum that gives a whole difference at this rate. At 12%, gcd(10000, 144) = 16
    // gives 625; at 7%, which shares no factor with 10000, it is the full 10000.
    const int64_t unit = 10000 / std::gcd(int64_t{10000}, rate * rate);
    // The lcm with 100 also keeps the sum in round hundreds: 625 becomes 2500.
    const int64_t principal = DrawMultiple(random, std::lcm(unit, int64_t{100}), 1000, 200000);
    const bool askSum = random.Range(0, 2) == 1;
    Ask(q, askSum ? InterestText::kDifferenceToSum : InterestText::kSumToDifference,
        DifferenceProblem(principal, rate, askSum));
}

void SumThatDoublesOrTrebles(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const bool trebles = random.Range(0, 2) == 1;
    // Both arms are turned into spans because the arrays differ in length. As bare arrays they
    // would both decay to pointers and lose the size that the next draw needs.
    const std::span<const int32_t> rates = trebles ? std::span<const int32_t>(kTreblingRates)
                                                   : std::span<const int32_t>(kDoublingRates);
    const int32_t index = random.Range(0, static_cast<int32_t>(rates.size()));
    const bool askRate = random.Range(0, 2) == 1;
    const int64_t rate = rates[static_cast<size_t>(index)];
    // Simple interest must reach 100% of the sum to double it and 200% to treble it, so rate x
    // years is 100 or 200. Trebling at 8% takes 200 / 8 = 25 years.
    const int64_t years = (trebles ? 200 : 100) / rate;
    // The wording must agree with both flags, as MultiplyingProblem is told only askRate and
    // cannot tell doubling from trebling.
    const InterestText text =
        askRate ? (trebles ? InterestText::kTreblesRate : InterestText::kDoublesRate)
                : (trebles ? InterestText::kTreblesTime : InterestText::kDoublesTime);
    Ask(q, text, MultiplyingProblem(rate, years, askRate));
}

}  // namespace aptiquiz
