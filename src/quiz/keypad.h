#pragma once
// The answer keypad of the quiz screen, which is also a four-function
// calculator on 32-bit floats. It keeps its lines in a model of its own and
// draws them; whoever listens (OnInput) hears every change of the input
// line, so the answer checked is exactly what is on screen. It knows nothing
// of the question; the quiz clears it for each new question.
//
// Key values: "0".."9" type, "+", "-", "X", "/" and "=" calculate, "x"
// removes the last character, "AC" clears both lines, "submit", "next" and
// "RGH" only log; any other value clears both lines. Matching is exact.
// Action: CLT shows or hides the calculator lines.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
    // Clears as for a new question, then shows `text` on the input line (a
    // paper's saved answer when its question is opened again).
    void Enter(const std::string& text);

    // The entry of every on-screen key.
    void Press(const std::string& value);
    // A key typed on a physical keyboard: an operator typed while the
    // calculator is folded away opens it first, as if its key were visible.
    void Type(const std::string& value);
    // A pending operation ("80 +" with 1 typed) is completed exactly as "="
    // would; nothing happens without one.
    void FinishPendingSum();
    // Shows or hides the calculator panels together.
    void ToggleCalculator();
    // `listener` hears the input line's text at every change.
    void OnInput(std::function<void(const std::string&)> listener) {
        inputListener_ = std::move(listener);
    }

    // What the lines show.
    const std::string& Input() const { return input_; }
    const std::string& Pending() const { return pending_; }
    const std::string& PendingOperator() const { return pendingOperator_; }
    bool CalculatorShown() const { return calculatorShown_; }

    // The calculator's own arithmetic; an unknown (or no) operator gives 0.
    static float Calculate(float x, float y, std::string_view op);
    // An operand as the input line shows it: a decimal, or the float text of
    // an infinite or undefined result, so a shown result can be used again.
    static std::optional<float> ParseOperand(std::string_view text);

private:
    void TypeDigit(const std::string& value);
    void Operate(const std::string& value);
    void DeleteLast();
    void ClearLines();
    // Every change of the input line goes through here, keeping the answer
    // text equal to it.
    void ShowInput(const std::string& text);
    void ShowPending(const std::string& text);
    // "submit", "next" and "RGH": the actions of those controls run
    // beside the key; the keypad only logs its line.
    void LogInput();

    Label& inputLine_;    // the input line
    Label& pendingLine_;  // the pending operation: left operand + " " + operator
    Element& calculatorPanel_;
    Element& pendingPanel_;
    DebugLog& log_;
    std::function<void(const std::string&)> inputListener_;

    std::string input_;
    std::string pending_;
    std::string pendingOperator_;  // empty before the first operator key
    float leftOperand_ = 0.0f;
    float rightOperand_ = 0.0f;
    bool calculatorShown_ = false;
};

}  // namespace aptiquiz
