// The exam screen's section clock: its warning state in the last 10
// seconds, and 30 and 10 seconds left said to screen readers, as the timed
// game says them, only while the section can still be answered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless/headless_app.h"
#include "stage/blueprint.h"

namespace aptiquiz {
namespace {

// Two sections of a minute, two number patterns each (Pattern is always open).
std::string TwoMinutes() {
    Blueprint blueprint{"two", "Two minutes", {}};
    for (const char* name : {"First", "Second"}) {
        BlueprintSection section;
        section.name = name;
        section.mix.push_back({{"Pattern"}, {}, 2});
        section.seconds = 60;
        section.marks = {100, -25, 0};
        blueprint.sections.push_back(section);
    }
    return CompactBlueprint(blueprint);
}

class ExamClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.session().blueprints = {TwoMinutes()};
        app.session().nextMock = "two";
        app.session().nextMockSeed = 7;
        app.Open("Exam");
        app.Wait(0.5);
        ASSERT_EQ(Text("examSection"), "First · section 1 of 2");
        app.platform.announcer.Clear();
    }
    std::string Text(const std::string& name) { return app.layout().Get(name).Text(); }
    const std::vector<std::string>& Said() { return app.platform.announcer.Announcements(); }
    void Do(const std::string& action) { ASSERT_TRUE(app.app().Invoke(action)) << action; }

    headless::HeadlessApp app;
};

TEST_F(ExamClockTest, WarnsInTheLastTenSecondsAndSaysThirtyAndTen) {
    const struct {
        double at;  // seconds since the section opened
        const char* clock;
        const char* state;
        std::vector<std::string> said;
    } ticks[] = {
        {29.5, "0:31", "", {}},
        {30.5, "0:30", "", {"30 seconds left"}},
        {49.5, "0:11", "", {"30 seconds left"}},
        {50.5, "0:10", "warning", {"30 seconds left", "10 seconds left"}},
        {59.5, "0:01", "warning", {"30 seconds left", "10 seconds left"}},
        // The section submits itself at 0:00, and the next one opens on its
        // own clock, no longer urgent.
        {60.5,
         "1:00",
         "",
         {"30 seconds left", "10 seconds left", "First is over. Second starts now."}},
    };
    double now = 0.5;
    for (const auto& tick : ticks) {
        app.Wait(tick.at - now);
        now = tick.at;
        EXPECT_EQ(Text("examClock"), tick.clock) << tick.at;
        EXPECT_EQ(app.layout().Get("examClockChip").State(), tick.state) << tick.at;
        EXPECT_EQ(Said(), tick.said) << tick.at;
    }
}

// Behind the question to submit the section or to leave the paper, the
// section cannot be answered: its low time is not said there. With the
// sheet closed again it is.
TEST_F(ExamClockTest, LowTimeIsNotSaidBehindTheQuestionToSubmitOrToLeave) {
    Do("SubmitSection");
    app.Wait(30.0);  // 0:30 passes behind the question to submit
    EXPECT_TRUE(Said().empty());
    Do("CancelSubmit");
    app.platform.input.PressBack();
    app.Wait(20.0);  // and 0:10 behind the question to leave
    ASSERT_TRUE(app.layout().Get("examLeavePanel").IsActive());
    EXPECT_TRUE(Said().empty());
    Do("StayInMock");
    app.Wait(40.0);  // the first section runs out; the second reaches 0:30
    EXPECT_EQ(Said(),
              (std::vector<std::string>{"First is over. Second starts now.", "30 seconds left"}));
}

}  // namespace
}  // namespace aptiquiz
