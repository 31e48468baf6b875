#include "generators/template_parts.h"

#include <utility>

#include "generators/text_pieces.h"

namespace aptiquiz {

StatedFigure Decimal(std::string name, int64_t value, int32_t places, FigureKind kind) {
    while (places > 0 && value % 10 == 0) {
        value /= 10;
        --places;
    }
    return {std::move(name), value, kind, places};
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

void AskWithAnswer(QuestionState& q, const Wording& wording, std::vector<StatedFigure> stated,
                   std::vector<StatedFigure> working, int32_t answer) {
    // After the others: the writer takes the first figure of a name.
    working.push_back(Whole("answer", answer));
    AskWorded(q, wording, WordedProblem{answer, std::move(stated), std::move(working)});
}

}  // namespace aptiquiz
