#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/text_pieces.h"
#include "platform/headless/headless.h"

namespace aptiquiz::headless {
namespace {

// A log cleared per question reuses the cleared lines' storage: what it then
// holds must be exactly the new lines, whatever was longer or more before.
TEST(CapturingLog, LinesAfterAClearAreExactlyTheNewOnes) {
    CapturingLog log;
    std::vector<std::string> echoed;
    log.SetEcho([&](std::string_view line) { echoed.emplace_back(line); });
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

// One step on a capture: a whole line written, a line built in place by a
// generator's line writer, a clear, or the oldest lines dropped.
struct LogStep {
    enum Kind { kWrite, kBuild, kClear, kDrop } kind;
    std::string text;
    size_t count = 0;
};

LogStep Written(std::string text) {
    return {LogStep::kWrite, std::move(text)};
}
LogStep Built(std::string text) {
    return {LogStep::kBuild, std::move(text)};
}
LogStep Cleared() {
    return {LogStep::kClear, ""};
}
LogStep Dropped(size_t count) {
    return {LogStep::kDrop, "", count};
}

struct StorageCase {
    const char* name;
    std::vector<LogStep> steps;
    std::vector<std::string> kept;
};

const std::string kLong(5000, 'x');

// The lines share one buffer: every case checks that each line comes back
// with exactly its own bytes, whatever was written, cleared or dropped
// around it, and that every line written was also passed on once, in order.
TEST(CapturingLog, KeepsEveryLineExactlyThroughClearsAndDrops) {
    const StorageCase cases[] = {
        {"whole and built lines in order",
         {Written("ChoiseType is 22"), Built(" i is 4"), Written("answer is 30"), Built("M is 2")},
         {"ChoiseType is 22", " i is 4", "answer is 30", "M is 2"}},
        {"empty lines stay lines",
         {Built(""), Written(""), Built("a"), Written(""), Built("")},
         {"", "", "a", "", ""}},
        {"a long line between short ones",
         {Written("a"), Built(kLong), Written("b"), Built(kLong + "y")},
         {"a", kLong, "b", kLong + "y"}},
        {"cleared then shorter lines",
         {Built(kLong), Written(kLong), Built("third"), Cleared(), Built("x"), Written("")},
         {"x", ""}},
        {"cleared twice and nothing after", {Written("a"), Cleared(), Cleared()}, {}},
        {"drop some, then write on",
         {Written("line 0"), Built("line 1"), Written("line 2"), Built("line 3"), Dropped(2),
          Built("line 4"), Written("")},
         {"line 2", "line 3", "line 4", ""}},
        {"drop none", {Written("a"), Dropped(0)}, {"a"}},
        {"drop more than are kept, then write on",
         {Written("a"), Built(kLong), Dropped(9), Built("b"), Written("c")},
         {"b", "c"}},
        {"drop the empty lines in front",
         {Written(""), Built(""), Written("kept"), Dropped(2)},
         {"kept"}},
        {"drop after a clear",
         {Written("a"), Cleared(), Written("b"), Dropped(1), Built("c")},
         {"c"}},
    };
    for (const StorageCase& c : cases) {
        SCOPED_TRACE(c.name);
        CapturingLog log;
        std::vector<std::string> echoed;
        log.SetEcho([&](std::string_view line) { echoed.emplace_back(line); });
        std::vector<std::string> written;
        LineWriter writer(log);
        for (const LogStep& step : c.steps) {
            switch (step.kind) {
                case LogStep::kWrite:
                    log.Write(step.text);
                    written.push_back(step.text);
                    break;
                case LogStep::kBuild:
                    writer.Write(std::string_view(step.text));
                    written.push_back(step.text);
                    break;
                case LogStep::kClear:
                    log.Clear();
                    break;
                case LogStep::kDrop:
                    log.DropOldest(step.count);
                    break;
            }
        }
        EXPECT_EQ(log.Lines(), c.kept);
        ASSERT_EQ(log.Lines().size(), c.kept.size());
        for (size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(log.Lines()[i], c.kept[i]) << i;
        EXPECT_EQ(std::vector<std::string>(log.Lines().begin(), log.Lines().end()), c.kept);
        EXPECT_EQ(echoed, written);
    }
}

// A line writer on a log that is not listening builds and keeps nothing.
TEST(CapturingLog, ALineWriterOnALogNobodyReadsKeepsNothing) {
    CapturingLog log;
    log.SetListening(false);
    LineWriter writer(log);
    writer.Write(" i is ", 4);
    EXPECT_TRUE(log.Lines().empty());
}

// A log that takes whole lines only, as the browser console does.
class WholeLineLog final : public DebugLog {
public:
    void Write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// Pieces built in the capture's buffer read back as the same lines a log
// taking whole lines is given.
TEST(CapturingLog, ABuiltLineIsItsPiecesInOrderWhereverItIsBuilt) {
    CapturingLog captured;
    WholeLineLog whole;
    for (DebugLog* log : {static_cast<DebugLog*>(&captured), static_cast<DebugLog*>(&whole)}) {
        LineWriter writer(*log);
        writer.Write("");  // first, on a capture with no storage yet
        writer.Write(" Daughter age is ", 12);
        writer.Write("Diffrent age is ", -7, "", std::string_view(" years"));
        writer.Write(kLong);
        const char* const drawn = "son?";
        writer.Write("M is ", 1, " ", drawn);
        // The widest numbers, one after another: the room lent for a line
        // fits them.
        writer.Write(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min());
    }
    const std::vector<std::string> expected = {
        "",    " Daughter age is 12", "Diffrent age is -7 years",
        kLong, "M is 1 son?",         "-2147483648-2147483648"};
    EXPECT_EQ(captured.Lines(), expected);
    EXPECT_EQ(whole.lines, expected);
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
