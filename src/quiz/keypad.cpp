#include "quiz/keypad.h"

#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace aptiquiz {

namespace {
constexpr std::string_view kDivideByZero = "Cannot divide by zero";

bool IsDigitKey(const std::string& value) {
    return value.size() == 1 && value[0] >= '0' && value[0] <= '9';
}
bool IsCalculationKey(const std::string& value) {
    return value == "+" || value == "-" || value == "X" || value == "/" || value == "=";
}
}  // namespace

Keypad::Keypad(ScreenContext& context)
    : inputLine(context.layout.label("_input")),
      pendingLine(context.layout.label("_result")),
      calculatorPanel(context.layout.element("calculatorPannel")),
      pendingPanel(context.layout.element("resulttextPannel")),
      log_(context.services.log),
      answerText_(context.session.answerText) {
    context.actions.SetKeyHandler([this](const std::string& value) { Press(value); });
    context.actions.SetTypedKeyHandler([this](const std::string& value) { Type(value); });
    context.actions.Add("CLT", [this] { ToggleCalculator(); });
}

void Keypad::Start() {
    ClearLines();
}

void Keypad::Clear() {
    ClearLines();
    pendingOperator.clear();
    leftOperand = 0.0f;
    rightOperand = 0.0f;
}

void Keypad::Press(const std::string& value) {
    if (IsDigitKey(value)) {
        TypeDigit(value);
    } else if (IsCalculationKey(value)) {
        Operate(value);
    } else if (value == "x") {
        DeleteLast();
    } else if (value == "submit" || value == "next" || value == "RGH") {
        LogInput();
    } else {
        ClearLines();  // "AC", and any value the keypad does not know
    }
}

void Keypad::Type(const std::string& value) {
    const bool operatorKey = IsCalculationKey(value);
    if (operatorKey && !calculatorShown) ToggleCalculator();
    Press(value);
}

void Keypad::ToggleCalculator() {
    calculatorShown = !calculatorShown;
    calculatorPanel.SetActive(calculatorShown);
    pendingPanel.SetActive(calculatorShown);
}

void Keypad::TypeDigit(const std::string& value) {
    ShowInput(inputLine.Text() + value);
}

void Keypad::Operate(const std::string& value) {
    if (pendingLine.Text().empty() && value != "=") {
        const std::optional<float> left = ParseOperand(inputLine.Text());
        if (!left) return;  // nothing to operate on yet
        leftOperand = *left;
        pendingOperator = value;
        pendingLine.SetText(inputLine.Text() + " " + value);
        ShowInput("");
        return;
    }
    // Only the divisor text "0" is refused; "00" divides and shows Infinity.
    if (pendingOperator == "/" && inputLine.Text() == "0") {
        ClearLines();
        ShowInput(std::string(kDivideByZero));
        return;
    }
    const std::optional<float> right = ParseOperand(inputLine.Text());
    if (!right) return;
    rightOperand = *right;
    if (value == "=") {
        ClearLines();
        ShowInput(FloatText(Calculate(leftOperand, rightOperand, pendingOperator)));
        return;
    }
    // Chaining: the running total becomes the left operand.
    leftOperand = Calculate(leftOperand, rightOperand, pendingOperator);
    pendingLine.SetText(FloatText(leftOperand) + " " + value);
    pendingOperator = value;
    ShowInput("0");
}

float Keypad::Calculate(float x, float y, std::string_view op) {
    if (op == "+") return x + y;
    if (op == "-") return x - y;
    if (op == "X") return x * y;
    if (op == "/") return x / y;
    return 0.0f;
}

std::optional<float> Keypad::ParseOperand(std::string_view text) {
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    return ParseFloat(text);
}

void Keypad::DeleteLast() {
    std::string text = inputLine.Text();
    if (text.empty()) {
        ClearLines();
        return;
    }
    text.pop_back();
    ShowInput(text);
}

void Keypad::ClearLines() {
    ShowInput("");
    pendingLine.SetText("");
}

void Keypad::ShowInput(const std::string& text) {
    inputLine.SetText(text);
    answerText_ = text;
}

void Keypad::LogInput() {
    if (log_.Listening()) log_.Write("value is " + inputLine.Text());
}

}  // namespace aptiquiz
