// Every age question that is asked can be true: each person is at least 1 at
// every moment the question names, and the elder (a parent, or the elder
// brother) is older than the younger. Every other story is given up.
//
// The stories are modelled here by brute force, independently of the
// generators' own search: for every draw of a generator's story and every
// variant of the question that stands, the model gives the ages at the
// moments the question names, and the generator must ask exactly the stories
// whose ages can be true.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "generator_test_support.h"
#include "generators/age_brothers.h"
#include "generators/age_multiples.h"
#include "generators/age_ratios.h"
#include "generators/age_sums.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"

namespace aptiquiz {
namespace {

using gentest::ContractState;

// The scripted story draws, then `variant` (inside its range) for every
// further draw: the variant of the question that stands is `variant`, and
// the variants of earlier matches are overwritten anyway.
class StoryRandom final : public Random {
public:
    StoryRandom(std::vector<int32_t> story, int32_t variant)
        : story_(std::move(story)), variant_(variant) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        if (next_ < story_.size()) return story_[next_++];
        return std::clamp(variant_, lo, std::max(lo, hi - 1));
    }

private:
    std::vector<int32_t> story_;
    size_t next_ = 0;
    int32_t variant_;
};

// The ages of the question that stands, at every moment it names.
struct Story {
    std::vector<int32_t> ages;
    int32_t elderLead;  // the elder's age minus the younger's (the same at every moment)
};

bool CanBeTrue(const Story& s) {
    return s.elderLead >= 1 &&
           std::all_of(s.ages.begin(), s.ages.end(), [](int32_t age) { return age >= 1; });
}

using Model = std::optional<Story> (*)(const std::vector<int32_t>& draws, int32_t variant);

// Multiples: the last pair in scan order (father's outer age up to 149, both
// multiples from 2 to 30) whose difference is the gap.
std::optional<std::pair<int32_t, int32_t>> LastPair(int32_t outerBase, int32_t innerBase,
                                                    int32_t gap) {
    std::optional<std::pair<int32_t, int32_t>> last;
    for (int32_t a = 2; a <= 30; ++a) {
        for (int32_t b = 2; b <= 30; ++b) {
            const int32_t fo = a * outerBase, fi = b * innerBase;
            if (fo <= 149 && fo - fi == gap) last = {fo, fi};
        }
    }
    return last;
}

std::optional<Story> MultiplesAgoNow(const std::vector<int32_t>& d, int32_t) {
    const int32_t D = d[0], sPast = d[1], sNow = D + sPast;
    const auto p = LastPair(sNow, sPast, D);
    if (!p) return std::nullopt;
    return Story{{sPast, sNow, p->second, p->first}, p->first - sNow};
}

std::optional<Story> MultiplesNowAhead(const std::vector<int32_t>& d, int32_t) {
    const int32_t D = d[0], sNow = d[1], sLater = D + sNow;
    const auto p = LastPair(sNow, sLater, -D);
    if (!p) return std::nullopt;
    return Story{{sNow, sLater, p->first, p->second}, p->first - sNow};
}

std::optional<Story> MultiplesAgoAhead(const std::vector<int32_t>& d, int32_t) {
    const int32_t A = d[0], B = d[1], sPast = d[2], sLater = A + B + sPast;
    const auto p = LastPair(sLater, sPast, A + B);
    if (!p) return std::nullopt;
    return Story{{sPast, sLater - B, sLater, p->second, p->first - B, p->first}, p->first - sLater};
}

// Sums and differences: the largest i from 2 to 30 that divides the total.
std::optional<int32_t> LargestDivisor(int32_t total) {
    std::optional<int32_t> last;
    for (int32_t i = 2; i <= 30; ++i) {
        if (total % i == 0) last = i;
    }
    return last;
}

// `shift` turns the moment of the multiple into the other moment named.
std::optional<Story> SumStory(int32_t total, int32_t shift) {
    // A total of 0 has every i as a divisor and a multiple of -1.
    if (total == 0) return Story{{}, -1};
    const auto i = LargestDivisor(total);
    if (!i) return std::nullopt;
    const int32_t d = total / *i - 1;
    return Story{{*i, *i * d, *i + shift, *i * d + shift}, *i * d - *i};
}

std::optional<Story> MotherDaughterAgo(const std::vector<int32_t>& d, int32_t) {
    return SumStory(d[1] - 2 * d[0], d[0]);
}
std::optional<Story> MotherDaughterAhead(const std::vector<int32_t>& d, int32_t) {
    return SumStory(d[1] + 2 * d[0], -d[0]);
}
std::optional<Story> FatherSonSumAhead(const std::vector<int32_t>& d, int32_t) {
    return SumStory(d[1] - 2 * d[0], d[0]);
}
std::optional<Story> FatherSonSumAgo(const std::vector<int32_t>& d, int32_t) {
    return SumStory(d[1] + 2 * d[0], -d[0]);
}

std::optional<Story> Difference(const std::vector<int32_t>& d, int32_t v) {
    const int32_t D = d[0], F = d[1];
    const auto i = LargestDivisor(F);
    if (!i) return std::nullopt;
    const int32_t W = F / *i + 1;
    // Variants 1 and 2: i is the daughter's age D years ago; 3 and 4: her
    // age D years ahead; 5 and 6: B's present age, with D years ago named.
    const int32_t shift = v <= 2 ? D : -D;
    return Story{{*i, *i * W, *i + shift, *i * W + shift}, *i * W - *i};
}

// Ratios: the ages at the two moments; a story is asked when the ages at the
// second moment have a common divisor from 2 to 60.
std::optional<Story> RatioStory(int32_t y1, int32_t x1, int32_t y2, int32_t x2) {
    bool divisor = false;
    for (int32_t i = 2; i <= 60; ++i) divisor = divisor || (y2 % i == 0 && x2 % i == 0);
    if (!divisor) return std::nullopt;
    return Story{{y1, x1, y2, x2}, x1 - y1};
}

std::optional<Story> RatiosAgoAhead(const std::vector<int32_t>& d, int32_t) {
    const int32_t A = d[0], B = d[1], r1 = d[2], r2 = r1 + d[3], k = d[4];
    Story s = *RatioStory(r1 * k, r2 * k, 0, 0);
    const auto later = RatioStory(r1 * k, r2 * k, r1 * k + A + B, r2 * k + A + B);
    if (!later) return std::nullopt;
    s = *later;
    s.ages.push_back(r1 * k + A);
    s.ages.push_back(r2 * k + A);
    return s;
}
std::optional<Story> RatiosAgoNow(const std::vector<int32_t>& d, int32_t) {
    const int32_t A = d[0], r1 = d[1], r2 = r1 + d[2], k = d[3];
    return RatioStory(r1 * k, r2 * k, r1 * k + A, r2 * k + A);
}
std::optional<Story> RatiosAheadNow(const std::vector<int32_t>& d, int32_t) {
    const int32_t A = d[0], r1 = d[1], r2 = r1 + d[2], k = d[3];
    // An unborn Y now is given up before any divisor is tried.
    if (r1 * k - A <= 0) return Story{{r1 * k - A}, 1};
    return RatioStory(r1 * k, r2 * k, r1 * k - A, r2 * k - A);
}

// Brothers: v 1-2 now, 3-4 X years ago, 5-6 X years ahead.
std::optional<Story> Brothers(const std::vector<int32_t>& d, int32_t v) {
    const int32_t X = d[0], y = d[1], e = y + d[2], k = d[3];
    const int32_t shift = v <= 2 ? 0 : (v <= 4 ? -X : X);
    return Story{{y * k, e * k, y * k + shift, e * k + shift}, e * k - y * k};
}

struct AgeSpace {
    const char* name;
    GeneratorFn generator;
    std::vector<std::pair<int32_t, int32_t>> story;  // the story's draws
    int32_t variants;                                // variant v in [1, variants)
    Model model;
    bool movedFormsGivenUp = false;  // only the present product is stated
};

const AgeSpace kSpaces[] = {
    {"22", FatherSonMultiplesAgoAndNow, {{3, 16}, {2, 10}}, 5, MultiplesAgoNow},
    {"23", FatherSonMultiplesNowAndAhead, {{3, 16}, {2, 10}}, 5, MultiplesNowAhead},
    {"24", FatherSonMultiplesAgoAndAhead, {{3, 16}, {3, 16}, {2, 10}}, 5, MultiplesAgoAhead},
    {"25", MotherDaughterSumNowMultipleAgo, {{2, 16}, {40, 160}}, 3, MotherDaughterAgo},
    {"26", MotherDaughterSumNowMultipleAhead, {{2, 10}, {30, 180}}, 3, MotherDaughterAhead},
    {"27", FatherSonMultipleNowSumAhead, {{2, 16}, {30, 180}}, 3, FatherSonSumAhead},
    {"28", FatherSonSumAgoMultipleNow, {{2, 16}, {30, 180}}, 3, FatherSonSumAgo},
    {"29", AgeDifferenceWithMultiple, {{2, 14}, {14, 50}}, 7, Difference},
    {"30", RatiosAgoAndAhead, {{2, 13}, {2, 13}, {1, 10}, {1, 6}, {2, 20}}, 4, RatiosAgoAhead},
    {"31", RatiosAgoAndNow, {{2, 13}, {1, 10}, {1, 6}, {2, 20}}, 4, RatiosAgoNow},
    {"32", RatiosAheadAndNow, {{2, 13}, {1, 10}, {1, 6}, {2, 20}}, 4, RatiosAheadNow},
    {"33", BrothersRatioAndSum, {{2, 20}, {1, 10}, {1, 8}, {2, 20}}, 7, Brothers},
    {"34", BrothersRatioAndDifference, {{2, 20}, {1, 6}, {6, 12}, {2, 6}}, 7, Brothers},
    {"35", BrothersRatioAndProduct, {{2, 16}, {1, 5}, {1, 6}, {2, 20}}, 7, Brothers, true},
};

void PrintTo(const AgeSpace& space, std::ostream* out) {
    *out << "generator " << space.name;
}

Preparation RunStory(GeneratorFn generator, const std::vector<int32_t>& story, int32_t variant,
                     QuestionState& q) {
    StoryRandom random(story, variant);
    headless::CapturingLog log;
    q = ContractState();
    return RunGenerator(q, random, log, generator);
}

class AgeRule : public ::testing::TestWithParam<AgeSpace> {};

TEST_P(AgeRule, AsksExactlyTheStoriesThatCanBeTrue) {
    const AgeSpace& space = GetParam();
    std::vector<int32_t> draws;
    for (const auto& range : space.story) draws.push_back(range.first);
    int asked = 0, givenUp = 0;
    QuestionState q;
    for (;;) {
        for (int32_t v = 1; v < space.variants; ++v) {
            const std::optional<Story> story = space.model(draws, v);
            const bool expectAsked =
                story && CanBeTrue(*story) && !(space.movedFormsGivenUp && v >= 3);
            const Preparation prepared = RunStory(space.generator, draws, v, q);
            ASSERT_EQ(!prepared.gaveUp, expectAsked)
                << space.name << " draws " << ::testing::PrintToString(draws) << " variant " << v
                << ": \"" << q.textquestion << "\"";
            if (prepared.gaveUp) {
                ++givenUp;
                EXPECT_EQ(q.answer, 0);
                EXPECT_EQ(q.textquestion, "");
                EXPECT_EQ(q.solveText, "");
            } else {
                ++asked;
                ASSERT_GE(q.answer, 1) << space.name;
            }
        }
        size_t i = draws.size();
        while (i > 0 && ++draws[i - 1] == space.story[i - 1].second) {
            draws[i - 1] = space.story[i - 1].first;
            --i;
        }
        if (i == 0) break;
    }
    EXPECT_GT(asked, 0) << space.name;
    RecordProperty("given_up", givenUp);
}

INSTANTIATE_TEST_SUITE_P(AgeGenerators, AgeRule, ::testing::ValuesIn(kSpaces),
                         [](const ::testing::TestParamInfo<AgeSpace>& p) {
                             return std::string("G") + p.param.name;
                         });

// One story per generator that breaks the rule, and what breaks it. The
// generators 22 to 24, 30 and 31 have none: their ages are whole multiples of
// at least 2 at the earliest moment, or grow from there.
struct BrokenStory {
    const char* name;
    GeneratorFn generator;
    std::vector<int32_t> story;
    int32_t variant;
};

void PrintTo(const BrokenStory& c, std::ostream* out) {
    *out << c.name;
}

class BrokenStoryTable : public ::testing::TestWithParam<BrokenStory> {};

TEST_P(BrokenStoryTable, IsGivenUp) {
    const BrokenStory& c = GetParam();
    QuestionState q;
    const Preparation prepared = RunStory(c.generator, c.story, c.variant, q);
    EXPECT_TRUE(prepared.gaveUp) << q.textquestion;
    EXPECT_EQ(q.answer, 0);
    EXPECT_EQ(q.textquestion, "");
    EXPECT_EQ(q.solveText, "");
    EXPECT_EQ(q.solveText1, "");
}

INSTANTIATE_TEST_SUITE_P(
    AgeGenerators, BrokenStoryTable,
    ::testing::Values(
        // 12 years ago the daughter was 10 and her mother 0 times that.
        BrokenStory{"MotherZeroTimesDaughter25", MotherDaughterSumNowMultipleAgo, {12, 44}, 1},
        // D = 2, S = 40: i = 18 with a multiple of 1, both are 20 now.
        BrokenStory{"MotherAsOldAsDaughter25", MotherDaughterSumNowMultipleAgo, {2, 40}, 1},
        // Total 48: i = 24 stands with a multiple of 1.
        BrokenStory{"MotherAsOldAsDaughter26", MotherDaughterSumNowMultipleAhead, {2, 44}, 1},
        // Only i = 2 divides 62: the daughter is 0 now.
        BrokenStory{"DaughterUnbornNow26", MotherDaughterSumNowMultipleAhead, {2, 58}, 2},
        // Total 52: i = 26 stands with a multiple of 1.
        BrokenStory{"FatherAsOldAsSon27", FatherSonMultipleNowSumAhead, {2, 56}, 1},
        // The question of the issue: 8 years ago the sum was 70, the son 2 now.
        BrokenStory{"SonUnbornYearsAgo28", FatherSonSumAgoMultipleNow, {8, 70}, 1},
        // Total 60: i = 30 stands with a multiple of 1.
        BrokenStory{"FatherAsOldAsSon28", FatherSonSumAgoMultipleNow, {2, 56}, 2},
        // F = 49: only i = 7, and 8 years ago B was -1.
        BrokenStory{"PersonUnbornYearsAgo29", AgeDifferenceWithMultiple, {8, 49}, 6},
        // F = 49, D = 7: the daughter is 0 now.
        BrokenStory{"DaughterUnbornNow29", AgeDifferenceWithMultiple, {7, 49}, 3},
        // Y would be 0 now.
        BrokenStory{"YUnbornNow32", RatiosAheadAndNow, {2, 1, 1, 2}, 1},
        // 19 years ago the younger, 2 now, was not born.
        BrokenStory{"YoungerUnbornYearsAgo33", BrothersRatioAndSum, {19, 1, 1, 2}, 3},
        // 3 years ago the younger, 2 now, was not born; the sum then was 0.
        BrokenStory{"YoungerUnbornYearsAgo34", BrothersRatioAndDifference, {3, 1, 6, 2}, 4},
        // The product 3 years ago, stated as 8 - 9.
        BrokenStory{"ProductYearsAgo35", BrothersRatioAndProduct, {3, 1, 1, 2}, 3},
        // The product after 11 years, never the product of the ages then.
        BrokenStory{"ProductYearsAhead35", BrothersRatioAndProduct, {11, 1, 3, 12}, 5}),
    [](const ::testing::TestParamInfo<BrokenStory>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace aptiquiz
