// The stage loop: start, answer check, score and coins, icons, stage end,
// the zero-answer replacement and the back key.

#include <algorithm>
#include <optional>

#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

using StageTest = QuizTest;

TEST_F(StageTest, StartResetsTheStageAndShowsTheStoredCoins) {
    Store("points", 49);
    Store("Score", 70);
    app.session().stageScore = 30;
    Open();
    EXPECT_EQ(app.session().stageScore, 0);
    EXPECT_EQ(Stored("Score"), 0);
    EXPECT_EQ(Stored("count"), 0);
    EXPECT_EQ(Text("CoinText"), "49");
    EXPECT_TRUE(Shown("AnswerPannel"));
    EXPECT_FALSE(Shown("GameOverPannel"));
    EXPECT_EQ(Text("textIf"), "");  // the reveal empties the opening line
    EXPECT_EQ(quiz().stage().OpenNumber(), 1);
}

TEST_F(StageTest, CorrectAnswerShowsTheResultPanel) {
    Store("points", 7);
    OpenAndReveal();
    app.Wait(5.5);
    AnswerCorrectly();
    EXPECT_EQ(Text("TrueOrFalse"), "Correct");
    EXPECT_EQ(Text("ScoreSingle"), "10");
    EXPECT_EQ(Text("CoinEarnedSingle"), "15");
    EXPECT_EQ(Text("TimespentSingle"), "0:55");
    EXPECT_EQ(Text("ScoreText"), "10");
    EXPECT_EQ(Text("CoinText"), "22");
    EXPECT_EQ(Stored("points"), 22);
    EXPECT_EQ(app.session().stageScore, 10);
    EXPECT_TRUE(Shown("GameOverPannel"));
    EXPECT_TRUE(Shown("solveTimer"));
    EXPECT_FALSE(Shown("AnswerPannel"));
    EXPECT_EQ(LogCount("Seconds is 55"), 1u);
    EXPECT_EQ(app.platform.share.Screenshots().back(), "/data/aptiquiz/screenshot.png");
    EXPECT_EQ(LogCount("ScreenshotPath is /data/aptiquiz/screenshot.png"), 1u);
}

// The card kept at each submission shows that submission's verdict, and
// every earlier one, before the stage icons are painted.
TEST_F(StageTest, ShareCardShowsEveryAnsweredQuestionsVerdict) {
    QueueTwoTermQuestion(3, 11);
    OpenAndReveal();
    AnswerCorrectly();
    const std::vector<std::string>& cards = app.platform.share.Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_NE(cards[0].find("Answer 11 \u00B7 Correct"), std::string::npos) << cards[0];
    EXPECT_NE(cards[0].find("\u2713 \u25CB \u25CB"), std::string::npos) << cards[0];
    Do("OnStartPlay");
    QueueTwoTermQuestion(2, 10);
    app.Wait(kOneTermReveal);
    AnswerWrongly();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NE(cards[1].find("\u2713 \u2717 \u25CB"), std::string::npos) << cards[1];
    EXPECT_NE(cards[1].find("Score 10 \u00B7 \u2605 "), std::string::npos) << cards[1];
}

// The award reads the whole time left: 1:00 earns like 0:59, never less.
TEST_F(StageTest, CoinAwardFollowsTheTimeLeft) {
    struct Row {
        double waited;
        const char* label;
        const char* coins;
    };
    const Row rows[] = {
        {0, "1:00", "15"},  {5, "0:55", "15"},  {8, "0:52", "15"},  {9, "0:51", "10"},
        {18, "0:42", "10"}, {19, "0:41", "05"}, {28, "0:32", "05"}, {29, "0:31", "03"},
        {38, "0:22", "03"}, {39, "0:21", "01"}, {48, "0:12", "01"}, {49, "0:11", "00"},
        {60, "0:00", "00"},
    };
    for (const Row& row : rows) {
        Store("points", 100);
        OpenAndReveal();
        app.Wait(row.waited + 0.5);
        ASSERT_EQ(Text("TimerShowText"), row.label) << row.waited;
        AnswerCorrectly();
        EXPECT_EQ(Text("CoinEarnedSingle"), row.coins) << row.label;
        EXPECT_EQ(Stored("points"), 100 + std::stoi(row.coins)) << row.label;  // stored even when 0
    }
}

TEST_F(StageTest, AnswerIsReadAsANumber) {
    QueueTwoTermQuestion(3, 10);
    OpenAndReveal();
    Type("0101");
    Do("CheckSubmit");
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    EXPECT_EQ(Text("ScoreSingle"), "00");
    EXPECT_EQ(Text("CoinEarnedSingle"), "00");
    EXPECT_EQ(quiz().stage().Open().verdict, AnswerVerdict::kWrong);
    EXPECT_FALSE(Shown("solveTimer"));
    EXPECT_EQ(app.session().stageScore, 0);
}

// Each question is checked against its own typing: submitting the next one
// without typing is no answer (it says so and the question stays open), and
// its time-out submits nothing left over from the question before.
TEST_F(StageTest, NoTextCarriesOverToTheNextQuestion) {
    QueueTwoTermQuestion(3, 10);
    QueueTwoTermQuestion(5, 10);
    QueueTwoTermQuestion(6, 10);
    OpenAndReveal();
    AnswerCorrectly();
    Do("OnStartPlay");
    app.Wait(kOneTermReveal);
    EXPECT_EQ(Text("_input"), "");
    Do("CheckSubmit");
    EXPECT_EQ(Text("TrueOrFalse"), "");
    EXPECT_FALSE(quiz().stage().Settled());
    ASSERT_FALSE(app.platform.toasts.Toasts().empty());
    EXPECT_EQ(app.platform.toasts.Toasts().back().text, "Type an answer first");
    ASSERT_FALSE(app.platform.announcer.Announcements().empty());
    EXPECT_EQ(app.platform.announcer.Announcements().back(), "Type an answer first");
    app.Wait(61.0);
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    EXPECT_EQ(quiz().stage().Open().verdict, AnswerVerdict::kTimeout);
    EXPECT_EQ(app.session().stageScore, 10);
    Do("OnStartPlay");
    app.Wait(kOneTermReveal + 61.0);
    EXPECT_EQ(Text("TrueOrFalse"), "Wrong");
    EXPECT_EQ(app.session().stageScore, 10);
}

TEST_F(StageTest, TenQuestionsPaintNineIconsAndEndOnGameOver) {
    Store("points", 0);
    OpenAndReveal();
    const std::string colours[] = {"", "red", "green"};
    auto colourOf = [&](int entry) {
        const headless::RecordedElement& icon = Field("stageIcons[" + std::to_string(entry) + "]");
        if (!icon.ColorWasSet()) return std::string("unchanged");
        return icon.GetColor() == kPureRed ? std::string("red") : std::string("green");
    };
    for (int k = 1; k <= 10; ++k) {
        const bool correct = k % 3 != 0;
        if (correct) {
            AnswerCorrectly();
        } else {
            AnswerWrongly();
        }
        if (k == 10) break;
        Do("OnStartPlay");
        EXPECT_EQ(colourOf(10 - k), correct ? "green" : "red") << "question " << k;
        app.Wait(kOneTermReveal);
    }
    // Question 10's verdict is never painted; entry 0 stays as it was.
    EXPECT_EQ(colourOf(0), "unchanged");
    EXPECT_EQ(app.app().currentName(), "Pattern");
    Do("OnStartPlay");
    EXPECT_EQ(app.app().currentName(), "GameOver");
    EXPECT_EQ(Stored("Score"), 70);
}

// Each icon says its verdict in words and as a state, not by colour alone.
TEST_F(StageTest, StageIconsNameTheirVerdicts) {
    OpenAndReveal();
    AnswerCorrectly();
    Do("OnStartPlay");
    app.Wait(kOneTermReveal);
    AnswerWrongly();
    Do("OnStartPlay");
    struct IconCase {
        int entry;  // icons are painted from the end: question 1 is entry 9
        const char* state;
        const char* name;
    };
    const IconCase icons[] = {{9, "right", "Question 1: right"},
                              {8, "wrong", "Question 2: wrong"},
                              {7, "current", "Question 3: current"},
                              {6, "upcoming", "Question 4: not yet"},
                              {0, "upcoming", "Question 10: not yet"}};
    for (const IconCase& c : icons) {
        const headless::RecordedElement& icon =
            Field("stageIcons[" + std::to_string(c.entry) + "]");
        EXPECT_EQ(icon.State(), c.state) << c.entry;
        EXPECT_EQ(icon.AccessibleName(), c.name) << c.entry;
    }
}

// Back on the bare quiz asks first; Back again keeps playing, and only
// LeaveStage leaves, keeping the answers given in the history.
TEST_F(StageTest, BackKeyAsksThenLeavesForTheMainMenu) {
    QueueTwoTermQuestion(3, 10);
    QueueTwoTermQuestion(4, 10);
    OpenAndReveal();
    AnswerCorrectly();
    Do("OnStartPlay");
    app.Wait(kOneTermReveal);
    auto back = [this] {
        app.platform.input.PressBack();
        app.Frame();
    };
    back();
    EXPECT_EQ(app.app().currentName(), "Pattern");
    EXPECT_TRUE(Shown("LeavePanel"));
    EXPECT_FALSE(Shown("AnswerPannel"));
    back();
    EXPECT_FALSE(Shown("LeavePanel"));
    EXPECT_TRUE(Shown("AnswerPannel"));
    back();
    Do("KeepPlaying");
    EXPECT_FALSE(Shown("LeavePanel"));
    back();
    EXPECT_TRUE(app.platform.toasts.Toasts().empty());
    Do("LeaveStage");
    EXPECT_EQ(app.app().currentName(), "Main");
    EXPECT_EQ(app.platform.history.Count(), 1u);
    ASSERT_FALSE(app.platform.toasts.Toasts().empty());
    EXPECT_EQ(app.platform.toasts.Toasts().back().text, "Back to main menu");
    EXPECT_EQ(app.platform.toasts.Toasts().back().seconds, 1.0);
    EXPECT_EQ(Stored("Score"), 0);  // nothing stored: the stage is abandoned
}

TEST_F(StageTest, SubmittingVibratesOnlyWithVibrationOn) {
    const auto& events = app.platform.audio.Events();
    for (int on : {1, 0}) {
        Store("GameVibration", on);
        OpenAndReveal();
        const auto before = std::count(events.begin(), events.end(), "vibrate");
        AnswerCorrectly();
        EXPECT_EQ(std::count(events.begin(), events.end(), "vibrate") - before, on) << on;
    }
}

// A store whose question counter reads as 10 for the first `zeroQuestions`
// preparations: the seeding then leaves no terms, so each such question has
// the answer 0 and is replaced.
class ZeroAnswerStore final : public SettingsStore {
public:
    explicit ZeroAnswerStore(int zeroQuestions) : left_(zeroQuestions) {}
    std::optional<std::string> Get(std::string_view key) const override {
        if (key == "count" && left_ > 0) {
            --left_;
            return "10";
        }
        return inner_.Get(key);
    }
    void Set(std::string_view key, const std::string& value) override { inner_.Set(key, value); }
    void DeleteAll() override { inner_.DeleteAll(); }

private:
    mutable int left_;
    headless::MemoryStore inner_;
};

TEST(ZeroAnswerTest, ReplacedQuestionsPayFiveCoinsAndDoNotCount) {
    ZeroAnswerStore store(3);
    headless::HeadlessApp app(1, &store);
    store.SetInt("points", 2);
    app.Open("Pattern");
    EXPECT_EQ(store.GetInt("points"), 17);
    EXPECT_EQ(app.layout().Get("CoinText").Text(), "17");
    ASSERT_NE(app.Find<QuizScreen>(), nullptr);
    EXPECT_EQ(app.Find<QuizScreen>()->stage().OpenNumber(), 1);
    EXPECT_EQ(app.Find<QuizScreen>()->stage().Open().state.count, 4);
    app.Wait(0.1);
    EXPECT_NE(app.Find<QuizScreen>()->stage().Open().state.answer, 0);
    EXPECT_EQ(app.layout().Get("TimerShowText").Text(), "1:00");
}

// However long the run of zero answers, the replacement is a loop: no stack
// grows with it.
TEST(ZeroAnswerTest, LongRunsOfReplacementsComplete) {
    ZeroAnswerStore store(20000);
    headless::HeadlessApp app(1, &store);
    app.Open("Pattern");
    EXPECT_EQ(store.GetInt("points"), 100000);
    ASSERT_NE(app.Find<QuizScreen>(), nullptr);
    EXPECT_EQ(app.Find<QuizScreen>()->stage().OpenNumber(), 1);
}

}  // namespace
}  // namespace aptiquiz::quiztest
