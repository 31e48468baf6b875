/*
 * Builds word problems about pipes that fill or empty a container, by adding or subtracting the
 * portion each pipe moves per hour or minute. Apart from pipes_cistern8, a generator passes its
 * drawn times to ThreePipesFor or TwoPipesFor, which put the portions over a common denominator L.
 * The net portion S over L then leads to the time asked for, and in the problems with fixed ratios
 * between the pipes it reduces to 1/F, with F the time for a full container. When no denominator
 * is found, the generator gives up before it sets an answer or a text.
 */
#include "generators/pipes.h"

#include <optional>
#include <string>

#include "generators/shared_draws.h"
#include "generators/text_pieces.h"
#include "platform/number_text.h"

// Every pipe time here is at most 6 x 22 hours or minutes and the common
// denominator at most 6 x 22 (84 for two free pipe times), so plain int32
// arithmetic is safe throughout.

namespace aptiquiz {

namespace {

std::string T(int32_t value) {
    return IntText(value);
}

// Three pipes in 2a, 3a and 6a hours, their portions over the common
// denominator L, and F, the hours all three take together.
struct ThreePipes {
    // q1, q2 and q3 are L divided by the matching time, that is, each pipe's hourly portion
    // counted in units of 1/L. S is their sum, and F is L / S.
    int32_t P1, P2, P3, L, q1, q2, q3, S, F;
};

// With a = 4 the times are 8, 12 and 24 hours; over L = 24 the portions are 3, 2 and 1, so S = 6
// and F = 4.
std::optional<ThreePipes> ThreePipesFor(int32_t a) {
    ThreePipes p{};
    p.P1 = 2 * a;
    p.P2 = p.P1 + a;
    p.P3 = 2 * p.P2;
    const std::optional<int32_t> L = CommonMultipleSearch(p.P1, {p.P1, p.P2, p.P3});
    // An empty result is passed on, so a caller has to test the optional before it reads any
    // field.
    if (!L) return std::nullopt;
    p.L = *L;
    p.q1 = p.L / p.P1;
    p.q2 = p.L / p.P2;
    p.q3 = p.L / p.P3;
    p.S = p.q1 + p.q2 + p.q3;
    // Exact for whichever common multiple was found, because 1/(2a) + 1/(3a) + 1/(6a) = 1/a. F
    // therefore equals a, and the callers rely on that.
    p.F = p.L / p.S;
    return p;
}

// portion ends the sentence, so the caller supplies the question mark with it.
std::string ThreePipesQuestion(const ThreePipes& p, const std::string& portion) {
    return "There pipes can fill a cistern in " + T(p.P1) + ", " + T(p.P2) + ", and " + T(p.P3) +
           " hours respectively. If all the three pipes are opened together, how much time will be "
           "taken (hours) to fill " +
           portion;
}

// Prints S/L = 1/F as an equality, which holds only while S divides L, as it does for the times
// set in ThreePipesFor.
std::string ThreePipesSolution(const ThreePipes& p) {
    return "Per hour Fill up By,\nFirst pipe=1/" + T(p.P1) + " portion\nSecond Pipe =1/" + T(p.P2) +
           " portion\nThird Pipe =1/" + T(p.P3) +
           " portion\nBy the Three pipe,\nFill up in 1 hour = 1/" + T(p.P1) + "+1/" + T(p.P2) +
           "+1/" + T(p.P3) + "=(" + T(p.q1) + "+" + T(p.q2) + "+" + T(p.q3) + ")/" + T(p.L) +
           "\n=" + T(p.S) + "/" + T(p.L) + "=1/" + T(p.F) + " portion\n1/" + T(p.F) +
           " portion fill up=1 hr\nFull portion fill up=" + T(p.F) + " hours";
}

// Two pipes in 2a and 6a (hours or minutes) and their portions over L.
struct TwoPipes {
    int32_t P1, P2, L, q1, q2;
};

// Leaves S and F to the caller, since two filling pipes need q1 + q2 and a filling pipe against an
// emptying one needs q1 - q2.
std::optional<TwoPipes> TwoPipesFor(int32_t P1, int32_t P2) {
    const std::optional<int32_t> L = CommonMultipleSearch(P1, {P1, P2});
    if (!L) return std::nullopt;
    return TwoPipes{P1, P2, *L, *L / P1, *L / P2};
}

// The tank and the barrel: the first pipe fills, the second empties.
std::string FillAgainstEmptySolution(const TwoPipes& p, int32_t S, int32_t F, const char* heading,
                                     const char* together) {
    // Expects S to be q1 - q2 and F to be L / S, because it prints them as the result of that
    // subtraction. heading and together bring their own line breaks.
    return std::string(heading) + "First pipe fill up=1/" + T(p.P1) +
           " portion\nSecond Pipe emptied  =1/" + T(p.P2) + " portion\n" + together +
           "Fill up in 1 minute = 1/" + T(p.P1) + "-1/" + T(p.P2) + "=(" + T(p.q1) + "-" + T(p.q2) +
           ")/" + T(p.L) + "\n=" + T(S) + "/" + T(p.L) + "=1/" + T(F) + " portion\n1/" + T(F) +
           " portion fill up=1 mn\nFull portion fill up=" + T(F) + " mn";
}

}  // namespace

// F equals a, so an even draw is what keeps F / 2 whole: a = 4 gives 4 hours for the cistern and 2
// for half of it.
void pipes_cistern1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = EvenDraw(random, 21);
    const std::optional<ThreePipes> p = ThreePipesFor(a);
    if (!p) return GiveUp(q);  // no common denominator: nothing to ask
    q.answer = p->F / 2;
    q.textquestion = ThreePipesQuestion(*p, "one half of the cistern?");
    q.solveText = ThreePipesSolution(*p);
    Assign(q.solveText1, "\n\n\n\n One half portion take =", p->F, "/2=", q.answer, " hr");
}

// Asks for the full time, with no halving, so a may be odd: a = 5 gives pipes of 10, 15 and 30
// hours and an answer of 5.
void pipes_cistern2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(2, 21);
    const std::optional<ThreePipes> p = ThreePipesFor(a);
    if (!p) return GiveUp(q);  // no common denominator: nothing to ask
    q.answer = p->F;
    q.textquestion = ThreePipesQuestion(*p, "up whole of the cistern?");
    q.solveText = ThreePipesSolution(*p);
    Assign(q.solveText1, "\n\n\n\nFull portion fill up take =", q.answer, " hr");
}

// The pipes fill 1/F per hour, so k/F of the cistern takes k hours. k is at most 5 and F, equal to
// a, is at least 6, which keeps the portion asked for below the whole.
void pipes_cistern3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = random.Range(6, 23);
    const int32_t k = random.Range(1, 6);
    const std::optional<ThreePipes> p = ThreePipesFor(a);
    if (!p) return GiveUp(q);  // no common denominator: nothing to ask
    q.answer = (k * p->F) / p->F;
    q.textquestion = ThreePipesQuestion(*p, T(k) + "/" + T(p->F) + " portion of the cistern?");
    q.solveText = ThreePipesSolution(*p);
    Assign(q.solveText1, "\n\n\n\n ", k, "/", p->F, " portion take =(", p->F, "x", k, ")/", p->F,
           "=", q.answer, " hr");
}

// The portions 1/(2a) + 1/(6a) make 2/(3a), so F is 3a/2. With a = 4 the pipes take 8 and 24
// hours, the portions are 3 and 1 over 24, F is 6 and the answer 3.
void pipes_cistern4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = EvenDraw(random, 21);
    const std::optional<TwoPipes> p = TwoPipesFor(2 * a, 6 * a);
    if (!p) return GiveUp(q);  // no common denominator: nothing to ask
    const int32_t S = p->q1 + p->q2;
    // Whole only for an even a, but F itself can still be odd: a = 2 gives 12 / 4 = 3, which the
    // next test turns away.
    const int32_t F = p->L / S;
    // Half of an odd number of hours is not a whole number of hours.
    if (F % 2 != 0) return GiveUp(q);
    q.answer = F / 2;
    Assign(q.textquestion, "There pipes can fill a cistern in ", p->P1, " and ", p->P2,
           " hours respectively. If all the three pipes are opened together, how much "
           "time will be taken (hours) to fill one half portion of the cistern?");
    Assign(q.solveText, "Per hour Fill up By,\nFirst pipe=1/", p->P1, " portion\nSecond Pipe =1/",
           p->P2, " portion\nBy the Two pipe,\nFill up in 1 hour = 1/", p->P1, "+1/", p->P2, "=(",
           p->q1, "+", p->q2, ")/", p->L, "\n=", S, "/", p->L, "=1/", F, " portion\n1/", F,
           " portion fill up=1 hr\nFull portion fill up=", F, " hours");
    Assign(q.solveText1, "\n\n\n\n One half portion take =", F, "/2=", q.answer, " hr");
}

// The two times are drawn independently here, so S need not divide L and the full time may be a
// fraction; the solution prints it as L/S.
void pipes_cistern5(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t P1 = random.Range(2, 9);
    const int32_t half = random.Range(4, 8);
    const std::optional<TwoPipes> p = TwoPipesFor(P1, 2 * half);
    if (!p) return GiveUp(q);  // no common denominator: nothing to ask
    const int32_t S = p->q1 + p->q2;
    const int32_t k = random.Range(1, 6);
    // Making the portion a multiple of the hourly S/L is what gives whole hours: K/L divided by
    // S/L is k. With pipes of 6 and 12 hours and L = 12, S is 3, and k = 2 asks for 6/12 of the
    // cistern, which takes 2 hours.
    const int32_t K = k * S;
    const int32_t L = p->L;
    q.answer = (L * K) / (L * S);
    Assign(q.textquestion, "There pipes can fill a cistern in ", p->P1, " and ", p->P2,
           " hours respectively. If all the three pipes are opened together, how much "
           "time will be taken (hours) to fill ",
           K, "/", L, " portion of the cistern?");
    Assign(q.solveText, "Per hour Fill up By,\nFirst pipe=1/", p->P1, " portion\nSecond Pipe =1/",
           p->P2, " portion\nBy the Two pipe,\n\nFill up in 1 hour = 1/", p->P1, "+1/", p->P2, "=(",
           p->q1, "+", p->q2, ")/", L, "\n=", S, "/", L, " portion\nFull portion fill up=", L, "/",
           S, " portion\n");
    Assign(q.solveText1, "\n\n\n", K, "/", L, " portion take =(", L, "x", K, ")/(", L, "x", S,
           ")=", q.answer, " hr");
}

// The first pipe fills three times as fast as the second empties, so S stays positive and F is 3a.
// An even a then makes F / 2 whole: a = 4 gives times of 8 and 24, F = 12, and 6 minutes for the
// missing half.
void pipes_cistern6(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = EvenDraw(random, 21);
    const std::optional<TwoPipes> p = TwoPipesFor(2 * a, 6 * a);
    if (!p) return GiveUp(q);  // no common denominator: nothing to ask
    const int32_t S = p->q1 - p->q2;
    const int32_t F = p->L / S;
    q.answer = F / 2;
    Assign(q.textquestion, "A water tank on the roof of a house can be filled by a pipe in ", p->P1,
           " minutes. When the pipe used for supplying water to the house be opened, The "
           "full tank emptied by ",
           p->P2,
           " minutes. If both the pipes be in action when the tank is half full, how long "
           "(minutes) will it take to fill it?");
    q.solveText =
        FillAgainstEmptySolution(*p, S, F, "Per minute,\n", "If both the pipes be in action,\n");
    Assign(q.solveText1, "\n\n\n\n One half portion take =", F, "/2=", q.answer, " mn");
}

// Uses the same times and net rate as pipes_cistern6 but starts from an empty barrel, so F is the
// answer without halving.
void pipes_cistern7(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = EvenDraw(random, 21);
    const std::optional<TwoPipes> p = TwoPipesFor(2 * a, 6 * a);
    if (!p) return GiveUp(q);  // no common denominator: nothing to ask
    const int32_t S = p->q1 - p->q2;
    const int32_t F = p->L / S;
    q.answer = F;
    Assign(q.textquestion, "There are two pipes connected to a barrel. The barrel is filled up in ",
           p->P1, " minutes by the 1st pipe and becomes empty in ", p->P2,
           " minutes by the second pipe. If the pipes are opened together, how long "
           "(minutes) will it take to fill-up the empty barrel?");
    q.solveText =
        FillAgainstEmptySolution(*p, S, F, "Per minutes,\n", "If the pipes are opened together,\n");
    Assign(q.solveText1, "\n\n\n\n it take to fill-up =", q.answer, " mn");
}

// Needs no common denominator, because the second pipe's time is set to twice fillTime: running
// throughout, it fills exactly half. The first pipe supplies the other half in P1 / 2 minutes.
// With a = 4 the pipes take 8 and 24 minutes, the cistern is full after 12, and the first pipe
// closes after 4.
void pipes_cistern8(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t a = EvenDraw(random, 21);
    const int32_t P1 = 2 * a;
    const int32_t fillTime = P1 + a;
    const int32_t P2 = 2 * fillTime;
    q.answer = P1 / 2;
    Assign(q.textquestion, "A cistern can be filled by two pipes in ", P1, " and ", P2,
           " minutes respectively. Both pipe are opened together when the tank is empty. "
           "When ( in minutes) will be the first pipe be closed so that the whole cistern "
           "is filled is ",
           fillTime, " minutes?");
    // The 1/2 portions are fixed text, true only while P2 is twice fillTime.
    Assign(q.solveText, "By the Second pipe fill up,\nIn 1 minute=1/", P2, " portion\n In ",
           fillTime, " minute=(1x", fillTime, ")/", P2,
           "=1/2 portion\nFill up by the first pipe,\n  =1-(1/2)=1/2 portion\nBy the first "
           "pipe,\nFill up the whole cistern in = ",
           P1, " minutes\n1/2 portion fill up=(1x", P1, ")/2=", q.answer, " mn\n");
    Assign(q.solveText1, "\n\n\nFirst pipe be closed after =", q.answer, " minutes");
}

}  // namespace aptiquiz
