#include "generators/boats.h"

#include <string>

#include "generators/shared_draws.h"
#include "platform/number_text.h"

// Every drawn value here is below 40 and no derived value passes 2500
// (the upstream distance of boat_stream4, at most 255 x 9, is the largest),
// so plain int32 arithmetic is safe. Each problem is built back from its answer, so every
// division is exact and every answer is at least 1.

namespace aptiquiz {

namespace {

std::string T(int32_t value) {
    return IntText(value);
}

// A speed that the texts halve: the even draw keeps it whole.
constexpr int32_t kEvenSpeedBound = 10;

// The two legs of a trip there and back: t1 hours one way, m times as long
// the other way, at an average of c.
struct TwoLegs {
    int32_t t1, t2, total, distance;
};

TwoLegs DrawTwoLegs(Random& random) {
    const int32_t t1 = random.Range(3, 9);
    const int32_t m = random.Range(3, 9);
    const int32_t c = random.Range(3, 9);
    const int32_t t2 = t1 * m;
    const int32_t total = t1 + t2;
    return TwoLegs{t1, t2, total, c * total};
}

std::string AverageSpeedSolution(const TwoLegs& legs, int32_t answer, const char* whose) {
    return "Given,\nTotal distance=" + T(legs.distance) + " meters\nTotal take time =(" +
           T(legs.t2) + "+" + T(legs.t1) + ")=" + T(legs.total) +
           " hours\nWe know,\nThe average speed = distance/time\n" + whose + "=" +
           T(legs.distance) + "/" + T(legs.total) + "=" + T(answer) + " m/hr\n";
}

}  // namespace

void boat_stream1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t n = random.Range(2, 15);
    const int32_t x = random.Range(5, 40);
    const int32_t N = n + 1;
    const int32_t roundTrip = N * x;
    q.answer = roundTrip / N;
    q.textquestion = "A boat goes " + T(n) +
                     " hour needed to against of the current campared with favour of the current. "
                     "if it takes " +
                     T(roundTrip) +
                     " hour need to come back on starting point, what's will take hour to goes "
                     "favour of the current?";
    q.solveText =
        "Suppose,\nTo goes favour of the current= X hr\nTo goes against of the current =" + T(n) +
        "X hr\nAccording to question,\n" + T(n) + "X+X =" + T(roundTrip) + "\nor, " + T(N) +
        "X=" + T(roundTrip) + "\nor, X=" + T(roundTrip) + "/" + T(N) + "\nX=" + T(q.answer) + "\n";
    q.solveText1 = "\n\n\n To goes favour of the current=" + T(q.answer) + " hour";
}

void boat_stream2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(2, 15);
    const int32_t v = random.Range(15, 40);
    const int32_t c = random.Range(2, 15);
    const int32_t D = t * v;
    const int32_t W = D / t;
    q.answer = W - c;
    q.textquestion = "A boatman rows " + T(D) + " km downstream in " + T(t) +
                     " hours. If the speed of the boat at " + T(c) +
                     " km/hr in still water, what's the speed of the stream is km/hr?";
    q.solveText = "A boatman rows " + T(D) + " km downstream in " + T(t) +
                  " hours\nAs, The speed of downstream =" + T(D) + "/" + T(t) + "=" + T(W) +
                  " km/hr\nWe know, The speed of\ndownstream = boat + stream\nor,Stream=downstream-"
                  "boat\nor,Stream=(" +
                  T(W) + "-" + T(c) + ") km/hr\nStream speed=" + T(q.answer) + " km/hr\n";
    q.solveText1 = "\n\n\nThe speed of the stream is =" + T(q.answer) + " km/hr";
}

void boat_stream3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(2, 15);
    const int32_t u = random.Range(7, 15);
    const int32_t c = random.Range(15, 31);
    const int32_t D = t * u;
    const int32_t U = D / t;
    q.answer = c - U;
    q.textquestion = "A boatman rows " + T(D) + " km upstream in " + T(t) +
                     " hours. If the speed of the boat at " + T(c) +
                     " km/hr in still water, what's the speed of the stream is km/hr?";
    q.solveText = "A boatman rows " + T(D) + " km upstream in " + T(t) +
                  " hours\nAs, The speed of upstream =" + T(D) + "/" + T(t) + "=" + T(U) +
                  " km/hr\nWe know, The speed of\nupstream = boat - stream\nor,Stream=boat-"
                  "upstream\nor,Stream=(" +
                  T(c) + "-" + T(U) + ") km/hr\nStream speed=" + T(q.answer) + " km/hr\n";
    q.solveText1 = "\n\n\nThe speed of the stream is =" + T(q.answer) + " km/hr";
}

void boat_stream4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(2, 10);
    const int32_t s = random.Range(15, 28);
    const int32_t c = random.Range(15, 31);
    const int32_t B = t * c;
    const int32_t U = B - s;
    const int32_t D = U * t;
    q.answer = D / U;
    q.textquestion = "A man can rows a boat at " + T(B) +
                     " km/hr in still water. If the speed of the stream is " + T(s) +
                     " km/hr, the time taken to row a distance of " + T(D) +
                     " km Upstream is km/hr?";
    q.solveText = "Suppose, A boatman rows " + T(D) +
                  " km upstream in X hours\nAs, The speed of upstream =" + T(D) +
                  "/X km/hr\nWe know, The speed of\nupstream = boat - stream\nor," + T(D) +
                  "/X=" + T(B) + "-" + T(s) + "\nor," + T(D) + "/X=" + T(U) + "\nor,X=" + T(D) +
                  "/" + T(U) + "\nX=" + T(q.answer) + " km/hr\n";
    q.solveText1 = "\n\n\nThe speed of the upstream is =" + T(q.answer) + " km/hr";
}

void boat_stream5(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t w = EvenDraw(random, kEvenSpeedBound);
    const int32_t m = random.Range(2, 6);
    const int32_t A = w * m;
    const int32_t D = w * A;
    const int32_t U = D / A;
    const int32_t V = D / w;
    const int32_t e = random.Range(1, 3);
    const bool asksStream = e == 1;
    const int32_t S = asksStream ? V - U : U + V;
    q.answer = S / 2;
    const std::string asked = asksStream ? "stream" : "boat";
    q.textquestion = "A boat sailing against a strean of river takes " + T(A) +
                     " hours to travel " + T(D) + " km, while sailing with the stream it takes " +
                     T(w) + " hours to travel the same distance. What is the speed of the " +
                     asked + "?";
    q.solveText = "Speed against stream=" + T(D) + "/" + T(A) + "=" + T(U) +
                  " km/hr\nSpeed with stream=" + T(D) + "/" + T(w) + "=" + T(V) +
                  " km/hr\n\nWe know, The speed of\n boat + stream=" + T(V) +
                  " km/hr\n boat - stream=" + T(U) + " km/hr\n2(speed of " + asked + ")=" + T(S) +
                  " km/hr\nspeed of " + asked + "=" + T(q.answer) + " km/hr\n";
    q.solveText1 = "\n\n\nThe speed of the stream is =" + T(q.answer) + " km/hr";
}

void boat_stream6(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t s = random.Range(2, 10);
    const int32_t m = random.Range(2, 6);
    const int32_t b = s * m;
    const int32_t U = b - s;
    const int32_t V = s + b;
    const int32_t D = U * V;
    const int32_t p = D / V;
    const int32_t hoursAgainst = D / U;
    q.answer = p + hoursAgainst;
    q.textquestion = "The speed of a boat and that of current per hour are " + T(b) + " km and " +
                     T(s) +
                     " km respectively. How long will it take to row on river to row on river to a "
                     "place at a distance of " +
                     T(D) + " kms and come back to the starting point?";
    q.solveText = "We know, The speed of\nWith current= boat + stream\nWith current=" + T(b) + "+" +
                  T(s) + "=" + T(V) + " km/hr\nSame way,\nagainst current=" + T(b) + "-" + T(s) +
                  "=" + T(U) + " km/hr\nAs, place distance is =" + T(D) + " km/hr\n" + T(D) +
                  " goes with current to take  =" + T(D) + "/" + T(V) + "=" + T(p) + " km/hr\n" +
                  T(D) + " goes against current to take  =" + T(D) + "/" + T(U) + "=" +
                  T(hoursAgainst) + " km/hr\n\ntotal time needed=" + T(q.answer) + " km/hr\n";
    q.solveText1 = "\n\n\ntotal time needed is =" + T(q.answer) + " km/hr";
}

void boat_stream7(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t A = EvenDraw(random, kEvenSpeedBound);
    const int32_t m = random.Range(2, 6);
    const int32_t B = A * m;
    const int32_t C = B - A;
    q.answer = C / 2;
    q.textquestion = " A boat goes " + T(B) + " km per hour in favour of the current and " + T(A) +
                     " km per hour against the current. Find the rate of current-km/hr?";
    q.solveText = "Given, Speed against current=" + T(B) + " km/hr\nSpeed with current=" + T(A) +
                  " km/hr\n\nWe know, The speed of\n boat + current=" + T(A) +
                  " km/hr\n boat - current=" + T(B) + " km/hr\n2(speed of current)=" + T(C) +
                  " km/hr\nspeed of current=" + T(q.answer) + " km/hr\n";
    q.solveText1 = "\n\n\nThe speed of the current is =" + T(q.answer) + " km/hr";
}

void boat_stream8(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(3, 9);
    const int32_t m = random.Range(3, 9);
    const int32_t D = t * t * m;
    const int32_t V = D / t;
    const int32_t B = V - t;
    const int32_t s = V - B;
    const int32_t U = V - t - t;
    q.answer = U / t;
    q.textquestion = "A boat moves " + T(B) + " km/hr in still water. It goes " + T(D) +
                     " km downstream in " + T(t) +
                     " hours. How long hour will the boat take to come back to the starting point?";
    q.solveText = "A boatman rows " + T(D) + " km upstream in " + T(t) +
                  " hours\nAs, The speed of downstream =" + T(D) + "/" + T(t) + "=" + T(V) +
                  " km/hr\nWe know, The speed of\ndownstream = boat + stream\nor,Stream=downstream-"
                  "boat\nor,Stream=(" +
                  T(V) + "-" + T(B) + ")=" + T(s) +
                  " km/hr\nAgain, The speed of\nUpstream = boat - stream\nor,upstream =(" + T(B) +
                  "-" + T(s) + ")=" + T(U) + " km/hr\n";
    q.solveText1 = "\n\n\n\nAs, " + T(t) +
                   " hour take to come back to the starting point, so per hour=" + T(U) + "/" +
                   T(t) + "=" + T(q.answer) + " hr";
}

void boat_stream9(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const TwoLegs legs = DrawTwoLegs(random);
    q.answer = legs.distance / legs.total;
    q.textquestion = "If a man swims " + T(legs.distance) + " meters upstream at " + T(legs.t2) +
                     " hours and come back downstream to the same point at " + T(legs.t1) +
                     " hours, what is his average speed (m/hr)?";
    q.solveText = AverageSpeedSolution(legs, q.answer, "His average speed");
    q.solveText1 = "\n\nHis average speed is=" + T(q.answer) + " m/hr";
}

void boat_stream10(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const TwoLegs legs = DrawTwoLegs(random);
    q.answer = legs.distance / legs.total;
    q.textquestion = "A boatman rows " + T(legs.distance) + " miless downstream at " + T(legs.t1) +
                     " hours and come back upstream to the same point at " + T(legs.t2) +
                     " hours. What is his average speed (m/hr) for the whole journey?";
    q.solveText = AverageSpeedSolution(legs, q.answer, "Whole journey average speed");
    q.solveText1 = "\n\nWhole journey average speed is =" + T(q.answer) + " m/hr";
}

}  // namespace aptiquiz
