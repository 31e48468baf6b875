/*
 * Builds proportion word problems: each generator draws small numbers, derives the others from
 * them, and stores an answer, a question and two solution texts in the QuestionState. The first
 * two generators also draw a variant and hand the numbers to a helper in the anonymous namespace.
 * Divisors are mostly chosen to be factors of what they divide, so integer division loses nothing;
 * where that can fail, the remainder is tested and GiveUp is called before an answer is set. Range
 * leaves out its upper bound, so Range(1, 5) yields 1 to 4.
 */
#include "generators/unitary.h"

#include <cmath>
#include <string>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"

// The largest value here is the soldiers' food, 90000 soldiers times 70
// days (6300000), so plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

// A word problem with no opening line and no terms.
void CarWasher(QuestionState& q, int32_t C, int32_t T, int32_t H) {
    const int32_t M = H * 60;
    // T is C times a drawn factor of 2 to 6, and each of those divides 60, so the division is
    // exact. For 4 cars in 12 minutes and 5 hours, 4 * 300 / 12 = 100. The multiplication must
    // come first, since C / T alone is 0.
    q.answer = C * M / T;
    Assign(q.textquestion, "A car washer machine can wash  ", C, " cars in ", T,
           " minutes. How many cars can be washed at the same rate in  ", H, " hours?");
    Assign(q.solveText, "Given,\n", H, " hours=", H, "x 60=", M, " minutes\n\n", T,
           " minutes can be washed =", C, " cars\n1 minutes can be washed =", C, "/", T, " cars\n",
           M, " minutes can be washed=(", C, "x", M, ")/", T, "=", q.answer, " cars\n");
    Assign(q.solveText1, "\n\n", H, " hours can be washed =", q.answer, " cars");
}

// The caller's T is C times a factor of 2 to 6, so the remainder test depends on 100 * D over that
// factor. Factors 2, 4 and 5 pass for each D, while 3 and 6 pass only if D is a multiple of 3. At
// 3 apples for 9 cents, 6 dollars buys 3 * 600 / 9 = 200, but 5 dollars leads to 1500 / 9 and
// GiveUp.
void Apples(QuestionState& q, int32_t C, int32_t T, int32_t D) {
    const int32_t K = D * 100;
    // A dollar amount that buys a fraction of an apple has no whole answer.
    if (C * K % T != 0) return GiveUp(q);
    q.answer = C * K / T;
    Assign(q.textquestion, "If ", C, " apples cost ", T,
           " cents, How many apples can be purchased for $  ", D, "?");
    Assign(q.solveText, "Given,\n", D, " dollar=", D, "x 100=", K, " cents\n\n", T,
           " cents can be purchased =", C, " apples\n1 cent can be purchased =", C, "/", T,
           " apples\n", K, " cents can be purchased =(", C, "x", K, ")/", T, "=", q.answer,
           " apples\n");
    Assign(q.solveText1, "\n\n", D, " cents can be purchased =", q.answer, " apples");
}

void Shadow(QuestionState& q, int32_t C, int32_t T, int32_t d) {
    // T is at least 6 and d at most 4 for the numbers drawn by the caller, so the tree's shadow is
    // at least 2 feet long.
    const int32_t L = T - d;
    // Exact because T is a multiple of C: with C = 4, T = 20 and d = 2, L is 18 and the tree is 20
    // * 18 / 4 = 90 feet tall.
    q.answer = T * L / C;
    Assign(q.textquestion, "At the same time that of a ", T,
           " feet tall building casts a shadow that ", C,
           " feet long, a nearby tree casts a shadow that is ", L,
           " feet long. Which measure is closest to the height of the tree?");
    Assign(q.solveText, "If shadow is,\n", C, " ft then object be =", T,
           " ft\n1 ft then object be =", T, "/", C, " ft\n", L, " ft then object be =(", T, "x", L,
           ")/", C, "=", q.answer, " ft\n");
    Assign(q.solveText1, "\n\n If shadow is", L, " ft then object be =", q.answer, " ft");
}

void Photocopier(QuestionState& q, int32_t C, int32_t T, int32_t H) {
    const int32_t M = H * 60;
    // T copies take 1/C of a minute, so one minute yields C * T copies and no division is needed.
    // With C = 3, T = 6 and H = 2 this is 3 * 120 * 6 = 2160.
    q.answer = C * M * T;
    Assign(q.textquestion, "A photocopier makes ", T, " copies in 1/ ", C,
           " minutes. At the same rate how many copies does it make in ", H, " hour?");
    Assign(q.solveText, "Given,\n", H, " hours=", H, "x 60=", M, " minutes\n\n1/", C,
           " minutes can be copied =", T, " photos\n1 minutes can be copied =", C, "x", T,
           " photos\n", M, " minutes can be copied =(", C, "x", M, "x", T, ")=", q.answer,
           " photos\n");
    Assign(q.solveText1, "\n\n", H, " hours can be copied =", q.answer, " photos");
}

void Glass(QuestionState& q, int32_t T) {
    // A float product rounded to the nearest whole gram, halves to even.
    const float grams = static_cast<float>(T) * 2.5f;
    // An odd T leaves a half gram: 9 gives 22.5, stored as 22, and 15 gives 37.5, stored as 38. A
    // bare cast would cut the second one to 37.
    q.answer = static_cast<int32_t>(std::nearbyint(grams));
    Assign(q.textquestion, "If glass is 2.5 times  heavier than water, Then what is the weight of ",
           T, " cubic centimeter of glass?");
    Assign(q.solveText,
           "we know,\n1 cubic cm of water weight= 1 gram\n\n1 cubic c.m of glass weight = (1x2.5) "
           "gram\n",
           T, " cubic c.m of glass weight =(1x2.5x", T, ") gram\n");
    Assign(q.solveText1, "\n\n", T, " cubic c.m of glass weight =", q.answer, " gram");
}

void FilmRolls(QuestionState& q, int32_t C, int32_t T) {
    q.answer = C * T;
    Assign(q.textquestion, "Mr. Tobel bought ", T, " rolls of film. He can take ", C,
           " pictures with each roll of films. What is the total number of pictures he can "
           "take with ",
           T, " rolls with film?");
    Assign(q.solveText, "\n\n1 rolls of film take  = ", C, " pictures\n", T,
           " rolls of film take =(", C, "x", T, ") pictures\n");
    Assign(q.solveText1, "\n\n", T, " rolls of film take =", q.answer, " pictures\n");
}

void LabourCost(QuestionState& q, int32_t C, int32_t T, int32_t d) {
    // The hourly rate is the labor charge d plus the tool charge C: 20 and 5 make 25, so 10 hours
    // cost 250.
    const int32_t L = C + d;
    q.answer = T * L;
    Assign(q.textquestion, "As labor costs, an electronician charges TK ", d, " per hour and TK ",
           C, " more per hour for his tools. What is his labor cost (TK) for ", T, " hours?");
    Assign(q.solveText, "\n\nlabor cost for an hour  = TK(", C, "+", d, ")=", L,
           " TK\n labor cost for ", T, " hour =TK(", L, "x", T, ")=", q.answer, " TK\n");
    Assign(q.solveText1, "\n\n labor cost for ", T, " hour =", q.answer, " TK\n");
}

}  // namespace

// C and T are drawn ahead of the variant because all four helpers use them. Each branch then draws
// the one further number its helper needs, within limits that suit that helper. Since v runs from
// 1 to 4, the last branch handles 4 alone.
void unitary_number_1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t C = random.Range(3, 10);
    const int32_t m = random.Range(2, 7);
    // CarWasher and Shadow divide without testing the remainder, so they depend on T being a
    // multiple of C.
    const int32_t T = C * m;
    const int32_t v = random.Range(1, 5);
    if (v == 1) {
        const int32_t H = random.Range(5, 20);
        CarWasher(q, C, T, H);
    } else if (v == 2) {
        const int32_t D = random.Range(5, 20);
        Apples(q, C, T, D);
    } else if (v == 3) {
        const int32_t d = random.Range(1, 5);
        Shadow(q, C, T, d);
    } else {
        const int32_t H = random.Range(2, 15);
        Photocopier(q, C, T, H);
    }
}

void unitary_number_2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t C = random.Range(3, 10);
    const int32_t m = random.Range(2, 7);
    const int32_t T = C * m;
    // The values are 1 to 3, which leaves only 3 for the labor cost branch.
    const int32_t v = random.Range(1, 4);
    if (v == 1) {
        Glass(q, T);
    } else if (v == 2) {
        FilmRolls(q, C, T);
    } else {
        const int32_t d = random.Range(3, 30);
        LabourCost(q, C, T, d);
    }
}

void unitary_number_3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t H = random.Range(3, 16);
    const int32_t m = random.Range(2, 7);
    const int32_t W = H * m;
    // W was built as H * m, so this gives back m exactly: the number of cows worth one horse.
    const int32_t k = W / H;
    const int32_t j = random.Range(1, 5);
    const int32_t G = 2 * j;
    const int32_t n = random.Range(2, 7);
    // Carrying j and an even 2020 in the price makes it divisible by G = 2 * j, and carrying k
    // keeps the price of a single cow whole too. With j = 2, k = 3 and n = 5, P is 60600, G is 4
    // and the answer is 15150.
    const int32_t P = j * k * n * 2020;
    q.answer = P / G;
    Assign(q.textquestion, "The price of ", W, " cows equals the price of ", H,
           " horses. If the price of ", G, " horses is TK ", P, ", Then what is the price of ", k,
           " cows?");
    Assign(q.solveText, "Given,\n", W, "/", H, "=", k, " that means,\n The price of ", k,
           " cows equals the price of 1 horse \n\n", G, " horses is TK ", P, " \n1 horse is TK=(",
           P, "/", G, ") =", q.answer, " TK\n");
    Assign(q.solveText1, "\n\n As, 1 horse=", k, " cows of TK is =", q.answer);
}

void unitary_number_4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t x = random.Range(1, 5);
    const int32_t A = 5 * x;
    const int32_t y = random.Range(5, 15);
    const int32_t L = 5 * y;
    const int32_t F = A + L;
    const int32_t S = F * 1000;
    const int32_t E = y * 5000;
    // This equals S - E, as the solution text shows: S is 5000 * (x + y) and E is 5000 * y.
    // Changing one of the three formulas alone would break that printed subtraction.
    const int32_t R = x * 5000;
    // Food that lasts a fraction of a day more has no whole number of days.
    if (S * L % R != 0) return GiveUp(q);
    // The food left after A days is S * L soldier-days, shared by the R soldiers who stay. With x
    // = 2 and y = 6, 40000 * 30 / 10000 = 120 days. With x = 3 and y = 5, 1000000 / 15000 is not
    // whole, so the test above has already given up.
    q.answer = S * L / R;
    Assign(q.textquestion, S, " soldiers camp have enough food for ", F, " days. After ", A,
           " days, ", E, ", soldier are posted elsewhere. How long would the remaining food last?");
    Assign(q.solveText, "Given,\nAs", E, " soldier are posted, Rest of soldier =", S, "-", E, "=",
           R, " soldiers\nAfter ", A, " days,\n For ", S, " soldier food have =(", F, "-", A,
           ")=", L, " days\nFor 1 soldier food have =(", L, "x", S, ") days\nFor ", R,
           " soldier food have =(", L, "x", S, ")/", R, " =", q.answer, " days\n");
    Assign(q.solveText1, "\n\n\n\n For, ", R, " soldier food have =", q.answer, " days");
}

void unitary_number_5(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t fives = random.Range(5, 15);
    const int32_t D = 5 * fives;
    const int32_t S = random.Range(5, 25);
    const int32_t tens = random.Range(1, 5);
    const int32_t K = 10 * tens;
    const int32_t T = 10 * S;
    // T is 10 * S, so one ship uses 10 tanks in D days and the answer reduces to tens * D. For 6
    // ships, 60 tanks, 30 days and K = 20, 6 * 20 * 30 / 60 = 60.
    q.answer = S * K * D / T;
    Assign(q.textquestion, "If ", S, " ships requires ", T, " tanks of oil in ", D,
           " days. How long is  ", K, " tank of oil enough for a ship?");
    Assign(q.solveText, S, " ships requires ", T, " tanks of oil=", D, " days\n1 ships requires ",
           T, " tanks of oil=", D, "x", S, " days\n1 ships requires 1 tanks of oil=(", D, "x", S,
           ")/", T, " days\n1 ships requires ", K, " tanks of oil=(", D, "x", S, "x", K, ")/", T,
           "=", q.answer, " days\n");
    Assign(q.solveText1, "\n\n\n ", K, " tank of oil enough for a ship =", q.answer, " days");
}

void unitary_number_6(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t A = random.Range(5, 25);
    const int32_t j = random.Range(1, 5);
    const int32_t B = 10 * j;
    const int32_t c = random.Range(5, 25);
    // Sharing the factor j with B makes N a multiple of B, so scaling the sample up to N people is
    // exact. With A = 8, j = 2 and c = 5, B is 20, N is 1000 and the answer is 400.
    const int32_t N = j * c * 100;
    q.answer = N * A / B;
    Assign(q.textquestion, "In a random survey, ", A, " out of ", B,
           " people were able to give correct answer to the question asked. If ", N,
           " people were surveyed, about how many would be expected to answer the question "
           "the question correctly?");
    Assign(q.solveText, " out of people were,\n", B, " able to give correct answer ", A,
           " peoples\n1 able to give correct answer=", A, "/", B, " peoples\n", N,
           " able to give correct answer=(", A, "x", N, ")/", B, "=", q.answer, " peoples\n");
    Assign(q.solveText1, "\n\n\n ", N, " people were able to give correct answer =", q.answer,
           " days");
}

void unitary_number_7(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t M = random.Range(1, 30);
    const int32_t n = random.Range(1, 9);
    const int32_t H = M * n;
    const int32_t Q = H * 60;
    // The clock is right again once its daily lag adds up to one full turn of H hours. H is a
    // multiple of M, so the result is 60 * n: a 12 hour clock losing 4 minutes a day needs 720 / 4
    // = 180 days.
    q.answer = Q / M;
    Assign(q.textquestion, "A digital ", H, " hour clock falls behind ", M,
           " minutes each day. How many days will it take to reach a point.  Where the "
           "clock will indicate the correct time?");
    Assign(q.solveText, " We know,\n 1 hour=60 minutes\n", H, " hour=", H, "x 60 minutes=", Q,
           " minutes\n To reach the same point it will take =", Q, "/", M, "=", q.answer,
           " days\n");
    Assign(q.solveText1, "\n\n\n To reach the same point it will take =", q.answer, " days");
}

}  // namespace aptiquiz
