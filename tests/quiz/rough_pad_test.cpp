// The rough-work pad: taps leave nothing, drags leave strokes, erase takes
// two at a time; the panels switch with showRough and HideRough.

#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

class RoughPadTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        Open();
        Do("showRough");
    }
    void Pointer(PointerSample::Phase phase, float x, float y) {
        app.platform.input.AddPointer({phase, x, y});
        app.Frame();
    }
    void Stroke(float x0, float y0, float x1, float y1) {
        Pointer(PointerSample::Phase::kBegan, x0, y0);
        Pointer(PointerSample::Phase::kMoved, x1, y1);
        Pointer(PointerSample::Phase::kEnded, x1, y1);
    }
    int Strokes() { return Field("ReadWrite").StrokeCount(); }
};

TEST_F(RoughPadTest, PanelsSwitchWithTheAnswerArea) {
    EXPECT_FALSE(Shown("AnswerPannel"));
    EXPECT_TRUE(Shown("RoughPannel"));
    EXPECT_TRUE(Shown("ReadWrite"));
    Do("HideRough");
    EXPECT_TRUE(Shown("AnswerPannel"));
    EXPECT_FALSE(Shown("RoughPannel"));
    EXPECT_FALSE(Shown("ReadWrite"));
}

// 0.02 pad units are 0.1 world units, the tap threshold.
TEST_F(RoughPadTest, OnlyStrokesThatEndAwayFromTheirStartStay) {
    const struct {
        float x1, y1;
        int strokes;
    } rows[] = {
        {0.0f, 0.0f, 0},    // a tap
        {0.019f, 0.0f, 0},  // just short of the threshold
        {0.021f, 0.0f, 1},  // just past it
        {0.0f, 0.4f, 1},
    };
    for (const auto& row : rows) {
        Do("Erase");
        Do("Erase");
        ASSERT_EQ(Strokes(), 0);
        Stroke(0.0f, 0.0f, row.x1, row.y1);
        EXPECT_EQ(Strokes(), row.strokes) << row.x1 << "," << row.y1;
    }
}

TEST_F(RoughPadTest, StrokeFollowsThePointerAndBackToItsStartLeavesNothing) {
    Pointer(PointerSample::Phase::kBegan, 0.2f, 0.2f);
    Pointer(PointerSample::Phase::kMoved, 0.6f, 0.7f);
    ASSERT_EQ(Strokes(), 1);
    const auto& stroke = Field("ReadWrite").Strokes().begin()->second;
    EXPECT_EQ(stroke.tag, "write");
    ASSERT_EQ(stroke.points.size(), 2u);
    EXPECT_FLOAT_EQ(stroke.points[1].first, 0.6f);
    EXPECT_FLOAT_EQ(stroke.points[1].second, 0.7f);
    Pointer(PointerSample::Phase::kMoved, 0.2f, 0.2f);
    Pointer(PointerSample::Phase::kEnded, 0.2f, 0.2f);
    EXPECT_EQ(Strokes(), 0);
}

TEST_F(RoughPadTest, DragAndReleaseWithoutAStrokeDoNothing) {
    Pointer(PointerSample::Phase::kMoved, 0.5f, 0.5f);
    Pointer(PointerSample::Phase::kEnded, 0.5f, 0.5f);
    EXPECT_EQ(Strokes(), 0);
    Stroke(0.5f, 0.5f, 0.5f, 0.5f);  // removed at its release
    Pointer(PointerSample::Phase::kMoved, 0.9f, 0.9f);
    Pointer(PointerSample::Phase::kEnded, 0.9f, 0.9f);
    EXPECT_EQ(Strokes(), 0);
}

TEST_F(RoughPadTest, EraseRemovesAtMostTwoStrokes) {
    for (int i = 0; i < 5; ++i)
        Stroke(0.1f * static_cast<float>(i), 0.1f, 0.1f * static_cast<float>(i), 0.9f);
    ASSERT_EQ(Strokes(), 5);
    const int left[] = {3, 1, 0, 0};
    for (int expected : left) {
        Do("Erase");
        EXPECT_EQ(Strokes(), expected);
    }
}

TEST_F(RoughPadTest, HiddenPadKeepsItsStrokesAndTakesNoNewOnes) {
    Stroke(0.1f, 0.1f, 0.8f, 0.8f);
    Do("HideRough");
    EXPECT_EQ(Strokes(), 1);
    Stroke(0.1f, 0.8f, 0.8f, 0.1f);
    EXPECT_EQ(Strokes(), 1);
}

}  // namespace
}  // namespace aptiquiz::quiztest
