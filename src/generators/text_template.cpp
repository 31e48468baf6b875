#include "generators/text_template.h"

#include <charconv>

namespace aptiquiz {

namespace {

const StatedFigure* FindFigure(std::span<const StatedFigure> figures, std::string_view name) {
    for (const StatedFigure& figure : figures) {
        if (figure.name == name) return &figure;
    }
    return nullptr;
}

void AppendScaled(std::string& out, int64_t value, int32_t places) {
    char digits[24];
    // The magnitude as unsigned: negating the most negative value would overflow.
    const uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string whole(digits, std::to_chars(digits, digits + sizeof digits, magnitude).ptr);
    if (places > 0) {
        const auto width = static_cast<size_t>(places);
        if (whole.size() <= width) whole.insert(0, width + 1 - whole.size(), '0');
        whole.insert(whole.size() - width, 1, '.');
    }
    if (value < 0) out.push_back('-');
    out += whole;
}

}  // namespace

std::string FigureText(const StatedFigure& figure) {
    std::string out;
    if (figure.kind == FigureKind::kMoney) out += "\u20b9";
    AppendScaled(out, figure.value, figure.places);
    if (figure.kind == FigureKind::kPercent) out.push_back('%');
    return out;
}

void AppendTemplate(std::string& out, std::string_view text,
                    std::span<const StatedFigure> figures) {
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            out.push_back(c);
            at += 2;
            continue;
        }
        const size_t close = c == '{' ? text.find('}', at + 1) : std::string_view::npos;
        const StatedFigure* figure = close == std::string_view::npos
                                         ? nullptr
                                         : FindFigure(figures, text.substr(at + 1, close - at - 1));
        if (figure == nullptr) {
            out.push_back(c);
            ++at;
            continue;
        }
        out += FigureText(*figure);
        at = close + 1;
    }
}

std::string FillTemplate(std::string_view text, std::span<const StatedFigure> figures) {
    std::string out;
    AppendTemplate(out, text, figures);
    return out;
}

void StateFigures(QuestionState& q, std::span<const StatedFigure> figures) {
    q.facts.assign(figures.begin(), figures.end());
}

}  // namespace aptiquiz
