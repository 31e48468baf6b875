// The keypad and its calculator: the key table, chaining, the division
// message, failures that change nothing, and the float text of results.

#include <limits>

#include "quiz_fixture.h"

namespace aptiquiz::quiztest {
namespace {

using KeypadTest = QuizTest;

struct KeyCase {
    std::vector<std::string> keys;
    const char* input;   // the input line afterwards
    const char* result;  // the pending-operation line
    const char* sb;      // the answer text: always what the input line shows
};

TEST_F(KeypadTest, KeyTable) {
    const KeyCase cases[] = {
        {{"1", "2", "+", "3", "="}, "15", "", "15"},
        {{"8", "/", "2", "/"}, "0", "4 /", "0"},
        {{"8", "/", "2", "/", "="}, "Cannot divide by zero", "", "Cannot divide by zero"},
        {{"8", "/", "2", "/", "2", "="}, "2", "", "2"},
        {{"8", "/", "2", "/", "4"}, "04", "4 /", "04"},
        {{"5", "="}, "0", "", "0"},  // no pending operator gives 0
        {{"2", "+", "3", "=", "="}, "7", "", "7"},
        {{"2", "+", "3", "=", "1"}, "51", "", "51"},
        {{"1", "2", "x"}, "1", "", "1"},
        {{"1", "2", "AC"}, "", "", ""},
        {{"1", "+", "x"}, "", "", ""},
        {{"1", "+", "x", "2", "="}, "3", "", "3"},  // "x" kept the operator and operand
        {{"3", "-", "5", "="}, "-2", "", "-2"},
        {{"7", "/", "2", "="}, "3.5", "", "3.5"},
        {{"2", "/", "3", "="}, "0.6666667", "", "0.6666667"},
        {{"2", "X", "3", "+"}, "0", "6 +", "0"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "X", "1", "0", "="},
         "1.234568E+08",
         "",
         "1.234568E+08"},
        {{"1", "/", "0", "0", "="}, "Infinity", "", "Infinity"},  // only "0" is refused
        {{"1", "/", "0", "0", "=", "+", "1", "="}, "Infinity", "", "Infinity"},
        {{"submit", "next", "RGH"}, "", "", ""},
        {{"4", "%"}, "", "", ""},  // an unknown value clears both lines
    };
    for (const KeyCase& c : cases) {
        Open();
        Keys(c.keys);
        std::string keys;
        for (const std::string& k : c.keys) keys += k + " ";
        EXPECT_EQ(Text("_input"), c.input) << keys;
        EXPECT_EQ(Text("_result"), c.result) << keys;
        EXPECT_EQ(quiz().stage().AnswerText(), c.sb) << keys;
    }
}

// A key with nothing to work on changes nothing.
TEST_F(KeypadTest, OperatorsWithoutANumberChangeNothing) {
    const KeyCase cases[] = {
        {{"+"}, "", "", ""},
        {{"="}, "", "", ""},
        {{"8", "/", "0", "=", "5", "="}, "Cannot divide by zero5", "", "Cannot divide by zero5"},
        {{"8", "/", "0", "=", "+"}, "Cannot divide by zero", "", "Cannot divide by zero"},
        {{"3", "+", "="}, "", "3 +", ""},
    };
    for (const KeyCase& c : cases) {
        Open();
        Keys(c.keys);
        EXPECT_EQ(Text("_input"), c.input) << c.keys.size();
        EXPECT_EQ(Text("_result"), c.result) << c.keys.size();
        EXPECT_EQ(quiz().stage().AnswerText(), c.sb) << c.keys.size();
    }
}

TEST_F(KeypadTest, LogKeysOnlyLogTheInputLine) {
    Open();
    Keys({"1", "2", "submit"});
    EXPECT_EQ(LogCount("value is 12"), 1u);
    Keys({"next", "RGH"});
    EXPECT_EQ(LogCount("value is 12"), 3u);
    EXPECT_TRUE(Shown("AnswerPannel"));
    EXPECT_EQ(Text("TrueOrFalse"), "");
}

TEST_F(KeypadTest, CalculatorPanelsStartHiddenAndToggleTogether) {
    Open();
    EXPECT_FALSE(Shown("calculatorPannel"));
    EXPECT_FALSE(Shown("resulttextPannel"));
    Do("CLT");
    EXPECT_TRUE(Shown("calculatorPannel"));
    EXPECT_TRUE(Shown("resulttextPannel"));
    Do("CLT");
    EXPECT_FALSE(Shown("calculatorPannel"));
    EXPECT_FALSE(Shown("resulttextPannel"));
}

// A physical keyboard reaches keys the folded calculator hides: typing an
// operator opens it (and works); digits and an open calculator stay as they are.
TEST_F(KeypadTest, ATypedOperatorOpensTheFoldedCalculator) {
    Open();
    app.app().TypeKey("7");
    EXPECT_FALSE(Shown("calculatorPannel"));
    app.app().TypeKey("+");
    EXPECT_TRUE(Shown("calculatorPannel"));
    EXPECT_TRUE(Shown("resulttextPannel"));
    EXPECT_EQ(Text("_result"), "7 +");
    app.app().TypeKey("X");
    EXPECT_TRUE(Shown("calculatorPannel"));
}

TEST_F(KeypadTest, LinesAreClearedWhenTheKeypadStarts) {
    Open();
    EXPECT_EQ(Text("_input"), "");
    EXPECT_EQ(Text("_result"), "");
    EXPECT_EQ(quiz().stage().AnswerText(), "");  // the answer text is the empty line
}

// A new question empties the keypad: both lines, the pending operation and
// the answer text, so "5 =" then finds no operator and gives 0.
TEST_F(KeypadTest, ANewQuestionStartsOnAnEmptyKeypad) {
    QueueTwoTermQuestion(3, 10);
    QueueTwoTermQuestion(4, 11);
    OpenAndReveal();
    Keys({"8", "/", "2"});
    Do("OnStartPlay");
    EXPECT_EQ(Text("_input"), "");
    EXPECT_EQ(Text("_result"), "");
    EXPECT_EQ(quiz().stage().AnswerText(), "");
    EXPECT_EQ(app.Find<Keypad>()->PendingOperator(), "");
    Keys({"5", "="});
    EXPECT_EQ(Text("_input"), "0");
    EXPECT_EQ(quiz().stage().AnswerText(), "0");
}

// A shown result reads back as the same operand.
TEST(FloatTextTest, ResultsPrintAndParseBack) {
    const struct {
        float value;
        const char* text;
    } rows[] = {
        {15.0f, "15"},
        {2.5f, "2.5"},
        {2.0f / 3.0f, "0.6666667"},
        {-2.0f, "-2"},
        {123456780.0f, "1.234568E+08"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FloatText(row.value), row.text);
        const std::optional<float> parsed = Keypad::ParseOperand(row.text);
        ASSERT_TRUE(parsed.has_value()) << row.text;
        EXPECT_EQ(FloatText(*parsed), row.text);
    }
    EXPECT_FALSE(Keypad::ParseOperand("").has_value());
    EXPECT_FALSE(Keypad::ParseOperand("Cannot divide by zero").has_value());
    EXPECT_EQ(Keypad::Calculate(3, 4, ""), 0.0f);
    EXPECT_EQ(Keypad::Calculate(3, 4, "="), 0.0f);
}

}  // namespace
}  // namespace aptiquiz::quiztest
