#include "quiz/keypad.h"

#include <cmath>
#include <limits>

#include "platform/number_text.h"
#include "quiz/quiz_fields.h"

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
    : inputLine_(context.layout.label(quiz_fields::kInputLine.name)),
      pendingLine_(context.layout.label(quiz_fields::kPendingLine.name)),
      calculatorPanel_(context.layout.element(quiz_fields::kCalculatorPanel.name)),
      pendingPanel_(context.layout.element(quiz_fields::kPendingPanel.name)),
      log_(context.services.log) {
    context.actions.SetKeyHandler([this](const std::string& value) { Press(value); });
    context.actions.SetTypedKeyHandler([this](const std::string& value) { Type(value); });
    context.actions.Add("CLT", [this] { ToggleCalculator(); });
}

void Keypad::Start() {
    ClearLines();
}

void Keypad::Clear() {
    ClearLines();
    pendingOperator_.clear();
    leftOperand_ = 0.0f;
    rightOperand_ = 0.0f;
}

void Keypad::Enter(const std::string& text) {
    Clear();
    ShowInput(text);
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
    if (operatorKey && !calculatorShown_) ToggleCalculator();
    Press(value);
}

void Keypad::FinishPendingSum() {
    if (!pending_.empty()) Operate("=");
}

void Keypad::ToggleCalculator() {
    calculatorShown_ = !calculatorShown_;
    calculatorPanel_.SetActive(calculatorShown_);
    pendingPanel_.SetActive(calculatorShown_);
}

void Keypad::TypeDigit(const std::string& value) {
    ShowInput(input_ + value);
}

void Keypad::Operate(const std::string& value) {
    if (pending_.empty() && value != "=") {
        const std::optional<float> left = ParseOperand(input_);
        if (!left) return;  // nothing to operate on yet
        leftOperand_ = *left;
        pendingOperator_ = value;
        ShowPending(input_ + " " + value);
        ShowInput("");
        return;
    }
    // Only the divisor text "0" is refused; "00" divides and shows Infinity.
    if (pendingOperator_ == "/" && input_ == "0") {
        ClearLines();
        ShowInput(std::string(kDivideByZero));
        return;
    }
    const std::optional<float> right = ParseOperand(input_);
    if (!right) return;
    rightOperand_ = *right;
    if (value == "=") {
        ClearLines();
        ShowInput(FloatText(Calculate(leftOperand_, rightOperand_, pendingOperator_)));
        return;
    }
    // Chaining: the running total becomes the left operand.
    leftOperand_ = Calculate(leftOperand_, rightOperand_, pendingOperator_);
    ShowPending(FloatText(leftOperand_) + " " + value);
    pendingOperator_ = value;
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
    std::string text = input_;
    if (text.empty()) {
        ClearLines();
        return;
    }
    text.pop_back();
    ShowInput(text);
}

void Keypad::ClearLines() {
    ShowInput("");
    ShowPending("");
}

void Keypad::ShowInput(const std::string& text) {
    input_ = text;
    inputLine_.SetText(input_);
    if (inputListener_) inputListener_(input_);
}

void Keypad::ShowPending(const std::string& text) {
    pending_ = text;
    pendingLine_.SetText(pending_);
}

void Keypad::LogInput() {
    if (log_.Listening()) log_.Write("value is " + input_);
}

}  // namespace aptiquiz
