#include "generators/trains.h"

#include <string>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"
#include "platform/number_text.h"

// Every drawn value here is below 400 and no product reaches 35 million
// (3600 x 9450 meters in Long_train is the largest), so plain int32
// arithmetic is safe. Each problem is built back from its answer, so every division is
// exact.

namespace aptiquiz {

namespace {

std::string T(int32_t value) {
    return IntText(value);
}

// The passing-time steps shared by the trains that run in km/hr: the time
// for V thousand meters is an hour, so Q meters take 3600 x Q / V000 sec.
std::string SecondsForMeters(int32_t V, int32_t Q, int32_t answer) {
    return T(V) + "000 meter running time= 3600 sec \n1 meter running time =3600/" + T(V) +
           "000 sec\n" + T(Q) + " meter running time=(3600x" + T(Q) + ")/" + T(V) +
           "000=" + T(answer) + " sec";
}

}  // namespace

void Same_Direction(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t h = random.Range(5, 8);
    const int32_t L1 = random.Range(120, 400);
    const int32_t s1 = random.Range(2, 15);
    const int32_t L2 = 100 * h - L1;
    const int32_t s2 = s1 + h;
    q.answer = (6000 * h) / (1000 * h);
    Assign(q.textquestion, "Two trains ", L1, " meters and ", L2,
           " meters long are running at a rate of ", s1, "km/hr and ", s2,
           "km/hr respectively. If they start from the same place and move in the same "
           "direction, they will cross each other in minute?");
    Assign(q.solveText, "\nThe lenth of two trains=(", L1, "+", L2, ")\n", std::string(37, ' '),
           "= ", h, "00 meter\nAs two train move the same direction = ", s2, "-", s1, "=", h,
           "Km/hr=", h, "000m/hr\n\n", h,
           "000 meter running rate= 60 min \n1 meter running rate =60/", h, "000 min\n", h,
           "00 meter running rate=(60x", h, "00)/", h, "000=", q.answer, "min");
    Assign(q.solveText1, "\n\n\n They will cross each other after in =", q.answer, " minutes");
}

void Opposite_Direction(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t m = random.Range(8, 15);
    const int32_t e = random.Range(1, 8);
    const int32_t k = random.Range(2, 11);
    const int32_t s1 = m + e;
    const int32_t s2 = m - e;
    const int32_t D = 10 * m * k;
    const int32_t S = 2 * m;
    q.answer = D / S;
    Assign(q.textquestion, "A Train starts from A and travels towards B at ", s1,
           " mile/hr. Another train starts from B and travels towards A at  ", s2,
           " miles/hr. A and B are  ", D,
           " miles apart. If both the trains run ceaselessly, after how many hours will "
           "the meet?");
    Assign(q.solveText,
           "According to the question,\nAs two train move the opposite direction = ", s1, "+", s2,
           "=", S, " miles/hr\n\n", S, " miles running time= 1 hour \n1 mile running time =1/", S,
           " hour\n", D, "miles running time=(1x", D, ")/", S, "=", q.answer, " hours");
    Assign(q.solveText1, "\n\n\n They will meet after in =", q.answer, " hours");
}

void Direction_time(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t u = random.Range(2, 10);
    const int32_t k = random.Range(1, 8);
    const int32_t V = 10 * u;
    const int32_t D = 100 * u * k;
    q.answer = (360000 * u * k) / (10000 * u);
    Assign(q.textquestion, "A train is running at a rate of ", V,
           " km/hr. How many times(second) will need to go ", D, " meter?");
    Assign(q.solveText, "We know,\n1 km  = 1000 meter\n1 hr  = 3600 sec\n",
           SecondsForMeters(V, D, q.answer));
    Assign(q.solveText1, "\n\n\n Train will need =", q.answer, " sec");
}

void Long_train(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t u = random.Range(2, 10);
    const int32_t k = random.Range(1, 8);
    const int32_t P = 100 * u * k;
    const int32_t Tr = P / 2;
    const int32_t Q = P + Tr;
    const int32_t V = 10 * u;
    q.answer = (3600 * Q) / (10000 * u);
    Assign(q.textquestion, Tr, " meters a train long passes a ", P, " platform  at a rate of ", V,
           " km/hr. How many times(second) will need to pass the platform?");
    Assign(q.solveText, "According to the question,\nTrain and Platform length  = ", P, "+", Tr,
           "=", Q, " meter\n1 km  = 1000 meter\n1 hr  = 3600 sec\n",
           SecondsForMeters(V, Q, q.answer));
    Assign(q.solveText1, "\n\n\n\n Train will need =", q.answer, " sec");
}

void Time_train(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t2 = random.Range(5, 50);
    const int32_t e = random.Range(1, 8);
    const int32_t t1 = t2 + e;
    const int32_t s = random.Range(5, 36);
    const int32_t L = s * t2;
    q.answer = (3600 * L) / t2;
    Assign(q.textquestion, L, " meters long a train passes a lamp post in  ", t1,
           " seconds. Anothe train passes the same lamp post in ", t2,
           " with opposite direction. The speed of the scound train in m/hr?");
    Assign(q.solveText, "According to the question,\n", t2, " seconds ", L,
           " meter long train pass his length.\n1 hr  = 3600 sec\n", t2,
           " seconds passing rate= ", L, " meter \n1 seconds passing rate =", L, "/", t2,
           " meter\n3600 seconds passing rate =(", L, "x3600)/", t2, "=", q.answer, " meter");
    Assign(q.solveText1, "\n\n\n\n The speed of the scound train in =", q.answer, " meter");
}

void Per_second(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t u = random.Range(2, 10);
    const int32_t k = random.Range(1, 8);
    const int32_t P = 100 * u * k;
    const int32_t Tr = P / 2;
    const int32_t Q = P + Tr;
    const int32_t t = 10 * u;
    q.answer = Q / t;
    Assign(q.textquestion, Tr, " meters a long train passes a ", P, " platform  in  ", t,
           " scounds. What is the train speed of per-second?");
    Assign(q.solveText, "According to the question,\nTrain and Platform length  = ", P, "+", Tr,
           "=", Q, " meter\n\n", t, " seconds passing rate= ", Q,
           " meter \n1 seconds passing rate =", Q, "/", t, " meter/sec\n");
    Assign(q.solveText1, "\n\n\n\n The speed of the scound train in =", q.answer, " meter/sec");
}

void Speed_train(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t tens = random.Range(2, 10);
    const int32_t t = 10 * tens;
    const int32_t s = random.Range(1, 10);
    const int32_t L = 10 * s * t;
    const int32_t M = (36000 * s * t) / t;
    q.answer = M / 1000;
    Assign(q.textquestion, "An intercity express ", L, " meters long passes a lamp post in  ", t,
           " seconds. The speed of the train in km/hr is?");
    Assign(q.solveText, "According to the question,\n", t, " seconds ", L,
           " meter long train pass his own length.\n1 hr  = 3600 sec\n1 km  = 1000 meter\n", t,
           " seconds passing rate= ", L, " meter \n1 seconds passing rate =", L, "/", t,
           " meter\n3600 seconds passing rate =(", L, "x3600)/", t, "=", M,
           " meter\nThe speed of the train in =", M, "/1000=", q.answer, " km/hr");
    Assign(q.solveText1, "\n\n\n\n The speed of the scound train in =", q.answer, " km/hr");
}

void Length_train(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t u = random.Range(2, 15);
    const int32_t k = random.Range(1, 8);
    const int32_t P = 10 * u * k;
    const int32_t S = 6 * u;
    const int32_t M = (6000 * u) / 60;
    q.answer = M - P;
    Assign(q.textquestion, "A train is running at ", S, " kms/hr. It passes a platform ", P,
           " meters long in 1 minutes. The length (meter) of train is ?");
    Assign(q.solveText,
           "We know,\n1 km  = 1000 meter\n1 hr  = 60 min\nTrain 60 min passing rate=", S,
           "000 meter\nTrain 1 min passing rate =", S, "000/60 meter =", M,
           " meter\nActually train 1 minute passes=Train length+platform length \nSo, train "
           "length = (",
           M, "-", P, ")=", q.answer, " meter\n");
    Assign(q.solveText1, "\n\n\n\n Train length is =", q.answer, " meter");
}

void Length_train1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t = random.Range(2, 15);
    const int32_t k = random.Range(1, 8);
    const int32_t P = 10 * t * k;
    const int32_t V = 36 * t;
    const int32_t D = (36000 * t * t) / 3600;
    q.answer = D - P;
    // A platform longer than the distance covered would leave the train a
    // negative length: not a question that can be asked. (Equal lengths give
    // 0, which the presentation replaces like any zero answer.)
    if (q.answer < 0) {
        GiveUp(q);
        return;
    }
    Assign(q.textquestion, "A train, running at ", V, " kms/hr, passes a platform ", P,
           " meters long in ", t, " seconds. What is the length (meter) of train is ?");
    Assign(q.solveText, "We know,\n1 hr  = 3600 sec\n1 km  = 1000 meter\n3600 sec passing rate=", V,
           "000 meter\n1 sec passing rate =", V, "000/60 meter\n", t, " sec passing rate =(", V,
           "000x", t, ")/3600 =", D, " meter\nActually train ", t,
           " minute passes=Train length+platform length \nSo, train length = (", D, "-", P,
           ")=", q.answer, " meter\n");
    Assign(q.solveText1, "\n\n\n\n\n Train length is =", q.answer, " meter");
}

void Length_train2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t1 = random.Range(15, 25);
    const int32_t g = random.Range(1, 5);
    const int32_t d = random.Range(4, 7);
    const int32_t t2 = t1 - g;
    const int32_t L1 = 10 * g;
    const int32_t L2 = L1 - g * d;
    const int32_t E = t2 * L1;
    const int32_t F = t1 * L2;
    const int32_t N = E - F;
    q.answer = N / g;
    Assign(q.textquestion, "A train passes a bridge ", L1, " meters long in ", t1,
           " seconds and another bridge ", L2, " meters long in ", t2,
           " seconds. The length (meter) of train is?");
    Assign(q.solveText, "Suppose, the length of train= X meter\n", t1, " sec passes rate =(", L1,
           "+X) meter\n1 sec passes rate =(", L1, "+X)/", t1,
           " meter\nAgain same way,\n1 sec passes rate =(", L2, "+X)/", t2,
           " meter\nAccording to question,(", L1, "+X)/", t1, "=(", L2, "+X)/", t2, "\nor, ", E,
           "+", t2, "X=", F, "+", t1, "X\nor, ", t1, "X-", t2, "X=", E, "-", F, "\nor, X=", N, "/",
           g, "\nX=", q.answer, "\n");
    Assign(q.solveText1, "\n\n\n\n\n Train length is =", q.answer, " meter");
}

}  // namespace aptiquiz
