#include <gtest/gtest.h>

#include <sstream>

#include "civil_time.h"
#include "command_error.h"
#include "platform/clock.h"
#include "rewards/ad_controller.h"
#include "scenario.h"
#include "scenario_runner.h"
#include "terminal_text.h"

namespace aptiquiz::cli {
namespace {

struct MalformedCase {
    const char* line;
    const char* reason;  // part of the message
};

class MalformedLine : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLine, IsRejectedWithItsLineNumber) {
    const std::string text = "# a comment\nwait 1\n" + std::string(GetParam().line) + "\n";
    try {
        ParseScenario("s.scn", text);
        FAIL() << "accepted " << GetParam().line;
    } catch (const CommandError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("s.scn:3: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLine,
    ::testing::Values(
        MalformedCase{"jump 3", "unknown command"}, MalformedCase{"wait", "wrong number"},
        MalformedCase{"wait soon", "not a number"}, MalformedCase{"key 1 2", "wrong number"},
        MalformedCase{"store points many", "integer"},
        MalformedCase{"ads video maybe", "ready or notready"},
        MalformedCase{"ad-finish later", "finished, skipped"},
        MalformedCase{"touch press 0.5 0.5", "down, move or up"},
        MalformedCase{"expect colour x red", "unknown expectation"},
        MalformedCase{"expect quit now", "nothing more"}, MalformedCase{"expect shown", "one word"},
        MalformedCase{"back twice", "wrong number"},
        MalformedCase{"toggle soundToggle maybe", "on or off"},
        // Waits are bounded: 0 to 10 days.
        MalformedCase{"wait 1e18", "0 to 864000 seconds"},
        MalformedCase{"wait 1e39", "0 to 864000 seconds"},
        MalformedCase{"wait 1e400", "0 to 864000 seconds"},
        MalformedCase{"wait -1e30", "0 to 864000 seconds"},
        MalformedCase{"wait 864000.5", "0 to 864000 seconds"},
        MalformedCase{"wait nan", "not a number"}, MalformedCase{"wait inf", "not a number"},
        MalformedCase{"touch down 1e39 0.5", "too large"},
        // Echoed text must be text.
        MalformedCase{"open \xff", "not valid UTF-8"},
        MalformedCase{"expect stored points \xff", "not valid UTF-8"},
        MalformedCase{"store-text points \xc0\xaf", "not valid UTF-8"},
        MalformedCase{"do CheckSubmit \xed\xa0\x80", "not valid UTF-8"},
        // Every argument is checked before anything runs, not when reached.
        MalformedCase{"draws 1,2,x", "a draw is a 32-bit integer, not \"x\""},
        MalformedCase{"draws 4 99999999999", "not \"99999999999\""},
        MalformedCase{"draws +-5", "not \"+-5\""},
        MalformedCase{"clock 9999-99-99T99:99:99", "expected a time like"},
        MalformedCase{"clock 2026-02-29T10:00:00", "expected a time like"},
        MalformedCase{"expect history 99999999999999999999", "is no count"},
        MalformedCase{"expect history -1", "is no count"},
        MalformedCase{"expect strokes many", "is no count"},
        MalformedCase{"expect rows progressTable 9 rows", "a name and a count"},
        MalformedCase{"expect rows progressTable 2147483648", "is no count"},
        MalformedCase{"expect color stageIcons[0] rde", "red, green, unchanged"},
        MalformedCase{"seed -1", "0 to 4294967295"}, MalformedCase{"seed 4294967296", "0 to"},
        MalformedCase{"open Nowhere", "no screen \"Nowhere\""},
        MalformedCase{"expect screen Nowhere", "no screen"}));

// A wait plays every frame of its time: a file may ask for 30 days in all.
TEST(ScenarioParse, AFileWaitsThirtyDaysAtMost) {
    const std::string tenDays = "wait 864000\n";
    EXPECT_EQ(ParseScenario("s.scn", tenDays + tenDays + tenDays + "expect running\n").steps.size(),
              4u);
    try {
        ParseScenario("s.scn", tenDays + tenDays + "key 1\n" + tenDays + "wait 0.1\n");
        FAIL() << "a file of more than 30 days was accepted";
    } catch (const CommandError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "s.scn:5: the waits come to more than 30 days (2592000 seconds) of virtual time");
    }
}

TEST(ScenarioParse, WellFormedArgumentsPass) {
    const Scenario scenario = ParseScenario("s.scn",
                                            "seed 4294967295\ndraws -5,+3,,7 2147483647\n"
                                            "clock 2024-02-29T23:59:59\nopen Review\n"
                                            "expect history 9223372036854775807\n"
                                            "expect color stageIcons[1] another colour\n"
                                            "expect rows progressTable 0\n");
    EXPECT_EQ(scenario.steps.size(), 7u);
}

TEST(ScenarioParse, ATrailingCommentIsStripped) {
    const Scenario scenario = ParseScenario("s.scn",
                                            "expect screen Main # x\n"
                                            "expect text TrueOrFalse Correct  answer \t# why\n"
                                            "expect text Label #1\n"
                                            "wait 864000 # the longest wait\n"
                                            "key 7\t# tab before it\n");
    ASSERT_EQ(scenario.steps.size(), 5u);
    EXPECT_EQ(scenario.steps[0].args, (std::vector<std::string>{"screen", "Main"}));
    EXPECT_EQ(scenario.steps[1].rest, "Correct  answer");
    EXPECT_EQ(scenario.steps[2].rest, "#1");  // a # inside a word is text
    EXPECT_EQ(scenario.steps[3].args, std::vector<std::string>{"864000"});
    EXPECT_EQ(scenario.steps[4].args, std::vector<std::string>{"7"});
}

TEST(TerminalText, ControlBytesAndBrokenUtf8AreEscaped) {
    EXPECT_EQ(Printable("a\x1b[2Jb"), "a\\u001b[2Jb");
    EXPECT_EQ(Printable("x\ny\tz\x7f"), "x\\ny\\tz\\u007f");
    EXPECT_EQ(Printable("\xc2\x9b"
                        "1m"),
              "\\u009b1m");
    EXPECT_EQ(Printable("\xff\xc3"), "\\xff\\xc3");
    EXPECT_EQ(Printable("caf\xc3\xa9 \xe2\x82\xac"), "caf\xc3\xa9 \xe2\x82\xac");
    EXPECT_EQ(Quoted("\xff"), "\"\xef\xbf\xbd\"");
    // Bidi controls and marks would reorder the line they are echoed in.
    EXPECT_EQ(Printable("exe.\xe2\x80\xae"
                        "txt"),
              "exe.\\u202etxt");  // U+202E
    EXPECT_EQ(PrintableLines("a\xe2\x80\xaa"
                             "b\xe2\x81\xa6"
                             "c\xe2\x81\xa9\nd"),
              "a\\u202ab\\u2066c\\u2069\nd");
    EXPECT_EQ(Printable("\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c\xe2\x80\xa8\xe2\x80\xa9"),
              "\\u200e\\u200f\\u061c\\u2028\\u2029");
    // Their neighbours are text: a zero-width joiner holds emoji together.
    EXPECT_EQ(Printable("\xe2\x80\xa9\xe2\x80\xaf\xe2\x80\x8d\xe2\x81\xa5"),
              "\\u2029\xe2\x80\xaf\xe2\x80\x8d\xe2\x81\xa5");
    EXPECT_FALSE(IsValidUtf8("\xf4\x90\x80\x80"));  // past U+10FFFF
    EXPECT_FALSE(IsValidUtf8("\xe0\x80\xaf"));      // overlong
    EXPECT_TRUE(IsValidUtf8("\xf0\x9f\x98\x80"));
}

TEST(ScenarioParse, KeepsFreeTextAsWritten) {
    const Scenario scenario = ParseScenario("s.scn",
                                            "do ChooseQuestionType Work and Time\n"
                                            "  expect text TrueOrFalse Correct  answer\r\n"
                                            "expect text solveText1\n"
                                            "expect toast Don't have enough star\n"
                                            "store-text LastBonusTime 12/23/2026 10:00:00\n");
    ASSERT_EQ(scenario.steps.size(), 5u);
    EXPECT_EQ(scenario.steps[0].args[0], "ChooseQuestionType");
    EXPECT_EQ(scenario.steps[0].rest, "Work and Time");
    EXPECT_EQ(scenario.steps[1].line, 2);
    EXPECT_EQ(scenario.steps[1].rest, "Correct  answer");
    EXPECT_EQ(scenario.steps[2].rest, "");
    EXPECT_EQ(scenario.steps[3].rest, "Don't have enough star");
    EXPECT_EQ(scenario.steps[4].rest, "12/23/2026 10:00:00");
    EXPECT_EQ(UnescapeText("a\\nb"), "a\nb");
}

TEST(CivilTime, CountsFileTimeTicks) {
    EXPECT_EQ(ParseCivilTime("2026-01-01T00:00:00"), 134116992000000000);
    EXPECT_EQ(ParseCivilTime("2026-01-01T00:01"), 134116992000000000 + kTicksPerMinute);
    EXPECT_EQ(*ParseCivilTime("2024-03-01T00:00:00") - *ParseCivilTime("2024-02-28T00:00:00"),
              2 * 86400 * kTicksPerSecond);
    for (const char* bad : {"2026-02-29T00:00:00", "2026-13-01T00:00", "2026-01-01",
                            "2026-01-01T24:00", "2026-01-01T10:00:00Z", "soon"}) {
        EXPECT_FALSE(ParseCivilTime(bad)) << bad;
    }
}

class RunnerTest : public ::testing::Test {
protected:
    std::optional<std::string> Run(const std::string& text) {
        ScenarioRunner runner(app, out);
        return runner.Run(ParseScenario("t.scn", text));
    }
    headless::HeadlessApp app;
    std::ostringstream out;
};

TEST_F(RunnerTest, StoreAndExpectStored) {
    EXPECT_EQ(Run("store points 49\nstore-text LastBonusTime x y\nexpect stored points 49\n"
                  "expect stored LastBonusTime x y\n"),
              std::nullopt);
    EXPECT_EQ(Run("expect stored points 50\n"),
              "t.scn:1: expected stored points = \"50\" got \"49\"");
    EXPECT_EQ(Run("expect stored Score 0\n"),
              "t.scn:1: expected stored Score = \"0\" got nothing stored");
}

TEST_F(RunnerTest, LogLinesAreMatchedOnceInOrder) {
    app.platform.log.Write("answer is 5");
    app.platform.log.Write("answer is 6");
    EXPECT_EQ(Run("expect log answer is 5\nexpect log answer is 6\nexpect log answer is 5\n"),
              "t.scn:3: expected log line \"answer is 5\" got none");
    EXPECT_EQ(Run("expect log answer is 6\nexpect log answer is 5\n"),
              "t.scn:2: expected log line \"answer is 5\" got none");
}

TEST_F(RunnerTest, ClockWaitAndDraws) {
    EXPECT_EQ(Run("clock 2026-12-23T10:00:00\nwait 1.5\ndraws 4,3 20\n"), std::nullopt);
    EXPECT_EQ(app.platform.clock.NowLocal(),
              *ParseCivilTime("2026-12-23T10:00:01") + kTicksPerSecond / 2);
    EXPECT_EQ(app.platform.random.Range(0, 10), 4);
    EXPECT_EQ(app.platform.random.Range(0, 10), 3);
    EXPECT_EQ(app.platform.random.Range(0, 30), 20);
}

// 60.1 is not a float's exact value: read as one it fell a frame short.
TEST_F(RunnerTest, WaitRunsEveryFrameOfItsDecimalTime) {
    EXPECT_EQ(Run("clock 2026-12-23T10:00:00\nwait 60.1\n"), std::nullopt);
    const int64_t expected = *ParseCivilTime("2026-12-23T10:01:00") + kTicksPerSecond / 10;
    EXPECT_NEAR(static_cast<double>(app.platform.clock.NowLocal()), static_cast<double>(expected),
                10.0);
}

TEST_F(RunnerTest, AdFinishWaitsForTheVideoAskedFor) {
    app.platform.ads.SetReady("rewardedVideo", true);
    app.app().ads().ShowRewardedVideo(0.1f);
    EXPECT_EQ(Run("ad-finish skipped\n"), std::nullopt);
    EXPECT_EQ(app.platform.ads.Shown(), std::vector<std::string>{"rewardedVideo"});
    EXPECT_FALSE(app.platform.ads.Showing());
}

TEST_F(RunnerTest, AdFinishWithoutAnAdFails) {
    EXPECT_EQ(Run("ad-finish finished\n"), "t.scn:1: expected an ad being shown, got none");
}

TEST_F(RunnerTest, PlayedNoneSeesOnlyWhatFollowsTheLastMatch) {
    ScenarioRunner runner(app, out);  // one runner: its marks carry over between runs
    const auto run = [&](const std::string& text) {
        return runner.Run(ParseScenario("t.scn", text));
    };
    app.platform.audio.Play(SoundEffect::kButtonClick);
    app.platform.audio.Loop(SoundEffect::kTick, false);  // a stop is no sound
    EXPECT_EQ(run("expect played buttonclick\nexpect played none\n"), std::nullopt);
    app.platform.audio.Vibrate();
    EXPECT_EQ(run("expect played none\n"), "t.scn:1: expected played none got [\"vibrate\"]");
    app.platform.audio.Loop(SoundEffect::kTick, true);
    EXPECT_EQ(run("expect played none\n"), "t.scn:1: expected played none got [\"loop tick on\"]");
    EXPECT_EQ(run("expect played none\n"), std::nullopt);  // the failed check moved the mark on
}

// A queued value outside its draw's range would silently become the range's
// low end; the scenario stops at the step that drew it instead.
TEST_F(RunnerTest, QueuedDrawOutsideItsRangeFailsTheStep) {
    EXPECT_EQ(Run("draws 4,9\nopen Pattern\n"),
              "t.scn:2: expected queued draws within their ranges, got draw 2 in [1, 9): value 9 "
              "out of range");
}

// Interstitials have no outcome to finish; what was shown is still matched.
TEST_F(RunnerTest, AdsShownAreMatchedInOrder) {
    app.platform.ads.SetReady("video", true);
    app.platform.ads.Show("video", nullptr);
    EXPECT_EQ(Run("expect ad video\n"), std::nullopt);
    EXPECT_EQ(Run("expect ad video\nexpect ad rewardedVideo\n"),
              "t.scn:2: expected ad shown \"rewardedVideo\" got none");
}

TEST_F(RunnerTest, QuitAndRunningAreOpposites) {
    EXPECT_EQ(Run("expect running\n"), std::nullopt);
    EXPECT_EQ(Run("expect quit\n"), "t.scn:1: expected quit got still running");
    app.app().Quit();
    EXPECT_EQ(Run("expect running\n"), "t.scn:1: expected still running got quit");
}

// A switch reports a change only when it moves.
TEST_F(RunnerTest, ToggleMovesASwitchAndItsListeners) {
    ASSERT_EQ(Run("open Pattern\n"), std::nullopt);
    std::vector<bool> changes;
    app.layout().Get("soundToggle").OnChanged([&](bool on) { changes.push_back(on); });
    EXPECT_EQ(Run("toggle soundToggle on\ntoggle soundToggle on\ntoggle soundToggle off\n"),
              std::nullopt);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(Run("toggle nowhere on\n"), "t.scn:1: expected a switch nowhere, got no such field");
}

// A store another program wrote to may hold anything: echoing it neither
// throws nor puts raw bytes on the terminal.
TEST_F(RunnerTest, StoredBytesThatAreNotTextAreEchoedSafely) {
    app.app().services().store.Set("points", "\xff\x1b[2J");
    EXPECT_EQ(Run("expect stored points 1\n"),
              "t.scn:1: expected stored points = \"1\" got \"\xef\xbf\xbd\\u001b[2J\"");
    ASSERT_EQ(Run("dump\n"), std::nullopt);
    EXPECT_EQ(out.str().find('\x1b'), std::string::npos) << out.str();
    EXPECT_TRUE(IsValidUtf8(out.str()));
}

// A file played line by line keeps only what `expect` can still match.
TEST_F(RunnerTest, PlayKeepsABoundedWindowOfCapturedOutput) {
    ScenarioRunner runner(app, out);
    for (int i = 0; i < 3000; ++i) app.platform.log.Write("line " + std::to_string(i));
    EXPECT_EQ(runner.Play("t.scn", "expect log line 5\nwait 0\n"), std::nullopt);
    EXPECT_EQ(app.platform.log.Lines().size(), OutputMarks::kLimit);
    EXPECT_EQ(app.platform.log.Lines().front(), "line 2000");
    EXPECT_EQ(runner.Play("t.scn", "expect log line 2999\n"), std::nullopt);
    EXPECT_EQ(runner.Play("t.scn", "expect log line 2999\n"),
              "t.scn:1: expected log line \"line 2999\" got none");
    EXPECT_TRUE(app.platform.log.Lines().empty());
}

TEST_F(RunnerTest, DumpPrintsScreenAndStore) {
    ASSERT_EQ(Run("store points 7\ndump\n"), std::nullopt);
    EXPECT_NE(out.str().find("\"points\": \"7\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"screen\""), std::string::npos);
}

}  // namespace
}  // namespace aptiquiz::cli
