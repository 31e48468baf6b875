#include "quiz/share_card.h"

#include <vector>

namespace aptiquiz {

namespace {
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

const char* Mark(Verdict verdict) {
    switch (verdict) {
        case Verdict::kRight:
            return "\u2713";
        case Verdict::kWrong:
            return "\u2717";
        case Verdict::kNone:
            break;
    }
    return "\u25CB";
}
}  // namespace

std::string ShareCardText(const std::array<std::string, 3>& questionLines,
                          const std::string& answer, const std::string& verdict,
                          const StageMarks& marks, const std::string& score,
                          const std::string& coins) {
    const std::string question =
        Joined({questionLines[0], questionLines[1], questionLines[2]}, "\n");
    const std::string answerLine =
        Joined({answer.empty() ? "" : "Answer " + answer, verdict}, " \u00B7 ");
    std::vector<std::string> markTexts;
    for (Verdict mark : marks) markTexts.emplace_back(Mark(mark));
    const std::string stage = Joined(markTexts, " ");
    const std::string totals = "Score " + (score.empty() ? std::string("0") : score) +
                               " \u00B7 \u2605 " + (coins.empty() ? std::string("0") : coins);
    return Joined({"aptiquiz", question, answerLine, stage, totals}, "\n\n");
}

}  // namespace aptiquiz
