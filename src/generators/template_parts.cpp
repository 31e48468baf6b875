#include "generators/template_parts.h"

#include <vector>

#include "generators/text_pieces.h"
#include "generators/text_template.h"

namespace aptiquiz {

StatedFigure Whole(std::string_view name, int32_t value) {
    return {std::string(name), value, FigureKind::kInteger, 0};
}

StatedFigure Money(std::string_view name, int32_t value) {
    return {std::string(name), value, FigureKind::kMoney, 0};
}

StatedFigure Percent(std::string_view name, int32_t value) {
    return {std::string(name), value, FigureKind::kPercent, 0};
}

StatedFigure Decimal(std::string_view name, int32_t value, int32_t places, FigureKind kind) {
    while (places > 0 && value % 10 == 0) {
        value /= 10;
        --places;
    }
    return {std::string(name), value, kind, places};
}

std::string ListPlaceholders(std::string_view stem, int32_t count, std::string_view separator,
                             std::string_view lastSeparator) {
    std::string out;
    for (int32_t i = 1; i <= count; ++i) {
        if (i > 1) out += i == count ? lastSeparator : separator;
        Append(out, "{", stem, i, "}");
    }
    return out;
}

std::string WithPart(std::string_view text, std::string_view name, std::string_view part) {
    std::string placeholder;
    Append(placeholder, "{", name, "}");
    std::string out;
    size_t at = 0;
    for (size_t found = text.find(placeholder); found != std::string_view::npos;
         found = text.find(placeholder, at)) {
        out.append(text.substr(at, found - at));
        out.append(part);
        at = found + placeholder.size();
    }
    out.append(text.substr(at));
    return out;
}

void WordQuestion(QuestionState& q, const QuestionTemplates& texts,
                  std::span<const StatedFigure> stated, std::span<const StatedFigure> working,
                  int32_t answer) {
    std::vector<StatedFigure> all(stated.begin(), stated.end());
    all.insert(all.end(), working.begin(), working.end());
    // After the others, so a working figure named "answer" (money, say) wins.
    all.push_back({"answer", answer, FigureKind::kInteger, 0});
    q.answer = answer;
    q.textquestion = FillTemplate(texts.question, stated);
    q.solveText = FillTemplate(texts.working, all);
    q.solveText1 = FillTemplate(texts.conclusion, all);
    StateFigures(q, stated);
}

}  // namespace aptiquiz
