#pragma once
// The answer keypad of the quiz screen, which is also a four-function
// calculator on 32-bit floats. It keeps the text it last produced (a typed
// digit or a result) in the static SB, which the answer check reads; it
// knows nothing of the question.
//
// Key values: "0".."9" type, "+", "-", "X", "/" and "=" calculate, "x"
// removes the last character, "AC" clears both lines, "submit", "next" and
// "RGH" only log; any other value clears both lines. Matching is exact.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen_context.h"

namespace aptiquiz {

class Intregate {
public:
    // The answer text, one for the whole app. Written only when a digit is
    // typed and when "=" shows a result; never reset between questions.
    static std::string SB;

    explicit Intregate(ScreenContext& context);
    // The keypad becomes active: both lines start empty.
    void Start();

    // The entry of every key.
    void SetInputValue(const std::string& value);
    // Shows or hides the calculator panels together.
    void CLT();

    // The calculator's own arithmetic; an unknown (or no) operator gives 0.
    static float CalculatedPair(float x, float y, std::string_view op);
    // An operand as the input line shows it: a decimal, or the float text of
    // an infinite or undefined result, so a shown result can be used again.
    static std::optional<float> ParseOperand(std::string_view text);

    Label& _input;   // the input line
    Label& _result;  // the pending operation: left operand + " " + operator
    Element& calculatorPannel;
    Element& resulttextPannel;
    std::string _op;  // pending operator; empty before the first operator key
    float _x = 0.0f;
    float _y = 0.0f;
    int32_t t = 0;  // calculator panels: 0 hidden, 1 shown

private:
    void Calculate_input(const std::string& value);
    void Calculation(const std::string& value);
    void ClearLastInput();
    void ClearField();
    void submit();
    void next();
    void Rough();
    void LogInput();

    DebugLog& log_;
};

// One key of the keypad: hands its value to the keypad when pressed.
class ButtonCall {
public:
    ButtonCall(Intregate& calculator, std::string value)
        : _calculator(calculator), _value(std::move(value)) {}
    void onclick() { _calculator.SetInputValue(_value); }

    Intregate& _calculator;
    std::string _value;
};

}  // namespace aptiquiz
