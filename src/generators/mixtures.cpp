/*
 * Builds eight kinds of word problem on mixing, diluting and replacing liquids or goods. Each
 * generator starts from small whole-number parts and a multiplier, and works out both the stated
 * figures and the answer from them, so no draw has to be rejected. The first three share Allegate,
 * and the fourth and fifth share DrawReplacement and ShareFigures. Every generator calls
 * BeginWordProblem first and ends in AskWithAnswer, passing a wording, the figures the question
 * states, the further figures of the working and the answer.
 */
#include "generators/mixtures.h"

#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "generators/shared_draws.h"
#include "generators/template_parts.h"

// Every quantity here is at most 250 litres or kg and every price or
// strength at most 100, so the largest product (a volume times a
// percentage, or a part raised to the third power) stays below 30,000 and
// plain int32 arithmetic is safe throughout.

namespace aptiquiz {

namespace {

using Figures = std::vector<StatedFigure>;

// The family's wording: one entry per generator, and the words some of them
// put into their templates.
struct MixtureWording {
    // Put into the templates by mixture_1 before the numbers are filled in. Its draw is a fixed
    // Range(0, 4), so a change in the length of this array must be made there too.
    std::string_view goods[4];
    Wording byPrice;
    Wording byStrength;
    Wording waterInMilk;
    Wording milkLeft;
    Wording vesselSize;
    Wording waterForRatio;
    Wording milkAdded;
    Wording dilution;
};

// The initialisers follow the order of the members above. Names in braces must match the figures
// the generators pass, except {goods}, which is filled in beforehand, and {answer}, which comes
// from the last argument of AskWithAnswer.
constexpr MixtureWording kEnglish = {
    {"rice", "sugar", "tea", "wheat"},
    {"A grocer mixes {goods} at {cheap} a kg with {goods} at {dear} a kg so that the mixture is "
     "worth {mean} a kg. How many kg of the cheaper {goods} must he mix with {dearKg} kg of the "
     "dearer?",
     "By alligation, cheaper : dearer = ({dear} - {mean}) : ({mean} - {cheap}) = {dearGap} : "
     "{cheapGap} = {cheapPart} : {dearPart}\nCheaper {goods} = {dearKg} \u00d7 {cheapPart} "
     "\u00f7 {dearPart} = {answer} kg",
     "\n\nSo he must mix {answer} kg of the cheaper {goods}"},
    {"How many litres of a {weak} acid solution must be mixed with {strongLitres} litres of a "
     "{strong} acid solution to make a {target} acid solution?",
     "By alligation, weaker : stronger = ({strong} - {target}) : ({target} - {weak}) = "
     "{strongGap} : {weakGap} = {weakPart} : {strongPart}\nWeaker solution = {strongLitres} "
     "\u00d7 {weakPart} \u00f7 {strongPart} = {answer} litres",
     "\n\nSo {answer} litres of the {weak} solution are needed"},
    {"A milkman has {milk} litres of milk that cost him {cost} a litre. How many litres of water "
     "must he add so that the mixture costs him {mean} a litre?",
     "Water costs nothing. By alligation, water : milk = ({cost} - {mean}) : ({mean} - 0) = "
     "{costGap} : {meanGap} = {waterPart} : {milkPart}\nWater = {milk} \u00d7 {waterPart} "
     "\u00f7 {milkPart} = {answer} litres",
     "\n\nSo he must add {answer} litres of water"},
    {"A vessel holds {volume} litres of pure milk. {drawn} litres are taken out and replaced with "
     "water, and this is done {times} times in all. How many litres of milk are left in the "
     "vessel?",
     "Each time {drawn} of the {volume} litres go, so the milk left is multiplied by ({volume} - "
     "{drawn}) \u00f7 {volume} = {kept}/{whole}\nMilk left = {volume} \u00d7 ({kept}/{whole})^"
     "{times} = {volume} \u00d7 {keptPower}/{wholePower} = {answer} litres",
     "\n\nSo {answer} litres of milk are left"},
    {"From a vessel full of milk, {drawn} litres are taken out and replaced with water. This is "
     "done {times} times in all, and then the milk and water in the vessel are in the ratio "
     "{milkPart}:{waterPart}. How many litres does the vessel hold?",
     "The milk left is {milkPart}/({milkPart} + {waterPart}) = {milkPart}/{wholePower} = "
     "({kept}/{whole})^{times} of the vessel\nSo each time the vessel keeps {kept}/{whole} of "
     "its milk and {lost}/{whole} of it is taken out\n{lost}/{whole} of the vessel = {drawn} "
     "litres, so the vessel = {drawn} \u00d7 {whole} \u00f7 {lost} = {answer} litres",
     "\n\nSo the vessel holds {answer} litres"},
    {"In {total} litres of a mixture, milk and water are in the ratio {milkPart}:{waterPart}. How "
     "many litres of water must be added to make the ratio {newMilkPart}:{newWaterPart}?",
     "Milk = {total} \u00d7 {milkPart}/{parts} = {milk} litres, water = {total} - {milk} = "
     "{water} litres\nFor {newMilkPart}:{newWaterPart} the water must be {milk} \u00d7 "
     "{newWaterPart}/{newMilkPart} = {newWater} litres\nWater to add = {newWater} - {water} = "
     "{answer} litres",
     "\n\nSo {answer} litres of water must be added"},
    {"A jar holds a mixture of milk and water in the ratio {milkPart}:{waterPart}. When {added} "
     "litres of milk are added, the ratio becomes {newMilkPart}:{newWaterPart}. How many litres "
     "of mixture did the jar hold at first?",
     "The water does not change, so write both ratios with the same water: {milkScaled}:"
     "{waterScaled} and then {newMilkScaled}:{waterScaled}\nThe milk goes up by {newMilkScaled} "
     "- {milkScaled} = {partRise} of these parts, which make {added} litres, so one part is "
     "{perPart} litres\nMixture at first = ({milkScaled} + {waterScaled}) \u00d7 {perPart} = "
     "{answer} "
     "litres",
     "\n\nSo the jar held {answer} litres at first"},
    {"{volume} litres of a solution is {strong} alcohol. How many litres of water must be added "
     "to bring it down to {weak} alcohol?",
     "Alcohol = {strong} of {volume} = {alcohol} litres, and adding water does not change "
     "it\nIt must be {weak} of the new solution, so the new solution = {alcohol} \u00d7 100 "
     "\u00f7 {weakNumber} = {newVolume} litres\nWater to add = {newVolume} - {volume} = {answer} "
     "litres",
     "\n\nSo {answer} litres of water must be added"},
};

// The one way the generators reach their wording. It returns a reference to a constant that lives
// as long as the program, so callers may keep references into it.
const MixtureWording& Words() {
    return kEnglish;
}

// A ratio in its lowest terms.
struct Ratio {
    int32_t first, second;
};

// Divides both terms by their greatest common divisor, so 4:2 becomes 2:1. At least one term must
// be above zero, since gcd(0, 0) is 0 and the division would fail.
Ratio Lowest(int32_t first, int32_t second) {
    const int32_t common = std::gcd(first, second);
    return {first / common, second / common};
}

// Two kinds mixed at a mean price or strength: the cheaper's parts to the
// dearer's are the dearer's gap to the mean to the cheaper's. The mean
// lies `dearParts` steps above the cheaper kind and the dearer kind
// `cheapParts` steps above the mean; `batches` of each part are mixed.
struct Alligation {
    // The gaps are differences from the mean, in the same unit as the prices or strengths, and the
    // amounts are in kg or litres. Only the parts are reduced; the amounts keep the parts as
    // drawn.
    int32_t cheap, mean, dear;
    int32_t cheapGap, dearGap;
    Ratio parts;
    int32_t cheapAmount, dearAmount;
};

// Works backwards from the mixing ratio to the prices, so mean, gaps and amounts are whole without
// a test. With cheap 20, parts 2 and 3, step 1 and 4 batches, the mean is 23, the dearer price 25
// and the amounts 8 and 12: 8 x 20 + 12 x 25 = 460 = 20 x 23.
Alligation Allegate(int32_t cheap, int32_t cheapParts, int32_t dearParts, int32_t step,
                    int32_t batches) {
    Alligation a{};
    a.cheap = cheap;
    // The parts cross over on purpose: the cheaper kind's gap comes from the dearer kind's parts
    // and the other way round. Without the crossing, the amounts below would not average to the
    // mean.
    a.cheapGap = dearParts * step;
    a.dearGap = cheapParts * step;
    a.mean = cheap + a.cheapGap;
    a.dear = a.mean + a.dearGap;
    // This is dearGap : cheapGap in lowest terms, as the working prints it. Parts 2 and 4 print as
    // 1:2, while 3 batches still give amounts of 6 and 12, and 12 x 1 / 2 = 6 agrees.
    a.parts = Lowest(cheapParts, dearParts);
    a.cheapAmount = cheapParts * batches;
    a.dearAmount = dearParts * batches;
    return a;
}

// The part of a vessel's milk that each replacement keeps, kept/whole in
// lowest terms; the vessel sizes that give whole answers are multiples of
// whole^times.
struct Share {
    int32_t kept, whole;
};

// Every kept is at least 1 and below its whole, so some milk is always drawn and some always left.
// 2/4 is absent because it equals 1/2; an unreduced entry would also spoil the ratio that
// mixture_5 states.
constexpr Share kShares[] = {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 4},
                             {1, 5}, {2, 5}, {3, 5}, {4, 5}};

// Plain repeated multiplication with no overflow check. The largest call in this file is 5^3 =
// 125.
int32_t Power(int32_t base, int32_t times) {
    int32_t out = 1;
    for (int32_t i = 0; i < times; ++i) out *= base;
    return out;
}

struct Replacement {
    int32_t times;
    Share share;
    int32_t keptPower, wholePower;
};

// Two or three replacements, each keeping the same share. Keeping 2/3 twice gives powers 4 and 9,
// so 4/9 of the milk is left.
Replacement DrawReplacement(Random& random) {
    Replacement r{};
    r.times = random.Range(2, 4);
    r.share = kShares[random.Range(0, static_cast<int32_t>(std::size(kShares)))];
    r.keptPower = Power(r.share.kept, r.times);
    r.wholePower = Power(r.share.whole, r.times);
    return r;
}

// Serves both replacement wordings, each of which uses only some of these figures: {lost} appears
// in the vessel-size working, and {keptPower} in the milk-left one.
Figures ShareFigures(const Replacement& r) {
    return {Whole("kept", r.share.kept), Whole("whole", r.share.whole),
            Whole("lost", r.share.whole - r.share.kept), Whole("keptPower", r.keptPower),
            Whole("wholePower", r.wholePower)};
}

}  // namespace

// States the dearer amount and asks for the cheaper. The solver's route, dearer kg x cheapPart /
// dearPart, returns exactly cheapAmount because both amounts are the same number of batches.
void mixture_1(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t goods = random.Range(0, 4);
    const int32_t cheap = random.Range(20, 61);
    const int32_t cheapParts = random.Range(1, 6);
    const int32_t dearParts = random.Range(1, 6);
    const int32_t step = random.Range(1, 6);
    const int32_t batches = random.Range(2, 8);
    const Alligation a = Allegate(cheap, cheapParts, dearParts, step, batches);
    const Figures stated = {Rupees("cheap", a.cheap), Rupees("dear", a.dear),
                            Rupees("mean", a.mean), Whole("dearKg", a.dearAmount)};
    const Wording& t = Words().byPrice;
    const std::string_view name = Words().goods[goods];
    // The name has to go in as text first, since the figures passed later are numbers. The results
    // are kept in named strings so that they last through the call to AskWithAnswer.
    const std::string question = WithPart(t.question, "goods", name);
    const std::string working = WithPart(t.working, "goods", name);
    const std::string conclusion = WithPart(t.conclusion, "goods", name);
    AskWithAnswer(q, {question, working, conclusion}, stated,
                  Figures{Whole("cheapGap", a.cheapGap), Whole("dearGap", a.dearGap),
                          Whole("cheapPart", a.parts.first), Whole("dearPart", a.parts.second)},
                  a.cheapAmount);
}

// The same method as for prices, with strengths in per cent. Weak 10, parts 1 and 2, step 5 and 3
// batches give a target of 20 and a strong 25, with 6 litres stated and 3 asked: 3 x 10 + 6 x 25 =
// 180 = 9 x 20.
void mixture_2(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t weak = random.Range(5, 30);
    const int32_t weakParts = random.Range(1, 6);
    const int32_t strongParts = random.Range(1, 6);
    const int32_t step = random.Range(1, 8);
    const int32_t batches = random.Range(2, 9);
    // At most 29 + 5 x 7 + 5 x 7 = 99 per cent: a solution, not pure acid.
    const Alligation a = Allegate(weak, weakParts, strongParts, step, batches);
    const Figures stated = {PerCent("weak", a.cheap), Whole("strongLitres", a.dearAmount),
                            PerCent("strong", a.dear), PerCent("target", a.mean)};
    AskWithAnswer(q, Words().byStrength, stated,
                  Figures{Whole("weakGap", a.cheapGap), Whole("strongGap", a.dearGap),
                          Whole("weakPart", a.parts.first), Whole("strongPart", a.parts.second)},
                  a.cheapAmount);
}

void mixture_3(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t milkParts = random.Range(2, 7);
    // Kept below the milk parts, so the mixture always holds more milk than water.
    const int32_t waterParts = random.Range(1, milkParts);
    // The step drawn next runs from 30 / parts rounded up to 90 / parts rounded down, which holds
    // the cost inside its limits. With 7 parts it is 5 to 12, so the cost is 35 to 84 rupees.
    const int32_t parts = milkParts + waterParts;
    // Milk at 30 to 90 rupees a litre: cost = parts x step.
    const int32_t step = random.Range((30 + parts - 1) / parts, 90 / parts + 1);
    const int32_t batches = random.Range(2, 9);
    // Water is the cheaper kind at no cost: the mean is milkParts steps above it.
    const Alligation a = Allegate(0, waterParts, milkParts, step, batches);
    // With 4 milk parts, 1 water part, step 10 and 2 batches, 8 litres cost ₹50 each and 2 litres
    // of water bring that to ₹40: 400 rupees over 10 litres.
    const Figures stated = {Whole("milk", a.dearAmount), Rupees("cost", a.dear),
                            Rupees("mean", a.mean)};
    AskWithAnswer(q, Words().waterInMilk, stated,
                  Figures{Whole("costGap", a.dearGap), Whole("meanGap", a.cheapGap),
                          Whole("waterPart", a.parts.first), Whole("milkPart", a.parts.second)},
                  a.cheapAmount);
}

void mixture_4(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const Replacement r = DrawReplacement(random);
    // Vessels of up to 250 litres.
    const int32_t size = random.Range(1, 250 / r.wholePower + 1);
    // A multiple of whole^times, so that every replacement, not just the first, leaves a whole
    // number of litres.
    const int32_t volume = size * r.wholePower;
    // Dividing first is exact here, as the volume is a multiple of whole. A share of 2/3 kept
    // twice with size 5 gives 45 litres with 15 drawn.
    const int32_t drawn = volume / r.share.whole * (r.share.whole - r.share.kept);
    const Figures stated = {Whole("volume", volume), Whole("drawn", drawn),
                            Whole("times", r.times)};
    // volume x keptPower / wholePower comes down to size x keptPower. In the 45-litre vessel the
    // milk goes 45, 30, 20, and 5 x 4 = 20.
    AskWithAnswer(q, Words().milkLeft, stated, ShareFigures(r), size * r.keptPower);
}

// The reverse of mixture_4: the final ratio is given and the vessel is asked for. The milk left is
// never stated in litres, so the vessel need only be a multiple of whole, not of whole^times.
void mixture_5(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const Replacement r = DrawReplacement(random);
    // Vessels of up to 200 litres.
    const int32_t size = random.Range(1, 200 / r.share.whole + 1);
    // Each size unit is one of the whole equal parts of the vessel. With a share of 2/3 and size
    // 15, 15 litres are drawn from 45; after two rounds the ratio is 4:5.
    const int32_t drawn = size * (r.share.whole - r.share.kept);
    // kept^times and whole^times - kept^times share no factor, as kept and
    // whole share none: the ratio is in its lowest terms.
    const Figures stated = {Whole("drawn", drawn), Whole("times", r.times),
                            Whole("milkPart", r.keptPower),
                            Whole("waterPart", r.wholePower - r.keptPower)};
    AskWithAnswer(q, Words().vesselSize, stated, ShareFigures(r), size * r.share.whole);
}

void mixture_6(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t milkParts = random.Range(2, 9);
    const int32_t waterParts = random.Range(1, milkParts);
    // Always above the old water parts, so the answer is at least one batch and never zero.
    const int32_t newWaterParts = random.Range(waterParts + 1, waterParts + 6);
    const int32_t batches = random.Range(2, 11);
    // The milk parts are the same on both sides, because only water is added. Reducing each ratio
    // by itself can hide this: 4:2 and 4:3 are stated as 2:1 and 4:3.
    const Ratio before = Lowest(milkParts, waterParts), after = Lowest(milkParts, newWaterParts);
    // Litres come from the parts as drawn, not the reduced ones. Parts 4 and 2, new water 3 and 5
    // batches give 30 litres with 20 of milk; the water goes from 10 to 15, so 5 are added.
    const int32_t total = (milkParts + waterParts) * batches;
    const int32_t milk = milkParts * batches, water = waterParts * batches;
    const int32_t newWater = newWaterParts * batches;
    const Figures stated = {Whole("total", total), Whole("milkPart", before.first),
                            Whole("waterPart", before.second), Whole("newMilkPart", after.first),
                            Whole("newWaterPart", after.second)};
    AskWithAnswer(q, Words().waterForRatio, stated,
                  Figures{Whole("parts", before.first + before.second), Whole("milk", milk),
                          Whole("water", water), Whole("newWater", newWater)},
                  newWater - water);
}

// Only milk is added, so here the water parts stay the same and the milk parts rise by 1 to 5.
void mixture_7(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t waterParts = random.Range(1, 8);
    const int32_t milkParts = random.Range(1, 9);
    const int32_t newMilkParts = random.Range(milkParts + 1, milkParts + 6);
    const int32_t batches = random.Range(2, 11);
    const Ratio before = Lowest(milkParts, waterParts), after = Lowest(newMilkParts, waterParts);
    // Both ratios over the same water: the least common multiple of their
    // water parts, which divides waterParts.
    const int32_t waterScaled = std::lcm(before.second, after.second);
    // Scales each milk part by the factor that brings its own water part to the common one; both
    // divisions are exact because waterScaled is a multiple of each.
    const int32_t milkScaled = before.first * (waterScaled / before.second);
    const int32_t newMilkScaled = after.first * (waterScaled / after.second);
    // The common water can be smaller than the parts drawn, and one printed part then stands for
    // several. Milk 2, water 4, new milk 4 and 3 batches reduce to 1:2 and 1:1, so the common
    // water is 2 and a part is 3 x 2 = 6 litres.
    const int32_t perPart = batches * (waterParts / waterScaled);
    const int32_t partRise = newMilkScaled - milkScaled;
    // The milk added is the rise in parts times the litres in a part. In that example 6 litres
    // turn 6:12 into 12:12, and the jar held (1 + 2) x 6 = 18 at first.
    const Figures stated = {Whole("milkPart", before.first), Whole("waterPart", before.second),
                            Whole("added", partRise * perPart), Whole("newMilkPart", after.first),
                            Whole("newWaterPart", after.second)};
    AskWithAnswer(q, Words().milkAdded, stated,
                  Figures{Whole("milkScaled", milkScaled), Whole("waterScaled", waterScaled),
                          Whole("newMilkScaled", newMilkScaled), Whole("partRise", partRise),
                          Whole("perPart", perPart)},
                  (milkScaled + waterScaled) * perPart);
}

void mixture_8(QuestionState& q, Random& random, DebugLog&) {
    BeginWordProblem(q);
    const int32_t weak = random.Range(5, 31);
    // At least 5 points above the weaker strength, so some water is always needed; at most 70 per
    // cent in all.
    const int32_t strong = random.Range(weak + 5, weak + 41);
    // The volume is a multiple of weak / gcd, so that the new volume,
    // volume x strong / weak, is whole; 10 to 200 litres.
    const int32_t unit = weak / std::gcd(strong, weak);
    // The multiplier runs from 10 / unit rounded up to 200 / unit rounded down. For 45% brought
    // down to 20%, the gcd is 5 and the unit is 4, so it is 3 to 50.
    const int32_t volume = unit * random.Range((10 + unit - 1) / unit, 200 / unit + 1);
    // Dividing by the unit first keeps this exact. 12 litres at 45% become 12 / 4 x 9 = 27 litres
    // at 20%, so 15 litres of water are added.
    const int32_t newVolume = volume / unit * (strong / std::gcd(strong, weak));
    const Figures stated = {Whole("volume", volume), PerCent("strong", strong),
                            PerCent("weak", weak)};
    // volume x strong is the alcohol in hundredths of a litre, passed with two decimal places
    // because it need not be whole: 12 x 45 = 540 stands for 5.4 litres.
    AskWithAnswer(q, Words().dilution, stated,
                  Figures{Decimal("alcohol", volume * strong, 2), Whole("weakNumber", weak),
                          Whole("newVolume", newVolume)},
                  newVolume - volume);
}

}  // namespace aptiquiz
