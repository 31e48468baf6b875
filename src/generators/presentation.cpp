/*
 * Turns a generated question into the text, answer and time limit to show. The flags in
 * QuestionState select a DisplayMode, then BeginPresentation, one RevealTerm per index below
 * TermsToReveal, and FinishPresentation must run in that order. The mode has to be read once
 * beforehand and passed along, because the first and last steps clear the flags it comes from.
 * Settle runs the whole sequence at once on a copy.
 */
#include "generators/presentation.h"

#include <utility>

#include "platform/number_text.h"

namespace aptiquiz {

// patternABC outranks father_son, and patternABC_value counts only when patternABC is set.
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
    // The first byte carries the length marker and the top bits, and each following byte carries
    // six more bits under 0x80. Code 0x0995 becomes E0 A6 95.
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

// In kLetter mode the first half of the terms are letters, counted over the full list including
// the hidden last term.
std::string TermPiece(DisplayMode mode, const std::vector<int32_t>& terms, size_t i) {
    const int32_t term = terms[i];
    switch (mode) {
        case DisplayMode::kLetter:
            return (i < terms.size() / 2 ? LetterText(term) : IntText(term)) + ",";
        case DisplayMode::kLetterValue: {
            // An even count starts with a letter, an odd count with a number.
            const bool letterFirst = terms.size() % 2 == 0;
            const bool firstOfPair = i % 2 == 0;
            // This pairing makes the hidden last term a number for either parity: 65, 1, 66, 2
            // shows "A=1,B=" and 1, 65, 2, 66, 3 shows "1=A,2=B,".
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

// Gives the answer that FinishPresentation would leave, without building text. Call it while the
// mode flags are still set.
int32_t SettledAnswer(const QuestionState& q) {
    if (DisplayModeOf(q) == DisplayMode::kWord) return q.answer;
    return q.number.empty() ? 0 : q.number.back();
}

void BeginPresentation(QuestionState& q, DisplayMode mode) {
    if (mode == DisplayMode::kWord) {
        q.textThen.clear();
        q.father_son = false;
    } else {
        q.textIf.clear();
    }
}

size_t TermsToReveal(const QuestionState& q, DisplayMode mode) {
    // The empty check also keeps size() - 1 from wrapping round to a huge count.
    if (mode == DisplayMode::kWord || q.number.empty()) return 0;
    return q.number.size() - 1;
}

void RevealTerm(QuestionState& q, DisplayMode mode, size_t i) {
    // Appends only, so indices must come in rising order, each once.
    q.textquestion += TermPiece(mode, q.number, i);
}

void FinishPresentation(QuestionState& q, DisplayMode mode) {
    if (mode != DisplayMode::kWord) {
        if (DropsTrailingSeparator(mode) && !q.textquestion.empty()) q.textquestion.pop_back();
        q.textThen = std::string(ClosingLine(mode));
        // The last term, held back by TermsToReveal, becomes the answer.
        q.answer = q.number.empty() ? 0 : q.number.back();
    }
    q.patternABC = false;
    q.patternABC_value = false;
    q.father_son = false;
}

Presentation Settle(const QuestionState& q) {
    const DisplayMode mode = DisplayModeOf(q);
    QuestionState shown;
    shown.textIf = q.textIf;
    shown.textThen = q.textThen;
    shown.textquestion = q.textquestion;
    shown.answer = q.answer;
    shown.patternABC = q.patternABC;
    shown.patternABC_value = q.patternABC_value;
    shown.father_son = q.father_son;
    // Word problems never read the terms, so the copy is skipped.
    if (mode != DisplayMode::kWord) shown.number = q.number;
    BeginPresentation(shown, mode);
    for (size_t i = 0; i < TermsToReveal(shown, mode); ++i) RevealTerm(shown, mode, i);
    FinishPresentation(shown, mode);
    return {mode,
            std::move(shown.textIf),
            std::move(shown.textquestion),
            std::move(shown.textThen),
            shown.answer,
            TimeLimitFor(mode)};
}

}  // namespace aptiquiz
