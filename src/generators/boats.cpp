/*
 * Writes ten word problems about boats, rowers and swimmers. Each generator calls
 * BeginWordProblem, draws a few small numbers, builds from them the figures the reader sees, and
 * works back from those figures to q.answer. It then fills the question text, the worked solution
 * and the closing line of q, using the same intermediate values, so a changed formula also needs
 * its wording changed. The last two generators share DrawTwoLegs and AverageSpeedSolution, while
 * the others are independent of one another.
 */
#include "generators/boats.h"

#include <string>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"
#include "platform/number_text.h"

// Every drawn value here is below 40 and no derived value passes 2500
// (the upstream distance of boat_stream4, at most 255 x 9, is the largest),
// so plain int32 arithmetic is safe. Each problem is built back from its answer, so every
// division is exact and every answer is at least 1.

namespace aptiquiz {

namespace {

// Turns a number into text that + can join to a literal. Adding an int32_t straight to a literal
// would move the pointer instead of appending digits.
std::string T(int32_t value) {
    return IntText(value);
}

// A speed that the texts halve: the even draw keeps it whole.
constexpr int32_t kEvenSpeedBound = 10;

// The two legs of a trip there and back: t1 hours one way, m times as long
// the other way, at an average of c.
struct TwoLegs {
    // All four are int32_t and are filled by position, so the compiler would not notice two of
    // them swapped in DrawTwoLegs.
    int32_t t1, t2, total, distance;
};

// Makes the distance a multiple of the total time, so that dividing the two gives back c exactly.
// With t1 = 3, m = 4 and c = 5, t2 is 12, total is 15 and distance is 75, and 75 / 15 = 5. The
// draws stand in separate statements, which fixes their order; as arguments of one call their
// order would be unspecified.
TwoLegs DrawTwoLegs(Random& random) {
    const int32_t t1 = random.Range(3, 9);
    const int32_t m = random.Range(3, 9);
    const int32_t c = random.Range(3, 9);
    const int32_t t2 = t1 * m;
    const int32_t total = t1 + t2;
    return TwoLegs{t1, t2, total, c * total};
}

// Lays out the division with its numbers, such as 75/15=5. The answer is printed as given and not
// worked out again, so the caller must pass legs.distance / legs.total. The text in whose opens
// the result line and must not be null, since it is joined to a std::string.
std::string AverageSpeedSolution(const TwoLegs& legs, int32_t answer, const char* whose) {
    return "Given,\nTotal distance=" + T(legs.distance) + " meters\nTotal take time =(" +
           T(legs.t2) + "+" + T(legs.t1) + ")=" + T(legs.total) +
           " hours\nWe know,\nThe average speed = distance/time\n" + whose + "=" +
           T(legs.distance) + "/" + T(legs.total) + "=" + T(answer) + " m/hr\n";
}

}  // namespace

// The answer is x, the hours with the current; going against it takes n times as long, so both
// ways take (n + 1) * x. With n = 3 and x = 6 the text shows 24 hours, and 24 / 4 = 6. The
// DebugLog parameter stays unnamed because nothing is logged, but the signature must still fit the
// catalogue's function pointer.
void boat_stream1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t n = random.Range(2, 15);
    const int32_t x = random.Range(5, 40);
    const int32_t N = n + 1;
    const int32_t roundTrip = N * x;
    q.answer = roundTrip / N;
    Assign(q.textquestion, "A boat goes ", n,
           " hour needed to against of the current campared with favour of the current. "
           "if it takes ",
           roundTrip,
           " hour need to come back on starting point, what's will take hour to goes "
           "favour of the current?");
    Assign(q.solveText,
           "Suppose,\nTo goes favour of the current= X hr\nTo goes against of the current =", n,
           "X hr\nAccording to question,\n", n, "X+X =", roundTrip, "\nor, ", N, "X=", roundTrip,
           "\nor, X=", roundTrip, "/", N, "\nX=", q.answer, "\n");
    Assign(q.solveText1, "\n\n\n To goes favour of the current=", q.answer, " hour");
}

// D is a multiple of t, so W gives back the downstream speed v, and taking off the boat's speed c
// leaves the stream. With t = 3, v = 20 and c = 5, D is 60, W is 20 and the answer is 15.
void boat_stream2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(2, 15);
    // The lowest v is 15 and the highest c is 14, which keeps the stream speed at 1 or more.
    // Widening either range would break that.
    const int32_t v = random.Range(15, 40);
    const int32_t c = random.Range(2, 15);
    const int32_t D = t * v;
    const int32_t W = D / t;
    q.answer = W - c;
    Assign(q.textquestion, "A boatman rows ", D, " km downstream in ", t,
           " hours. If the speed of the boat at ", c,
           " km/hr in still water, what's the speed of the stream is km/hr?");
    Assign(q.solveText, "A boatman rows ", D, " km downstream in ", t,
           " hours\nAs, The speed of downstream =", D, "/", t, "=", W,
           " km/hr\nWe know, The speed of\ndownstream = boat + stream\nor,Stream=downstream-"
           "boat\nor,Stream=(",
           W, "-", c, ") km/hr\nStream speed=", q.answer, " km/hr\n");
    Assign(q.solveText1, "\n\n\nThe speed of the stream is =", q.answer, " km/hr");
}

// The upstream twin of boat_stream2: the stream is now the boat's speed less the rowing speed.
// With t = 4, u = 10 and c = 18, D is 40, U is 10 and the answer is 8.
void boat_stream3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(2, 15);
    const int32_t u = random.Range(7, 15);
    // Starts where the range of u ends, so c is greater than u and the answer cannot reach zero.
    const int32_t c = random.Range(15, 31);
    const int32_t D = t * u;
    const int32_t U = D / t;
    q.answer = c - U;
    Assign(q.textquestion, "A boatman rows ", D, " km upstream in ", t,
           " hours. If the speed of the boat at ", c,
           " km/hr in still water, what's the speed of the stream is km/hr?");
    Assign(q.solveText, "A boatman rows ", D, " km upstream in ", t,
           " hours\nAs, The speed of upstream =", D, "/", t, "=", U,
           " km/hr\nWe know, The speed of\nupstream = boat - stream\nor,Stream=boat-"
           "upstream\nor,Stream=(",
           c, "-", U, ") km/hr\nStream speed=", q.answer, " km/hr\n");
    Assign(q.solveText1, "\n\n\nThe speed of the stream is =", q.answer, " km/hr");
}

// The answer is t, which also serves as a factor of the boat's speed. With t = 2, c = 15 and s =
// 27, B is 30, U is 3 and D is 6, and 6 / 3 gives back 2.
void boat_stream4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(2, 10);
    const int32_t s = random.Range(15, 28);
    const int32_t c = random.Range(15, 31);
    const int32_t B = t * c;
    // B is at least 2 * 15 = 30 and s at most 27, so U is at least 3. This matters because U is
    // the divisor below.
    const int32_t U = B - s;
    const int32_t D = U * t;
    q.answer = D / U;
    Assign(q.textquestion, "A man can rows a boat at ", B,
           " km/hr in still water. If the speed of the stream is ", s,
           " km/hr, the time taken to row a distance of ", D, " km Upstream is km/hr?");
    Assign(q.solveText, "Suppose, A boatman rows ", D,
           " km upstream in X hours\nAs, The speed of upstream =", D,
           "/X km/hr\nWe know, The speed of\nupstream = boat - stream\nor,", D, "/X=", B, "-", s,
           "\nor,", D, "/X=", U, "\nor,X=", D, "/", U, "\nX=", q.answer, " km/hr\n");
    Assign(q.solveText1, "\n\n\nThe speed of the upstream is =", q.answer, " km/hr");
}

// Asks for either the stream or the boat, from the times of one distance rowed both ways. As D is
// w * A, the speed against the stream equals w and the speed with it equals A. With w = 4 and m =
// 3, A is 12 and D is 48, giving a stream of (12 - 4) / 2 = 4 or a boat of (4 + 12) / 2 = 8.
void boat_stream5(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t w = EvenDraw(random, kEvenSpeedBound);
    const int32_t m = random.Range(2, 6);
    const int32_t A = w * m;
    const int32_t D = w * A;
    const int32_t U = D / A;
    const int32_t V = D / w;
    // The upper bound is left out of the range, so e is 1 or 2 and both questions can come up.
    const int32_t e = random.Range(1, 3);
    const bool asksStream = e == 1;
    // U and V are both multiples of the even w, so their sum and difference are even and halving
    // loses nothing. Since m is at least 2, V is greater than U and the difference stays positive.
    const int32_t S = asksStream ? V - U : U + V;
    q.answer = S / 2;
    const std::string asked = asksStream ? "stream" : "boat";
    Assign(q.textquestion, "A boat sailing against a strean of river takes ", A,
           " hours to travel ", D, " km, while sailing with the stream it takes ", w,
           " hours to travel the same distance. What is the speed of the ", asked, "?");
    Assign(q.solveText, "Speed against stream=", D, "/", A, "=", U, " km/hr\nSpeed with stream=", D,
           "/", w, "=", V, " km/hr\n\nWe know, The speed of\n boat + stream=", V,
           " km/hr\n boat - stream=", U, " km/hr\n2(speed of ", asked, ")=", S, " km/hr\nspeed of ",
           asked, "=", q.answer, " km/hr\n");
    Assign(q.solveText1, "\n\n\nThe speed of the stream is =", q.answer, " km/hr");
}

// Adds the hours of both directions. With s = 3 and m = 2, b is 6, U is 3, V is 9 and D is 27, so
// the trip takes 3 + 9 = 12 hours.
void boat_stream6(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t s = random.Range(2, 10);
    // A multiple of at least 2 keeps b above s; with 1, U would be zero and D / U would divide by
    // zero.
    const int32_t m = random.Range(2, 6);
    const int32_t b = s * m;
    const int32_t U = b - s;
    const int32_t V = s + b;
    // Taking the product of the two speeds makes both divisions exact: each time equals the other
    // direction's speed.
    const int32_t D = U * V;
    const int32_t p = D / V;
    const int32_t hoursAgainst = D / U;
    q.answer = p + hoursAgainst;
    Assign(q.textquestion, "The speed of a boat and that of current per hour are ", b, " km and ",
           s,
           " km respectively. How long will it take to row on river to row on river to a "
           "place at a distance of ",
           D, " kms and come back to the starting point?");
    Assign(q.solveText, "We know, The speed of\nWith current= boat + stream\nWith current=", b, "+",
           s, "=", V, " km/hr\nSame way,\nagainst current=", b, "-", s, "=", U,
           " km/hr\nAs, place distance is =", D, " km/hr\n", D, " goes with current to take  =", D,
           "/", V, "=", p, " km/hr\n", D, " goes against current to take  =", D, "/", U, "=",
           hoursAgainst, " km/hr\n\ntotal time needed=", q.answer, " km/hr\n");
    Assign(q.solveText1, "\n\n\ntotal time needed is =", q.answer, " km/hr");
}

// The current is half the gap between the two speeds. A is even, so C = A * (m - 1) is even too,
// and m of at least 2 keeps it above zero. With A = 4 and m = 3, B is 12, C is 8 and the answer is
// 4.
void boat_stream7(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t A = EvenDraw(random, kEvenSpeedBound);
    const int32_t m = random.Range(2, 6);
    const int32_t B = A * m;
    const int32_t C = B - A;
    q.answer = C / 2;
    Assign(q.textquestion, " A boat goes ", B, " km per hour in favour of the current and ", A,
           " km per hour against the current. Find the rate of current-km/hr?");
    Assign(q.solveText, "Given, Speed against current=", B, " km/hr\nSpeed with current=", A,
           " km/hr\n\nWe know, The speed of\n boat + current=", A, " km/hr\n boat - current=", B,
           " km/hr\n2(speed of current)=", C, " km/hr\nspeed of current=", q.answer, " km/hr\n");
    Assign(q.solveText1, "\n\n\nThe speed of the current is =", q.answer, " km/hr");
}

void boat_stream8(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(3, 9);
    const int32_t m = random.Range(3, 9);
    // The factor t * t makes V = t * m a multiple of t, and the stream speed s comes out equal to
    // t. U is then t * (m - 2), positive because m is at least 3: t = 3 and m = 5 give D = 45, V =
    // 15, B = 12, s = 3 and U = 9.
    const int32_t D = t * t * m;
    const int32_t V = D / t;
    const int32_t B = V - t;
    const int32_t s = V - B;
    const int32_t U = V - t - t;
    q.answer = U / t;
    Assign(q.textquestion, "A boat moves ", B, " km/hr in still water. It goes ", D,
           " km downstream in ", t,
           " hours. How long hour will the boat take to come back to the starting point?");
    Assign(q.solveText, "A boatman rows ", D, " km upstream in ", t,
           " hours\nAs, The speed of downstream =", D, "/", t, "=", V,
           " km/hr\nWe know, The speed of\ndownstream = boat + stream\nor,Stream=downstream-"
           "boat\nor,Stream=(",
           V, "-", B, ")=", s,
           " km/hr\nAgain, The speed of\nUpstream = boat - stream\nor,upstream =(", B, "-", s,
           ")=", U, " km/hr\n");
    Assign(q.solveText1, "\n\n\n\nAs, ", t,
           " hour take to come back to the starting point, so per hour=", U, "/", t, "=", q.answer,
           " hr");
}

// The answer is the c drawn inside DrawTwoLegs, recovered by the division. The longer leg t2 goes
// to the upstream swim.
void boat_stream9(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const TwoLegs legs = DrawTwoLegs(random);
    q.answer = legs.distance / legs.total;
    Assign(q.textquestion, "If a man swims ", legs.distance, " meters upstream at ", legs.t2,
           " hours and come back downstream to the same point at ", legs.t1,
           " hours, what is his average speed (m/hr)?");
    q.solveText = AverageSpeedSolution(legs, q.answer, "His average speed");
    Assign(q.solveText1, "\n\nHis average speed is=", q.answer, " m/hr");
}

// Uses the same draw and solution as boat_stream9 but names the downstream leg first, so t1 comes
// before t2 in the question to keep the longer time upstream.
void boat_stream10(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const TwoLegs legs = DrawTwoLegs(random);
    q.answer = legs.distance / legs.total;
    Assign(q.textquestion, "A boatman rows ", legs.distance, " miless downstream at ", legs.t1,
           " hours and come back upstream to the same point at ", legs.t2,
           " hours. What is his average speed (m/hr) for the whole journey?");
    q.solveText = AverageSpeedSolution(legs, q.answer, "Whole journey average speed");
    Assign(q.solveText1, "\n\nWhole journey average speed is =", q.answer, " m/hr");
}

}  // namespace aptiquiz
