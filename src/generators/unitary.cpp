#include "generators/unitary.h"

#include <cmath>
#include <string>

#include "generators/shared_draws.h"
#include "platform/number_text.h"

// The largest value here is the soldiers' food, 90000 soldiers times 70
// days (6300000), so plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

std::string Num(int32_t value) {
    return IntText(value);
}

// A word problem with no opening line and no terms.
void CarWasher(QuestionState& q, int32_t C, int32_t T, int32_t H) {
    const int32_t M = H * 60;
    q.answer = C * M / T;
    q.textquestion = "A car washer machine can wash  " + Num(C) + " cars in " + Num(T) +
                     " minutes. How many cars can be washed at the same rate in  " + Num(H) +
                     " hours?";
    q.solveText = "Given,\n" + Num(H) + " hours=" + Num(H) + "x 60=" + Num(M) + " minutes\n\n" +
                  Num(T) + " minutes can be washed =" + Num(C) +
                  " cars\n1 minutes can be washed =" + Num(C) + "/" + Num(T) + " cars\n" + Num(M) +
                  " minutes can be washed=(" + Num(C) + "x" + Num(M) + ")/" + Num(T) + "=" +
                  Num(q.answer) + " cars\n";
    q.solveText1 = "\n\n" + Num(H) + " hours can be washed =" + Num(q.answer) + " cars";
}

void Apples(QuestionState& q, int32_t C, int32_t T, int32_t D) {
    const int32_t K = D * 100;
    // A dollar amount that buys a fraction of an apple has no whole answer.
    if (C * K % T != 0) return GiveUp(q);
    q.answer = C * K / T;
    q.textquestion = "If " + Num(C) + " apples cost " + Num(T) +
                     " cents, How many apples can be purchased for $  " + Num(D) + "?";
    q.solveText = "Given,\n" + Num(D) + " dollar=" + Num(D) + "x 100=" + Num(K) + " cents\n\n" +
                  Num(T) + " cents can be purchased =" + Num(C) +
                  " apples\n1 cent can be purchased =" + Num(C) + "/" + Num(T) + " apples\n" +
                  Num(K) + " cents can be purchased =(" + Num(C) + "x" + Num(K) + ")/" + Num(T) +
                  "=" + Num(q.answer) + " apples\n";
    q.solveText1 = "\n\n" + Num(D) + " cents can be purchased =" + Num(q.answer) + " apples";
}

void Shadow(QuestionState& q, int32_t C, int32_t T, int32_t d) {
    const int32_t L = T - d;
    q.answer = T * L / C;
    q.textquestion = "At the same time that of a " + Num(T) +
                     " feet tall building casts a shadow that " + Num(C) +
                     " feet long, a nearby tree casts a shadow that is " + Num(L) +
                     " feet long. Which measure is closest to the height of the tree?";
    q.solveText = "If shadow is,\n" + Num(C) + " ft then object be =" + Num(T) +
                  " ft\n1 ft then object be =" + Num(T) + "/" + Num(C) + " ft\n" + Num(L) +
                  " ft then object be =(" + Num(T) + "x" + Num(L) + ")/" + Num(C) + "=" +
                  Num(q.answer) + " ft\n";
    q.solveText1 = "\n\n If shadow is" + Num(L) + " ft then object be =" + Num(q.answer) + " ft";
}

void Photocopier(QuestionState& q, int32_t C, int32_t T, int32_t H) {
    const int32_t M = H * 60;
    q.answer = C * M * T;
    q.textquestion = "A photocopier makes " + Num(T) + " copies in 1/ " + Num(C) +
                     " minutes. At the same rate how many copies does it make in " + Num(H) +
                     " hour?";
    q.solveText = "Given,\n" + Num(H) + " hours=" + Num(H) + "x 60=" + Num(M) + " minutes\n\n1/" +
                  Num(C) + " minutes can be copied =" + Num(T) +
                  " photos\n1 minutes can be copied =" + Num(C) + "x" + Num(T) + " photos\n" +
                  Num(M) + " minutes can be copied =(" + Num(C) + "x" + Num(M) + "x" + Num(T) +
                  ")=" + Num(q.answer) + " photos\n";
    q.solveText1 = "\n\n" + Num(H) + " hours can be copied =" + Num(q.answer) + " photos";
}

void Glass(QuestionState& q, int32_t T) {
    // A float product rounded to the nearest whole gram, halves to even.
    const float grams = static_cast<float>(T) * 2.5f;
    q.answer = static_cast<int32_t>(std::nearbyint(grams));
    q.textquestion = "If glass is 2.5 times  heavier than water, Then what is the weight of " +
                     Num(T) + " cubic centimeter of glass?";
    q.solveText =
        "we know,\n1 cubic cm of water weight= 1 gram\n\n1 cubic c.m of glass weight = (1x2.5) "
        "gram\n" +
        Num(T) + " cubic c.m of glass weight =(1x2.5x" + Num(T) + ") gram\n";
    q.solveText1 = "\n\n" + Num(T) + " cubic c.m of glass weight =" + Num(q.answer) + " gram";
}

void FilmRolls(QuestionState& q, int32_t C, int32_t T) {
    q.answer = C * T;
    q.textquestion =
        "Mr. Tobel bought " + Num(T) + " rolls of film. He can take " + Num(C) +
        " pictures with each roll of films. What is the total number of pictures he can "
        "take with " +
        Num(T) + " rolls with film?";
    q.solveText = "\n\n1 rolls of film take  = " + Num(C) + " pictures\n" + Num(T) +
                  " rolls of film take =(" + Num(C) + "x" + Num(T) + ") pictures\n";
    q.solveText1 = "\n\n" + Num(T) + " rolls of film take =" + Num(q.answer) + " pictures\n";
}

void LabourCost(QuestionState& q, int32_t C, int32_t T, int32_t d) {
    const int32_t L = C + d;
    q.answer = T * L;
    q.textquestion = "As labor costs, an electronician charges TK " + Num(d) + " per hour and TK " +
                     Num(C) + " more per hour for his tools. What is his labor cost (TK) for " +
                     Num(T) + " hours?";
    q.solveText = "\n\nlabor cost for an hour  = TK(" + Num(C) + "+" + Num(d) + ")=" + Num(L) +
                  " TK\n labor cost for " + Num(T) + " hour =TK(" + Num(L) + "x" + Num(T) +
                  ")=" + Num(q.answer) + " TK\n";
    q.solveText1 = "\n\n labor cost for " + Num(T) + " hour =" + Num(q.answer) + " TK\n";
}

}  // namespace

void unitary_number_1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t C = random.Range(3, 10);
    const int32_t m = random.Range(2, 7);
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
    const int32_t k = W / H;
    const int32_t j = random.Range(1, 5);
    const int32_t G = 2 * j;
    const int32_t n = random.Range(2, 7);
    const int32_t P = j * k * n * 2020;
    q.answer = P / G;
    q.textquestion = "The price of " + Num(W) + " cows equals the price of " + Num(H) +
                     " horses. If the price of " + Num(G) + " horses is TK " + Num(P) +
                     ", Then what is the price of " + Num(k) + " cows?";
    q.solveText = "Given,\n" + Num(W) + "/" + Num(H) + "=" + Num(k) +
                  " that means,\n The price of " + Num(k) +
                  " cows equals the price of 1 horse \n\n" + Num(G) + " horses is TK " + Num(P) +
                  " \n1 horse is TK=(" + Num(P) + "/" + Num(G) + ") =" + Num(q.answer) + " TK\n";
    q.solveText1 = "\n\n As, 1 horse=" + Num(k) + " cows of TK is =" + Num(q.answer);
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
    const int32_t R = x * 5000;
    // Food that lasts a fraction of a day more has no whole number of days.
    if (S * L % R != 0) return GiveUp(q);
    q.answer = S * L / R;
    q.textquestion = Num(S) + " soldiers camp have enough food for " + Num(F) + " days. After " +
                     Num(A) + " days, " + Num(E) +
                     ", soldier are posted elsewhere. How long would the remaining food last?";
    q.solveText = "Given,\nAs" + Num(E) + " soldier are posted, Rest of soldier =" + Num(S) + "-" +
                  Num(E) + "=" + Num(R) + " soldiers\nAfter " + Num(A) + " days,\n For " + Num(S) +
                  " soldier food have =(" + Num(F) + "-" + Num(A) + ")=" + Num(L) +
                  " days\nFor 1 soldier food have =(" + Num(L) + "x" + Num(S) + ") days\nFor " +
                  Num(R) + " soldier food have =(" + Num(L) + "x" + Num(S) + ")/" + Num(R) + " =" +
                  Num(q.answer) + " days\n";
    q.solveText1 = "\n\n\n\n For, " + Num(R) + " soldier food have =" + Num(q.answer) + " days";
}

void unitary_number_5(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t fives = random.Range(5, 15);
    const int32_t D = 5 * fives;
    const int32_t S = random.Range(5, 25);
    const int32_t tens = random.Range(1, 5);
    const int32_t K = 10 * tens;
    const int32_t T = 10 * S;
    q.answer = S * K * D / T;
    q.textquestion = "If " + Num(S) + " ships requires " + Num(T) + " tanks of oil in " + Num(D) +
                     " days. How long is  " + Num(K) + " tank of oil enough for a ship?";
    q.solveText = Num(S) + " ships requires " + Num(T) + " tanks of oil=" + Num(D) +
                  " days\n1 ships requires " + Num(T) + " tanks of oil=" + Num(D) + "x" + Num(S) +
                  " days\n1 ships requires 1 tanks of oil=(" + Num(D) + "x" + Num(S) + ")/" +
                  Num(T) + " days\n1 ships requires " + Num(K) + " tanks of oil=(" + Num(D) + "x" +
                  Num(S) + "x" + Num(K) + ")/" + Num(T) + "=" + Num(q.answer) + " days\n";
    q.solveText1 =
        "\n\n\n " + Num(K) + " tank of oil enough for a ship =" + Num(q.answer) + " days";
}

void unitary_number_6(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t A = random.Range(5, 25);
    const int32_t j = random.Range(1, 5);
    const int32_t B = 10 * j;
    const int32_t c = random.Range(5, 25);
    const int32_t N = j * c * 100;
    q.answer = N * A / B;
    q.textquestion =
        "In a random survey, " + Num(A) + " out of " + Num(B) +
        " people were able to give correct answer to the question asked. If " + Num(N) +
        " people were surveyed, about how many would be expected to answer the question "
        "the question correctly?";
    q.solveText = " out of people were,\n" + Num(B) + " able to give correct answer " + Num(A) +
                  " peoples\n1 able to give correct answer=" + Num(A) + "/" + Num(B) +
                  " peoples\n" + Num(N) + " able to give correct answer=(" + Num(A) + "x" + Num(N) +
                  ")/" + Num(B) + "=" + Num(q.answer) + " peoples\n";
    q.solveText1 =
        "\n\n\n " + Num(N) + " people were able to give correct answer =" + Num(q.answer) + " days";
}

void unitary_number_7(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t M = random.Range(1, 30);
    const int32_t n = random.Range(1, 9);
    const int32_t H = M * n;
    const int32_t Q = H * 60;
    q.answer = Q / M;
    q.textquestion = "A digital " + Num(H) + " hour clock falls behind " + Num(M) +
                     " minutes each day. How many days will it take to reach a point.  Where the "
                     "clock will indicate the correct time?";
    q.solveText = " We know,\n 1 hour=60 minutes\n" + Num(H) + " hour=" + Num(H) +
                  "x 60 minutes=" + Num(Q) +
                  " minutes\n To reach the same point it will take =" + Num(Q) + "/" + Num(M) +
                  "=" + Num(q.answer) + " days\n";
    q.solveText1 = "\n\n\n To reach the same point it will take =" + Num(q.answer) + " days";
}

}  // namespace aptiquiz
