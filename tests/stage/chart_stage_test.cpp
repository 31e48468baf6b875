// A data interpretation stage asks several questions on one chart before it
// draws the next, and every question still replays from its own record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/catalogue.h"
#include "generators/question_preparation.h"
#include "platform/headless/headless.h"
#include "stage/stage.h"

namespace aptiquiz {
namespace {

class ChartStage final : public StageListener {
    headless::HeadlessPlatform platform_;
    headless::RecordingNavigator navigator_;
    Services services_;
    Scheduler scheduler_;
    Session session_;

public:
    ChartStage(uint32_t seed, int32_t min, int32_t max)
        : services_(platform_.services(navigator_)),
          stage(StagePlan{}, services_, scheduler_, session_, *this) {
        platform_.Reseed(seed);
        platform_.store.SetInt("min", min);
        platform_.store.SetInt("max", max);
    }

    // Prepares every question of the stage, replacing those given up.
    void PrepareAll() {
        stage.Begin();
        while (!stage.Complete()) {
            stage.PrepareNext();
            stage.StartPresentation();
        }
    }

    Stage stage;
};

// The question its record's draws make through its generator alone.
QuestionState Replayed(const StageQuestion& asked) {
    ScriptedRandom random(asked.draws);
    headless::CapturingLog log;
    QuestionState q;
    QuestionRequest request;
    request.generator = asked.prepared.generator;
    PrepareQuestion(q, random, log, request);
    EXPECT_FALSE(random.error().has_value()) << random.error().value_or("");
    EXPECT_EQ(random.draws(), static_cast<int>(asked.draws.size()));
    return q;
}

TEST(ChartStageTest, QuestionsShareAChartUntilItHasServedItsTurn) {
    for (const uint32_t seed : {3u, 11u, 2027u}) {
        SCOPED_TRACE(seed);
        ChartStage h(seed, 135, 143);
        h.PrepareAll();
        const std::vector<StageQuestion>& asked = h.stage.Questions();
        ASSERT_EQ(asked.size(), 10u);
        for (size_t i = 0; i < asked.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(DrawsChartFirst(asked[i].prepared.generator));
            ASSERT_FALSE(asked[i].state.chart.rows.empty());
            const size_t first = i - i % Stage::kQuestionsPerChart;
            EXPECT_EQ(asked[i].state.chart, asked[first].state.chart);
            const QuestionState again = Replayed(asked[i]);
            EXPECT_EQ(again.chart, asked[i].state.chart);
            EXPECT_EQ(again.textquestion, asked[i].state.textquestion);
            EXPECT_EQ(again.solveText1, asked[i].state.solveText1);
            EXPECT_EQ(again.answer, asked[i].state.answer);
        }
        EXPECT_NE(asked[0].state.chart, asked[Stage::kQuestionsPerChart].state.chart);
    }
}

TEST(ChartStageTest, QuestionsWithoutAChartDrawAsBefore) {
    // Ratio asks no chart: its stage draws exactly as a plain preparation.
    ChartStage h(7, 91, 95);
    h.PrepareAll();
    for (const StageQuestion& asked : h.stage.Questions()) {
        EXPECT_TRUE(asked.state.chart.rows.empty());
        EXPECT_EQ(Replayed(asked).textquestion, asked.state.textquestion);
    }
}

}  // namespace
}  // namespace aptiquiz
