#include "quiz/intregate.h"

#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace aptiquiz {

std::string Intregate::SB;

namespace {
constexpr std::string_view kDivideByZero = "Cannot divide by zero";

bool IsDigitKey(const std::string& value) {
    return value.size() == 1 && value[0] >= '0' && value[0] <= '9';
}
bool IsCalculationKey(const std::string& value) {
    return value == "+" || value == "-" || value == "X" || value == "/" || value == "=";
}
}  // namespace

Intregate::Intregate(ScreenContext& context)
    : _input(context.layout.label("_input")),
      _result(context.layout.label("_result")),
      calculatorPannel(context.layout.element("calculatorPannel")),
      resulttextPannel(context.layout.element("resulttextPannel")),
      log_(context.services.log) {
    context.actions.SetKeyHandler(
        [this](const std::string& value) { ButtonCall(*this, value).onclick(); });
    context.actions.Add("CLT", [this] { CLT(); });
}

void Intregate::Start() {
    ClearField();
}

void Intregate::SetInputValue(const std::string& value) {
    if (IsDigitKey(value)) {
        Calculate_input(value);
    } else if (IsCalculationKey(value)) {
        Calculation(value);
    } else if (value == "x") {
        ClearLastInput();
    } else if (value == "submit") {
        submit();
    } else if (value == "next") {
        next();
    } else if (value == "RGH") {
        Rough();
    } else {
        ClearField();  // "AC", and any value the keypad does not know
    }
}

void Intregate::CLT() {
    if (t == 1) {
        calculatorPannel.SetActive(false);
        resulttextPannel.SetActive(false);
        t = 0;
    } else if (t == 0) {
        calculatorPannel.SetActive(true);
        resulttextPannel.SetActive(true);
        t = 1;
    }
}

void Intregate::Calculate_input(const std::string& value) {
    _input.SetText(_input.Text() + value);
    SB = _input.Text();
}

void Intregate::Calculation(const std::string& value) {
    if (_result.Text().empty() && value != "=") {
        const std::optional<float> left = ParseOperand(_input.Text());
        if (!left) return;  // nothing to operate on yet
        _x = *left;
        _op = value;
        _result.SetText(_input.Text() + " " + value);
        _input.SetText("");
        return;
    }
    // Only the divisor text "0" is refused; "00" divides and shows Infinity.
    if (_op == "/" && _input.Text() == "0") {
        ClearField();
        _input.SetText(std::string(kDivideByZero));
        return;
    }
    const std::optional<float> right = ParseOperand(_input.Text());
    if (!right) return;
    _y = *right;
    if (value == "=") {
        ClearField();
        _input.SetText(FloatText(CalculatedPair(_x, _y, _op)));
        SB = _input.Text();
        return;
    }
    // Chaining: the running total becomes the left operand.
    _x = CalculatedPair(_x, _y, _op);
    _result.SetText(FloatText(_x) + " " + value);
    _op = value;
    _input.SetText("0");
}

float Intregate::CalculatedPair(float x, float y, std::string_view op) {
    if (op == "+") return x + y;
    if (op == "-") return x - y;
    if (op == "X") return x * y;
    if (op == "/") return x / y;
    return 0.0f;
}

std::optional<float> Intregate::ParseOperand(std::string_view text) {
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    return ParseFloat(text);
}

void Intregate::ClearLastInput() {
    std::string text = _input.Text();
    if (text.empty()) {
        ClearField();
        return;
    }
    text.pop_back();
    _input.SetText(text);
}

void Intregate::ClearField() {
    _input.SetText("");
    _result.SetText("");
}

void Intregate::LogInput() {
    log_.Write("value is " + _input.Text());
}
void Intregate::submit() {
    LogInput();
}
void Intregate::next() {
    LogInput();
}
void Intregate::Rough() {
    LogInput();
}

}  // namespace aptiquiz
