#include "generators/trains.h"

#include <string>

#include "generators/shared_draws.h"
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
    q.textquestion = "Two trains " + T(L1) + " meters and " + T(L2) +
                     " meters long are running at a rate of " + T(s1) + "km/hr and " + T(s2) +
                     "km/hr respectively. If they start from the same place and move in the same "
                     "direction, they will cross each other in minute?";
    q.solveText =
        "\nThe lenth of two trains=(" + T(L1) + "+" + T(L2) + ")\n" + std::string(37, ' ') + "= " +
        T(h) + "00 meter\nAs two train move the same direction = " + T(s2) + "-" + T(s1) + "=" +
        T(h) + "Km/hr=" + T(h) + "000m/hr\n\n" + T(h) +
        "000 meter running rate= 60 min \n1 meter running rate =60/" + T(h) + "000 min\n" + T(h) +
        "00 meter running rate=(60x" + T(h) + "00)/" + T(h) + "000=" + T(q.answer) + "min";
    q.solveText1 = "\n\n\n They will cross each other after in =" + T(q.answer) + " minutes";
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
    q.textquestion = "A Train starts from A and travels towards B at " + T(s1) +
                     " mile/hr. Another train starts from B and travels towards A at  " + T(s2) +
                     " miles/hr. A and B are  " + T(D) +
                     " miles apart. If both the trains run ceaselessly, after how many hours will "
                     "the meet?";
    q.solveText =
        "According to the question,\nAs two train move the opposite direction = " + T(s1) + "+" +
        T(s2) + "=" + T(S) + " miles/hr\n\n" + T(S) +
        " miles running time= 1 hour \n1 mile running time =1/" + T(S) + " hour\n" + T(D) +
        "miles running time=(1x" + T(D) + ")/" + T(S) + "=" + T(q.answer) + " hours";
    q.solveText1 = "\n\n\n They will meet after in =" + T(q.answer) + " hours";
}

void Direction_time(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t u = random.Range(2, 10);
    const int32_t k = random.Range(1, 8);
    const int32_t V = 10 * u;
    const int32_t D = 100 * u * k;
    q.answer = (360000 * u * k) / (10000 * u);
    q.textquestion = "A train is running at a rate of " + T(V) +
                     " km/hr. How many times(second) will need to go " + T(D) + " meter?";
    q.solveText =
        "We know,\n1 km  = 1000 meter\n1 hr  = 3600 sec\n" + SecondsForMeters(V, D, q.answer);
    q.solveText1 = "\n\n\n Train will need =" + T(q.answer) + " sec";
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
    q.textquestion = T(Tr) + " meters a train long passes a " + T(P) + " platform  at a rate of " +
                     T(V) + " km/hr. How many times(second) will need to pass the platform?";
    q.solveText = "According to the question,\nTrain and Platform length  = " + T(P) + "+" + T(Tr) +
                  "=" + T(Q) + " meter\n1 km  = 1000 meter\n1 hr  = 3600 sec\n" +
                  SecondsForMeters(V, Q, q.answer);
    q.solveText1 = "\n\n\n\n Train will need =" + T(q.answer) + " sec";
}

void Time_train(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t t2 = random.Range(5, 50);
    const int32_t e = random.Range(1, 8);
    const int32_t t1 = t2 + e;
    const int32_t s = random.Range(5, 36);
    const int32_t L = s * t2;
    q.answer = (3600 * L) / t2;
    q.textquestion = T(L) + " meters long a train passes a lamp post in  " + T(t1) +
                     " seconds. Anothe train passes the same lamp post in " + T(t2) +
                     " with opposite direction. The speed of the scound train in m/hr?";
    q.solveText = "According to the question,\n" + T(t2) + " seconds " + T(L) +
                  " meter long train pass his length.\n1 hr  = 3600 sec\n" + T(t2) +
                  " seconds passing rate= " + T(L) + " meter \n1 seconds passing rate =" + T(L) +
                  "/" + T(t2) + " meter\n3600 seconds passing rate =(" + T(L) + "x3600)/" + T(t2) +
                  "=" + T(q.answer) + " meter";
    q.solveText1 = "\n\n\n\n The speed of the scound train in =" + T(q.answer) + " meter";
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
    q.textquestion = T(Tr) + " meters a long train passes a " + T(P) + " platform  in  " + T(t) +
                     " scounds. What is the train speed of per-second?";
    q.solveText = "According to the question,\nTrain and Platform length  = " + T(P) + "+" + T(Tr) +
                  "=" + T(Q) + " meter\n\n" + T(t) + " seconds passing rate= " + T(Q) +
                  " meter \n1 seconds passing rate =" + T(Q) + "/" + T(t) + " meter/sec\n";
    q.solveText1 = "\n\n\n\n The speed of the scound train in =" + T(q.answer) + " meter/sec";
}

void Speed_train(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t tens = random.Range(2, 10);
    const int32_t t = 10 * tens;
    const int32_t s = random.Range(1, 10);
    const int32_t L = 10 * s * t;
    const int32_t M = (36000 * s * t) / t;
    q.answer = M / 1000;
    q.textquestion = "An intercity express " + T(L) + " meters long passes a lamp post in  " +
                     T(t) + " seconds. The speed of the train in km/hr is?";
    q.solveText = "According to the question,\n" + T(t) + " seconds " + T(L) +
                  " meter long train pass his own length.\n1 hr  = 3600 sec\n1 km  = 1000 meter\n" +
                  T(t) + " seconds passing rate= " + T(L) +
                  " meter \n1 seconds passing rate =" + T(L) + "/" + T(t) +
                  " meter\n3600 seconds passing rate =(" + T(L) + "x3600)/" + T(t) + "=" + T(M) +
                  " meter\nThe speed of the train in =" + T(M) + "/1000=" + T(q.answer) + " km/hr";
    q.solveText1 = "\n\n\n\n The speed of the scound train in =" + T(q.answer) + " km/hr";
}

void Length_train(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t u = random.Range(2, 15);
    const int32_t k = random.Range(1, 8);
    const int32_t P = 10 * u * k;
    const int32_t S = 6 * u;
    const int32_t M = (6000 * u) / 60;
    q.answer = M - P;
    q.textquestion = "A train is running at " + T(S) + " kms/hr. It passes a platform " + T(P) +
                     " meters long in 1 minutes. The length (meter) of train is ?";
    q.solveText =
        "We know,\n1 km  = 1000 meter\n1 hr  = 60 min\nTrain 60 min passing rate=" + T(S) +
        "000 meter\nTrain 1 min passing rate =" + T(S) + "000/60 meter =" + T(M) +
        " meter\nActually train 1 minute passes=Train length+platform length \nSo, train "
        "length = (" +
        T(M) + "-" + T(P) + ")=" + T(q.answer) + " meter\n";
    q.solveText1 = "\n\n\n\n Train length is =" + T(q.answer) + " meter";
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
    q.textquestion = "A train, running at " + T(V) + " kms/hr, passes a platform " + T(P) +
                     " meters long in " + T(t) +
                     " seconds. What is the length (meter) of train is ?";
    q.solveText = "We know,\n1 hr  = 3600 sec\n1 km  = 1000 meter\n3600 sec passing rate=" + T(V) +
                  "000 meter\n1 sec passing rate =" + T(V) + "000/60 meter\n" + T(t) +
                  " sec passing rate =(" + T(V) + "000x" + T(t) + ")/3600 =" + T(D) +
                  " meter\nActually train " + T(t) +
                  " minute passes=Train length+platform length \nSo, train length = (" + T(D) +
                  "-" + T(P) + ")=" + T(q.answer) + " meter\n";
    q.solveText1 = "\n\n\n\n\n Train length is =" + T(q.answer) + " meter";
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
    q.textquestion = "A train passes a bridge " + T(L1) + " meters long in " + T(t1) +
                     " seconds and another bridge " + T(L2) + " meters long in " + T(t2) +
                     " seconds. The length (meter) of train is?";
    q.solveText = "Suppose, the length of train= X meter\n" + T(t1) + " sec passes rate =(" +
                  T(L1) + "+X) meter\n1 sec passes rate =(" + T(L1) + "+X)/" + T(t1) +
                  " meter\nAgain same way,\n1 sec passes rate =(" + T(L2) + "+X)/" + T(t2) +
                  " meter\nAccording to question,(" + T(L1) + "+X)/" + T(t1) + "=(" + T(L2) +
                  "+X)/" + T(t2) + "\nor, " + T(E) + "+" + T(t2) + "X=" + T(F) + "+" + T(t1) +
                  "X\nor, " + T(t1) + "X-" + T(t2) + "X=" + T(E) + "-" + T(F) + "\nor, X=" + T(N) +
                  "/" + T(g) + "\nX=" + T(q.answer) + "\n";
    q.solveText1 = "\n\n\n\n\n Train length is =" + T(q.answer) + " meter";
}

}  // namespace aptiquiz
