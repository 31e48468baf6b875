// The browser runs every generator in a module of its own: the state the
// preparation made crosses to it as text, and the state the generator left
// comes back with its log lines. A question made that way must be the
// question made here, field for field and draw for draw; a damaged text is
// refused.

#include "generators/question_wire.h"

#include <gtest/gtest.h>

#include "generators/catalogue.h"
#include "generators/question_preparation.h"

namespace aptiquiz {
namespace {

class KeepingLog final : public DebugLog {
public:
    explicit KeepingLog(bool listening) : listening_(listening) {}
    bool Listening() const override { return listening_; }
    void Write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;

private:
    bool listening_;
};

class CountingRandom final : public Random {
public:
    explicit CountingRandom(uint32_t seed) : inner_(seed) {}
    int32_t Range(int32_t lo, int32_t hi) override {
        draws.push_back(inner_.Range(lo, hi));
        return draws.back();
    }
    std::vector<int32_t> draws;

private:
    MersenneRandom inner_;
};

void ExpectSameState(const QuestionState& got, const QuestionState& want) {
    EXPECT_EQ(EncodeGeneratorRun(got), EncodeGeneratorRun(want));
    EXPECT_EQ(got.number, want.number);
    EXPECT_EQ(got.textquestion, want.textquestion);
    EXPECT_EQ(got.solveText1, want.solveText1);
    EXPECT_EQ(got.chart, want.chart);
    ASSERT_EQ(got.facts.size(), want.facts.size());
    for (size_t i = 0; i < got.facts.size(); ++i) {
        EXPECT_EQ(got.facts[i].name, want.facts[i].name);
        EXPECT_EQ(got.facts[i].value, want.facts[i].value);
        EXPECT_EQ(got.facts[i].kind, want.facts[i].kind);
        EXPECT_EQ(got.facts[i].places, want.facts[i].places);
    }
}

// The state before a generator runs, as the preparation leaves it.
QuestionState Prepared(Random& random) {
    QuestionState q;
    ResetQuestionSlots(q);
    DrawLen(q, random);
    DrawSeeds(q, random, 0);
    return q;
}

TEST(QuestionWireTest, EveryGeneratorMakesTheSameQuestionAcrossTheWire) {
    for (const CatalogueEntry& entry : Catalogue()) {
        if (entry.generate == nullptr) continue;
        SCOPED_TRACE(entry.number);
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            const bool listening = seed % 2 == 0;
            CountingRandom here(seed);
            QuestionState made = Prepared(here);
            KeepingLog hereLog(listening);
            entry.generate(made, here, hereLog);

            // The module's side: the state as sent, the generator, the reply.
            CountingRandom there(seed);
            const QuestionState sent = Prepared(there);
            std::optional<GeneratorRun> received = DecodeGeneratorRun(EncodeGeneratorRun(sent));
            ASSERT_TRUE(received);
            KeepingLog moduleLog(listening);
            entry.generate(received->state, there, moduleLog);
            const std::optional<GeneratorRun> back =
                DecodeGeneratorRun(EncodeGeneratorRun(received->state, moduleLog.lines));
            ASSERT_TRUE(back);

            ExpectSameState(back->state, made);
            EXPECT_EQ(back->logLines, hereLog.lines);
            EXPECT_EQ(there.draws, here.draws);
        }
    }
}

TEST(QuestionWireTest, ADamagedTextIsRefused) {
    QuestionState q;
    q.chart.title = "Sales";
    q.chart.rows = {{"2019", 340}, {"2020", 410}};
    q.textquestion = "What is the total?";
    q.answer = 750;
    q.number = {3, 5, 8};
    q.facts = {{"principal", 250000, FigureKind::kMoney, 2}};
    const std::string good = EncodeGeneratorRun(q, {"answer is 750"});
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),  // cut short
        good + "extra\x1f",               // more than the fields
        "x" + good,                       // a length that is no number
        "99999999999\x1f" + good,         // a number too wide for its field
        // one field more ahead: every field after it is read one late
        good.substr(0, good.find('\x1f')) + "\x1f" + "7" + good.substr(good.find('\x1f')),
    };
    for (const std::string& text : cases) EXPECT_FALSE(DecodeGeneratorRun(text)) << text;
    const std::optional<GeneratorRun> back = DecodeGeneratorRun(good);
    ASSERT_TRUE(back);
    ExpectSameState(back->state, q);
    EXPECT_EQ(back->logLines, std::vector<std::string>{"answer is 750"});
}

}  // namespace
}  // namespace aptiquiz
