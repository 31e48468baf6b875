#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace aptiquiz::headless {
namespace {

// A log cleared per question reuses the cleared lines' storage: what it then
// holds must be exactly the new lines, whatever was longer or more before.
TEST(CapturingLog, LinesAfterAClearAreExactlyTheNewOnes) {
    CapturingLog log;
    std::vector<std::string> echoed;
    log.SetEcho([&](const std::string& line) { echoed.push_back(line); });
    log.Write("a line long enough to live outside the string itself");
    log.Write("second");
    log.Write("third");
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
    log.Write("x");
    log.Write("");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"x", ""}));
    log.Clear();
    for (int i = 0; i < 5; ++i) log.Write("line " + std::to_string(i));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"line 0", "line 1", "line 2", "line 3", "line 4"}));
    log.DropOldest(3);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"line 3", "line 4"}));
    EXPECT_EQ(echoed.size(), 10u);
    EXPECT_EQ(echoed[3], "x");
}

// Listening: the headless capture reads every line unless told nobody
// reads it; a silent log reads none.
TEST(CapturingLog, TheCaptureListensUnlessToldNotASilentLogNever) {
    CapturingLog captured;
    SilentLog silent;
    EXPECT_TRUE(captured.Listening());
    EXPECT_FALSE(silent.Listening());
    captured.SetListening(false);
    EXPECT_FALSE(captured.Listening());
}

}  // namespace
}  // namespace aptiquiz::headless
