// The stage model on its own, on the virtual clock: one table of plans, each
// played by a short script and checked by its totals and its history.

#include "stage/stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/number_text.h"

namespace aptiquiz {
namespace {

class StageHarness final : public StageListener {
    headless::HeadlessPlatform platform_;
    headless::RecordingNavigator navigator_;
    Services services_;
    Scheduler scheduler_;
    Session session_;
    Stage stage_;

public:
    explicit StageHarness(StagePlan plan)
        : services_(platform_.services(navigator_)),
          stage_(std::move(plan), services_, scheduler_, session_, *this) {
        platform_.Reseed(7);
        // Ratio: word problems with no give-ups.
        platform_.store.SetInt("min", 91);
        platform_.store.SetInt("max", 95);
    }

    void Wait(double seconds) {
        // Steps of a frame, as a front end feeds the scheduler.
        for (double waited = 0; waited < seconds - 1e-9; waited += kFrame) {
            platform_.clock.AdvanceSeconds(kFrame);
            scheduler_.Advance(kFrame);
        }
    }
    // Prepares and reveals the next question of an in-order stage.
    void NextInOrder() {
        stage_.PrepareNext();
        ASSERT_FALSE(stage_.StartPresentation());
    }
    std::string RightAnswer(int32_t index) {
        return IntText(stage_.Questions()[static_cast<size_t>(index)].state.answer);
    }
    std::string WrongAnswer(int32_t index) { return RightAnswer(index) + "1"; }

    void OnTimeUp() override { ++timeUps; }
    void OnSectionOver(int32_t section) override { sectionsOver.push_back(section); }

    headless::MemoryStore& store() { return platform_.store; }
    std::vector<QuestionRecord> History() { return platform_.history.Newest(1000); }
    Stage& stage() { return stage_; }

    int timeUps = 0;
    std::vector<int32_t> sectionsOver;

private:
    static constexpr double kFrame = 0.05;
};

StagePlan Paper(int32_t questions, std::vector<StageSection> sections, MarkScheme marks) {
    StagePlan plan;
    plan.questions = questions;
    plan.clock = StageClock::kPerSection;
    plan.sections = std::move(sections);
    plan.scoring = StageScoring::kMarks;
    plan.marks = marks;
    plan.navigation = StageNavigation::kFreeInSection;
    plan.practiceFromStore = false;
    return plan;
}

struct PlanCase {
    const char* name;
    StagePlan plan;
    bool practice;  // the stored switch
    std::function<void(StageHarness&)> play;
    int32_t score;
    int32_t marks;
    int32_t right;
    size_t records;
};

// The timed stage: a right answer at once earns the full clock's 15 coins,
// a question left alone times out after its countdown, and the stage is
// complete after ten questions.
void PlayTimedStage(StageHarness& h) {
    Stage& stage = h.stage();
    h.NextInOrder();
    stage.SetAnswerText(h.RightAnswer(0));
    ASSERT_TRUE(stage.AnswerIsRight());
    EXPECT_EQ(stage.SettleRight(AnswerVerdict::kRight).coins, 15);
    stage.StopClock();
    h.NextInOrder();
    h.Wait(125.0);  // a word problem's 120 s, then the time-out's tick
    EXPECT_EQ(h.timeUps, 1);
    stage.ShowVerdictText(kTimeOutText);
    stage.Record(AnswerVerdict::kWrong);
    EXPECT_EQ(stage.Open().verdict, AnswerVerdict::kTimeout);
    for (int32_t n = 2; n < kQuestionsPerStage; ++n) {
        EXPECT_FALSE(stage.Complete());
        h.NextInOrder();
        stage.SetAnswerText(h.WrongAnswer(n));
        stage.Record(AnswerVerdict::kWrong);
        stage.StopClock();
    }
    EXPECT_TRUE(stage.Complete());
    EXPECT_EQ(stage.Coins(), 15);
}

// Practice: the clock counts the time used and never runs out; a right
// answer earns the practice coins whatever the time.
void PlayPractice(StageHarness& h) {
    Stage& stage = h.stage();
    EXPECT_TRUE(stage.practice());
    EXPECT_FALSE(stage.timed());
    h.NextInOrder();
    h.Wait(500.0);
    EXPECT_EQ(h.timeUps, 0);
    EXPECT_EQ(stage.ClockText().substr(0, 2), "8:");
    stage.SetAnswerText(h.RightAnswer(0));
    EXPECT_EQ(stage.SettleRight(AnswerVerdict::kRight).coins, Stage::kPracticeCoins);
    EXPECT_NEAR(stage.Questions()[0].seconds, 500.0, 0.1);
}

// One 20-minute clock for 35 questions at +1 / -0.25: 20 right, 5 wrong and
// 10 left unanswered when the clock runs out. Marks are never floored.
void PlayQuantSprint(StageHarness& h) {
    Stage& stage = h.stage();
    stage.PrepareAll();
    stage.StartSectionClock(0);
    for (int32_t i = 0; i < 25; ++i) {
        stage.GoTo(i);
        stage.AnswerAt(i, i < 20 ? h.RightAnswer(i) : h.WrongAnswer(i));
    }
    h.Wait(1199.0);
    EXPECT_TRUE(h.sectionsOver.empty());
    h.Wait(1.5);
    EXPECT_EQ(h.sectionsOver, std::vector<int32_t>{0});
    EXPECT_TRUE(stage.SectionLocked(0));
    stage.AnswerAt(30, h.RightAnswer(30));  // too late: the section is locked
    EXPECT_EQ(stage.Questions()[30].verdict, AnswerVerdict::kSkipped);
}

// Three sections of ten, a clock each, free order inside a section only.
void PlaySections(StageHarness& h) {
    Stage& stage = h.stage();
    stage.PrepareAll();
    stage.StartSectionClock(0);
    stage.GoTo(7);
    EXPECT_EQ(stage.Current(), 7);
    stage.GoTo(12);  // another section: refused
    EXPECT_EQ(stage.Current(), 7);
    stage.AnswerAt(7, h.RightAnswer(7));
    stage.ToggleMark(7);
    stage.GoTo(2);
    stage.AnswerAt(2, h.WrongAnswer(2));
    stage.SubmitSection(0);
    EXPECT_EQ(stage.Current(), 10);
    EXPECT_TRUE(stage.Questions()[7].markedForReview);
    // The second section's own clock runs out by itself.
    stage.AnswerAt(10, h.RightAnswer(10));
    h.Wait(301.0);
    EXPECT_EQ(h.sectionsOver, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(stage.Current(), 20);
    stage.AnswerAt(21, h.RightAnswer(21));
    stage.SubmitSection(2);
    stage.SubmitSection(2);  // once only
    EXPECT_EQ(h.sectionsOver, (std::vector<int32_t>{0, 1, 2}));
}

TEST(StageModelTest, PlansPlayOnTheVirtualClock) {
    const PlanCase cases[] = {
        {"timed stage", CategoryStagePlan(), false, PlayTimedStage, 10, 0, 1, 10},
        {"practice", CategoryStagePlan(), true, PlayPractice, 10, 0, 1, 1},
        {"35 on one clock", Paper(35, {{"Quant", 35, 1200}}, {100, -25, 0}), false, PlayQuantSprint,
         200, 20 * 100 - 5 * 25, 20, 35},
        {"three sections",
         Paper(30, {{"A", 10, 600}, {"B", 10, 300}, {"C", 10, 480}}, {200, -50, 0}), false,
         PlaySections, 30, 3 * 200 - 50, 3, 30},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        StageHarness h(c.plan);
        h.store().SetInt("Practice", c.practice ? 1 : 0);
        h.stage().Begin();
        c.play(h);
        EXPECT_EQ(h.stage().Score(), c.score);
        EXPECT_EQ(h.stage().Marks(), c.marks);
        EXPECT_EQ(h.stage().RightAnswers(), c.right);
        const std::vector<QuestionRecord> records = h.History();
        EXPECT_EQ(records.size(), c.records);
        // Every record is one stage's, and its points add up to the score.
        int32_t points = 0;
        for (const QuestionRecord& record : records) {
            EXPECT_EQ(record.stage, 1);
            points += record.points;
        }
        EXPECT_EQ(points, c.score);
        int32_t marks = 0;
        for (const StageQuestion& question : h.stage().Questions()) marks += question.marks;
        EXPECT_EQ(marks, c.marks);
    }
}

// A stage of any length keeps its questions apart and replays each through
// its generator's draws.
TEST(StageModelTest, APaperOfFixedGeneratorsAsksThemInOrder) {
    StagePlan plan = Paper(4, {}, {100, 0, 0});
    plan.drawing = StageDrawing::kFixed;
    plan.fixed = {91, 92, 93, 94};
    StageHarness h(plan);
    h.stage().Begin();
    h.stage().PrepareAll();
    ASSERT_EQ(h.stage().Questions().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(h.stage().Questions()[i].prepared.generator, plan.fixed[i]);
        EXPECT_FALSE(h.stage().Questions()[i].draws.empty());
    }
}

}  // namespace
}  // namespace aptiquiz
