#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace aptiquiz {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class SchedulerTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scheduler->Advance(kFrame);
    }
    // Frames until `seconds` have passed, recording the frame time of each event.
    std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>();
    std::vector<std::string> events;
};

Sequence Ticker(std::vector<std::string>& events, std::string name, int steps, double wait) {
    for (int i = 0; i < steps; ++i) {
        events.push_back(name + std::to_string(i));
        co_await Wait(wait);
    }
    events.push_back(name + " end");
}

TEST_F(SchedulerTest, StartRunsTheFirstStepBeforeReturning) {
    scheduler->Start(Ticker(events, "a", 3, 0.1));
    EXPECT_EQ(events, std::vector<std::string>{"a0"});
}

TEST_F(SchedulerTest, AWaitResumesAtTheFirstFrameAtOrAfterItsEnd) {
    scheduler->Start(Ticker(events, "a", 2, 0.1));
    Frames(5);  // 0.0833 s
    EXPECT_EQ(events.size(), 1u);
    Frames(1);  // 0.1 s exactly, as a sum of frame steps
    EXPECT_EQ(events.back(), "a1");
    Frames(5);
    EXPECT_EQ(events.size(), 2u);
    Frames(1);
    EXPECT_EQ(events.back(), "a end");
}

TEST_F(SchedulerTest, LongFramesResumeOneStepPerFrame) {
    scheduler->Start(Ticker(events, "a", 3, 0.1));
    scheduler->Advance(1.0);
    EXPECT_EQ(events.back(), "a1");
    scheduler->Advance(1.0);
    EXPECT_EQ(events.back(), "a2");
}

TEST_F(SchedulerTest, ZeroWaitResumesNextFrameNotTheSame) {
    scheduler->Start(Ticker(events, "a", 2, 0.0));
    EXPECT_EQ(events.size(), 1u);
    Frames(1);
    EXPECT_EQ(events.back(), "a1");
}

TEST_F(SchedulerTest, SequencesInterleaveOnlyBetweenSteps) {
    scheduler->Start(Ticker(events, "a", 2, 0.1));
    scheduler->Start(Ticker(events, "b", 2, 0.1));
    Frames(12);
    EXPECT_EQ(events, (std::vector<std::string>{"a0", "b0", "a1", "b1", "a end", "b end"}));
}

TEST_F(SchedulerTest, StopEndsASequenceAtItsWait) {
    const TaskHandle a = scheduler->Start(Ticker(events, "a", 5, 0.1));
    scheduler->Stop(a);
    EXPECT_FALSE(scheduler->IsRunning(a));
    Frames(60);
    EXPECT_EQ(events, std::vector<std::string>{"a0"});
    scheduler->Stop(a);  // again: harmless
}

Sequence StopsItself(Scheduler& scheduler, TaskHandle& self, std::vector<std::string>& events) {
    events.push_back("step");
    co_await Wait(0.1);
    scheduler.Stop(self);
    events.push_back("after stop, same step");
    co_await Wait(0.1);
    events.push_back("never");
}

TEST_F(SchedulerTest, StoppingFromInsideEndsCleanlyAfterTheCurrentStep) {
    TaskHandle self = 0;
    self = scheduler->Start(StopsItself(*scheduler, self, events));
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"step", "after stop, same step"}));
    EXPECT_FALSE(scheduler->IsRunning(self));
}

struct Tracked {
    explicit Tracked(int& destroyed) : destroyed_(destroyed) {}
    ~Tracked() { ++destroyed_; }
    int& destroyed_;
};

Sequence HoldsALocal(int& destroyed, std::vector<std::string>& events) {
    Tracked local(destroyed);
    co_await Wait(1.0);
    events.push_back("never");
}

TEST_F(SchedulerTest, DestroyingTheScopeEndsEverythingAndNothingRunsAfterwards) {
    int destroyed = 0;
    scheduler->Start(HoldsALocal(destroyed, events));
    scheduler->After(0.5, [this] { events.push_back("timer"); });
    scheduler->Every(0.5, [this] { events.push_back("repeat"); });
    scheduler->EveryFrame([this] { events.push_back("frame"); });
    scheduler.reset();
    EXPECT_EQ(destroyed, 1);  // the coroutine frame and its locals are gone
    EXPECT_TRUE(events.empty());
}

TEST_F(SchedulerTest, ACallbackMayDestroyItsOwnScheduler) {
    scheduler->EveryFrame([this] {
        events.push_back("frame");
        scheduler.reset();
    });
    scheduler->After(0.0, [this] { events.push_back("timer"); });
    scheduler->Advance(kFrame);
    EXPECT_EQ(events, std::vector<std::string>{"frame"});
}

TEST_F(SchedulerTest, DelayedRepeatingAndFrameCalls) {
    scheduler->After(0.5, [this] { events.push_back("once"); });
    scheduler->Every(1.0, [this] { events.push_back("tick"); });
    int frames = 0;
    const TaskHandle perFrame = scheduler->EveryFrame([&frames] { ++frames; });
    Frames(29);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"once"});
    Frames(150);  // 3 s in all
    EXPECT_EQ(events, (std::vector<std::string>{"once", "tick", "tick", "tick"}));
    EXPECT_EQ(frames, 180);
    scheduler->Stop(perFrame);
    Frames(1);
    EXPECT_EQ(frames, 180);
    EXPECT_DOUBLE_EQ(scheduler->LastFrameDuration(), kFrame);
}

Sequence StartsAnother(Scheduler& scheduler, std::vector<std::string>& events) {
    events.push_back("outer");
    scheduler.Start(Ticker(events, "inner", 1, 0.1));
    events.push_back("outer again");
    co_return;
}

TEST_F(SchedulerTest, ASequenceStartedFromAStepRunsItsFirstStepAtOnce) {
    scheduler->Start(StartsAnother(*scheduler, events));
    EXPECT_EQ(events, (std::vector<std::string>{"outer", "inner0", "outer again"}));
    Frames(6);
    EXPECT_EQ(events.back(), "inner end");
}

}  // namespace
}  // namespace aptiquiz
