#include "generators/presentation.h"

#include "platform/number_text.h"

namespace aptiquiz {

DisplayMode DisplayModeOf(const QuestionState& q) {
    if (q.patternABC) return q.patternABC_value ? DisplayMode::kLetterValue : DisplayMode::kLetter;
    return q.father_son ? DisplayMode::kWord : DisplayMode::kSequence;
}

std::string_view DisplayModeName(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::kSequence:
            return "sequence";
        case DisplayMode::kLetter:
            return "letter";
        case DisplayMode::kLetterValue:
            return "letter-value";
        case DisplayMode::kWord:
            return "word";
    }
    return "sequence";
}

int32_t TimeLimitFor(DisplayMode mode) {
    return mode == DisplayMode::kWord ? 120 : 60;
}

std::string_view ClosingLine(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::kSequence:
        case DisplayMode::kLetter:
            return "Whats the next?";
        case DisplayMode::kLetterValue:
            return "Whats the next Value ?";
        case DisplayMode::kWord:
            return "";
    }
    return "";
}

std::string LetterText(int32_t code) {
    // UTF-8 of the code point; codes that name no character show as U+FFFD.
    uint32_t cp = code > 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)
                      ? static_cast<uint32_t>(code)
                      : 0xFFFD;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string TermPiece(DisplayMode mode, const std::vector<int32_t>& terms, size_t i) {
    const int32_t term = terms[i];
    switch (mode) {
        case DisplayMode::kLetter:
            return (i < terms.size() / 2 ? LetterText(term) : IntText(term)) + ",";
        case DisplayMode::kLetterValue: {
            // An even count starts with a letter, an odd count with a number.
            const bool letterFirst = terms.size() % 2 == 0;
            const bool firstOfPair = i % 2 == 0;
            const bool asLetter = letterFirst == firstOfPair;
            return (asLetter ? LetterText(term) : IntText(term)) + (firstOfPair ? "=" : ",");
        }
        case DisplayMode::kSequence:
        case DisplayMode::kWord:
            return IntText(term) + ",";
    }
    return "";
}

bool DropsTrailingSeparator(DisplayMode mode) {
    return mode == DisplayMode::kSequence || mode == DisplayMode::kLetter;
}

Presentation Settle(const QuestionState& q) {
    const DisplayMode mode = DisplayModeOf(q);
    Presentation shown{mode, "", "", std::string(ClosingLine(mode)), 0, TimeLimitFor(mode)};
    if (mode == DisplayMode::kWord) {
        shown.textIf = q.textIf;
        shown.body = q.textquestion;
        shown.answer = q.answer;
        return shown;
    }
    for (size_t i = 0; i + 1 < q.number.size(); ++i) shown.body += TermPiece(mode, q.number, i);
    if (DropsTrailingSeparator(mode) && !shown.body.empty()) shown.body.pop_back();
    shown.answer = q.number.empty() ? 0 : q.number.back();
    return shown;
}

void ApplyPresentation(QuestionState& q, const Presentation& shown) {
    q.textIf = shown.textIf;
    q.textquestion = shown.body;
    q.textThen = shown.textThen;
    q.answer = shown.answer;
    q.patternABC = false;
    q.patternABC_value = false;
    q.father_son = false;
}

}  // namespace aptiquiz
