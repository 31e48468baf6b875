#pragma once
// The answer keypad of the quiz screen, which is also a four-function
// calculator on 32-bit floats. The session's answer text, which the answer
// check reads, is always what the input line shows: every key that changes
// the line sets it, so the player submits exactly what is on screen. It
// knows nothing of the question; the quiz clears it for each new question.
//
// Key values: "0".."9" type, "+", "-", "X", "/" and "=" calculate, "x"
// removes the last character, "AC" clears both lines, "submit", "next" and
// "RGH" only log; any other value clears both lines. Matching is exact.
// Action: CLT shows or hides the calculator lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen_context.h"

namespace aptiquiz {

class Keypad {
public:
    explicit Keypad(ScreenContext& context);
    // The keypad becomes active: both lines start empty.
    void Start();
    // A new question: both lines, the pending operation and the answer text
    // are cleared, so nothing typed for the last question is checked again.
    void Clear();

    // The entry of every on-screen key.
    void Press(const std::string& value);
    // A key typed on a physical keyboard: an operator typed while the
    // calculator is folded away opens it first, as if its key were visible.
    void Type(const std::string& value);
    // Shows or hides the calculator panels together.
    void ToggleCalculator();

    // The calculator's own arithmetic; an unknown (or no) operator gives 0.
    static float Calculate(float x, float y, std::string_view op);
    // An operand as the input line shows it: a decimal, or the float text of
    // an infinite or undefined result, so a shown result can be used again.
    static std::optional<float> ParseOperand(std::string_view text);

    Label& inputLine;    // the input line
    Label& pendingLine;  // the pending operation: left operand + " " + operator
    Element& calculatorPanel;
    Element& pendingPanel;
    std::string pendingOperator;  // pending operator; empty before the first operator key
    float leftOperand = 0.0f;
    float rightOperand = 0.0f;
    bool calculatorShown = false;

private:
    void TypeDigit(const std::string& value);
    void Operate(const std::string& value);
    void DeleteLast();
    void ClearLines();
    // Every change of the input line goes through here, keeping the answer
    // text equal to it.
    void ShowInput(const std::string& text);
    // "submit", "next" and "RGH": the actions of those controls run
    // beside the key; the keypad only logs its line.
    void LogInput();

    DebugLog& log_;
    std::string& answerText_;
};

}  // namespace aptiquiz
