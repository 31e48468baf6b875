// No question twice in a stage: what makes two questions the same, the
// bounded preparing again, and the quiz screen's use of it.

#include "stage/asked_questions.h"

#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

QuestionState Pattern(std::vector<int32_t> terms) {
    QuestionState q;
    q.number = std::move(terms);
    return q;
}

QuestionState Word(const std::string& opening, const std::string& body) {
    QuestionState q;
    q.father_son = true;
    q.textIf = opening;
    q.textquestion = body;
    return q;
}

TEST(AskedQuestionsTest, SameIsWhatThePlayerSees) {
    AskedQuestions asked;
    asked.Add(Pattern({3, 10, 13, 23}));
    asked.Add(Word("If,", "Father is 40."));
    EXPECT_TRUE(asked.Contains(Pattern({3, 10, 13, 23})));
    EXPECT_FALSE(asked.Contains(Pattern({3, 10, 13, 24})));  // another answer
    EXPECT_FALSE(asked.Contains(Pattern({3, 10, 13})));
    QuestionState letters = Pattern({3, 10, 13, 23});
    letters.patternABC = true;  // shown as letters: not the same question
    EXPECT_FALSE(asked.Contains(letters));
    EXPECT_TRUE(asked.Contains(Word("If,", "Father is 40.")));
    EXPECT_FALSE(asked.Contains(Word("", "Father is 40.")));
    EXPECT_FALSE(asked.Contains(Word("If,", "Father is 41.")));
}

// Prepared again while repeating, at most 20 more times; the last one stays.
TEST(AskedQuestionsTest, PreparesAgainUpToTwentyTimes) {
    AskedQuestions asked;
    asked.Add(Pattern({1, 2}));
    asked.Add(Pattern({1, 3}));
    struct Case {
        std::vector<std::vector<int32_t>> prepared;  // in order; the last repeats
        int retries;
        int32_t lastTerm;
    };
    const Case cases[] = {
        {{{1, 4}}, 0, 4},
        {{{1, 2}, {1, 3}, {1, 5}}, 2, 5},
        {{{1, 2}}, AskedQuestions::kMaxRetries, 2},
    };
    for (const Case& c : cases) {
        size_t calls = 0;
        QuestionState q;
        const int retries = PrepareUnasked(q, asked, [&](QuestionState& out) {
            out = Pattern(c.prepared[std::min(calls, c.prepared.size() - 1)]);
            ++calls;
        });
        EXPECT_EQ(retries, c.retries);
        EXPECT_EQ(calls, static_cast<size_t>(c.retries) + 1);
        EXPECT_EQ(q.number.back(), c.lastTerm);
    }
}

using QuizNoRepeatTest = QuizTest;

// Generator 22 drawn twice with the same draws: the second is prepared again
// (from the pinned fallback draws) and shows another question, with no coins.
TEST_F(QuizNoRepeatTest, ARepeatedWordProblemIsPreparedAgain) {
    Store("min", 22);
    Store("max", 23);
    Store("points", 0);
    const std::vector<int32_t> draws = {4, 1, 20, 9, 30, 1, 20, 22, 3, 2, 1, 1, 1, 1, 1};
    app.platform.random.Queue(draws);
    Open();
    const std::string first = Text("textquestion");
    ASSERT_EQ(quiz().stage().Open().state.answer, 55);
    AnswerWrongly();
    app.platform.random.Queue(draws);
    Do("OnStartPlay");
    EXPECT_NE(Text("textquestion"), first);
    EXPECT_NE(quiz().stage().Open().state.answer, 0);
    EXPECT_EQ(Stored("points"), 0);
    EXPECT_EQ(quiz().stage().OpenNumber(), 2);
}

// The seeds alone (no generator for the stored range) are not kept apart.
TEST_F(QuizNoRepeatTest, TheSeedsAloneMayRepeat) {
    QueueTwoTermQuestion(3, 10);
    QueueTwoTermQuestion(3, 10);
    OpenAndReveal();
    AnswerCorrectly();
    Do("OnStartPlay");
    EXPECT_EQ(quiz().stage().Open().state.answer, 10);
    EXPECT_EQ(app.platform.random.remaining(), 0u);
}

}  // namespace
}  // namespace aptiquiz::quiztest
