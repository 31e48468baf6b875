#include "question_stream.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <streambuf>
#include <vector>

#include "command_error.h"
#include "generators/catalogue.h"
#include "question_source.h"

namespace aptiquiz::cli {
namespace {

constexpr uint32_t kSeed = 2026;

QuestionOrigin CategoryOrigin(const char* name) {
    const Category* category = FindCategory(name);
    EXPECT_NE(category, nullptr);
    return QuestionOrigin{nullptr, category};
}

// Every pass replays the seed, as the command does.
std::function<NextQuestion()> Seeded(QuestionOrigin origin) {
    return [origin] {
        auto random = std::make_shared<MersenneRandom>(kSeed);
        auto source = std::make_shared<QuestionSource>(origin, *random);
        return NextQuestion([random, source](ExportedQuestion& q) { source->Next(q); });
    };
}

std::string Stream(QuestionWriter& writer, int count, QuestionOrigin origin) {
    std::ostringstream out;
    StreamQuestions(writer, count, Seeded(origin), out, nullptr);
    return out.str();
}

// The same questions as one JSON array, built whole.
nlohmann::json WholeArray(int count, QuestionOrigin origin) {
    MersenneRandom random(kSeed);
    QuestionSource source(origin, random);
    nlohmann::json all = nlohmann::json::array();
    ExportedQuestion question;
    for (int i = 0; i < count; ++i) {
        source.Next(question);
        all.push_back(ToJson(question));
    }
    return all;
}

// Each ten questions from a category are a stage: none repeats another of
// its ten. Percentage and Pipes repeat within ten about once in twenty
// questions when left alone, so 300 of them show the rule at work.
TEST(QuestionSourceTest, NoQuestionRepeatsWithinItsTen) {
    for (const char* name : {"Percentage", "Pipes and Cistern", "Pattern", "Work and Time"}) {
        SCOPED_TRACE(name);
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            MersenneRandom random(seed);
            QuestionSource source(CategoryOrigin(name), random);
            ExportedQuestion question;
            std::set<std::string> stage;
            for (int i = 0; i < 300; ++i) {
                if (i % 10 == 0) stage.clear();
                source.Next(question);
                EXPECT_TRUE(stage.insert(AskedQuestions::KeyOf(question.state)).second)
                    << "seed " << seed << ", question " << i;
            }
        }
    }
}

// As a stage does, a data interpretation export asks five questions on a
// chart before it draws the next (each ten a stage of its own), and the
// worksheet prints a shared chart once, with its first question.
TEST(QuestionSourceTest, ChartQuestionsComeFiveToAChartAndTheWorksheetPrintsItOnce) {
    const QuestionOrigin origin = CategoryOrigin("Data Interpretation");
    MersenneRandom random(kSeed);
    QuestionSource source(origin, random);
    std::vector<ChartData> charts;
    ExportedQuestion question;
    for (int i = 0; i < 20; ++i) {
        source.Next(question);
        ASSERT_FALSE(question.state.chart.rows.empty()) << i;
        charts.push_back(question.state.chart);
    }
    for (size_t i = 0; i < charts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(charts[i], charts[i - i % 5]);
        if (i % 5 == 0 && i > 0) {
            EXPECT_NE(charts[i], charts[i - 5]);
        }
    }
    const std::unique_ptr<QuestionWriter> worksheet = MakeMarkdownWriter("Data interpretation");
    const std::string text = Stream(*worksheet, 10, origin);
    EXPECT_NE(text.find("6. "), std::string::npos);
    size_t printed = 0;
    for (size_t at = text.find("| --- | ---: |"); at != std::string::npos;
         at = text.find("| --- | ---: |", at + 1)) {
        ++printed;
    }
    EXPECT_EQ(printed, 2u);
    EXPECT_NE(text.find("(The chart of question 1.)"), std::string::npos);
    EXPECT_NE(text.find("(The chart of question 6.)"), std::string::npos);
}

TEST(QuestionStreamTest, JsonArrayIsTheDumpOfTheWholeArray) {
    // Enough questions to cross the chunk size, and the single-element edge.
    for (const char* category : {"Age", "Pattern", "Work and Time"}) {
        for (const int count : {1, 2, 300}) {
            const auto writer = MakeJsonArrayWriter();
            EXPECT_EQ(Stream(*writer, count, CategoryOrigin(category)),
                      WholeArray(count, CategoryOrigin(category)).dump(2) + "\n")
                << category << " x" << count;
        }
    }
}

TEST(QuestionStreamTest, JsonLinesHoldTheArraysObjectsOneALine) {
    const auto writer = MakeJsonLinesWriter();
    std::istringstream lines(Stream(*writer, 50, CategoryOrigin("Age")));
    const nlohmann::json all = WholeArray(50, CategoryOrigin("Age"));
    std::string line;
    size_t index = 0;
    while (std::getline(lines, line)) {
        ASSERT_LT(index, all.size());
        EXPECT_EQ(line, all[index].dump()) << "line " << index + 1;
        ++index;
    }
    EXPECT_EQ(index, all.size());
}

// Takes the first `room` bytes, then fails as a full disk does.
class FullDiskBuffer final : public std::streambuf {
public:
    explicit FullDiskBuffer(std::streamsize room) : room_(room) {}

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        const std::streamsize taken = std::min(n, room_);
        room_ -= taken;
        return taken;
    }
    int_type overflow(int_type c) override {
        return xsputn(nullptr, 1) == 1 ? c : traits_type::eof();
    }

private:
    std::streamsize room_;
};

TEST(QuestionStreamTest, AFullOutputStopsTheExportWithAnError) {
    for (const std::streamsize room : {0, 100000}) {
        FullDiskBuffer buffer(room);
        std::ostream out(&buffer);
        std::ostringstream barText;
        ProgressBar bar(barText, 1000000);
        int prepared = 0;
        const auto startPass = [&] {
            return NextQuestion([&, next = Seeded(CategoryOrigin("Ratio"))()](ExportedQuestion& q) {
                ++prepared;
                next(q);
            });
        };
        const auto writer = MakeTextWriter();
        EXPECT_THROW(StreamQuestions(*writer, 1000000, startPass, out, &bar), CommandError);
        // It gives up at the first chunk that does not fit, not after a million.
        EXPECT_LT(prepared, 2000) << "room " << room;
        // The bar's line is cleared so the error message starts a line.
        EXPECT_TRUE(barText.str().ends_with("\r\x1b[K")) << "room " << room;
    }
}

TEST(ProgressBarTest, RedrawsOncePerPercentAndClearsItsLine) {
    std::ostringstream out;
    ProgressBar bar(out, 400);
    for (int done = 1; done <= 400; ++done) bar.Advance(done);
    const std::string drawn = out.str();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), '\r'), 101);  // 0% to 100%
    EXPECT_NE(drawn.find("\r[------------------------------]   0% 1/400"), std::string::npos);
    EXPECT_NE(drawn.find("\r[###############---------------]  50% 200/400"), std::string::npos);
    EXPECT_TRUE(drawn.ends_with("\r[##############################] 100% 400/400"));
    bar.Finish();
    EXPECT_TRUE(out.str().ends_with("\r\x1b[K"));

    std::ostringstream unused;
    ProgressBar idle(unused, 400);
    idle.Finish();
    EXPECT_EQ(unused.str(), "");
}

// Puts `fd` in the place of stderr for the test's lifetime.
class StderrAs {
public:
    explicit StderrAs(int fd) : saved_(dup(STDERR_FILENO)) { dup2(fd, STDERR_FILENO); }
    ~StderrAs() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

TEST(ProgressBarTest, OnlyALongExportToATerminalGetsABar) {
    int controller = -1, terminal = -1;
    ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    {
        StderrAs onTerminal(terminal);
        EXPECT_TRUE(WantsProgressBar(10000));
        EXPECT_TRUE(WantsProgressBar(20000000));
        EXPECT_FALSE(WantsProgressBar(9999));
    }
    close(terminal);
    close(controller);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    {
        StderrAs onPipe(pipeEnds[1]);
        EXPECT_FALSE(WantsProgressBar(10000000));
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

}  // namespace
}  // namespace aptiquiz::cli
