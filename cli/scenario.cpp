#include "scenario.h"

#include "command_error.h"
#include "scenario_verbs.h"
#include "terminal_text.h"

namespace aptiquiz::cli {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        const size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) ++at;
        if (at > start) words.emplace_back(text.substr(start, at - start));
    }
    return words;
}

// The text after the first `skip` words of `line`, with its own spacing.
std::string RestAfterWords(std::string_view line, size_t skip) {
    size_t at = 0;
    for (size_t i = 0; i < skip; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return "";
    }
    if (at < line.size()) ++at;  // the one separator after the last word
    return std::string(line.substr(at));
}

// A comment starts with # at the start of a line, or with a # that stands
// alone as a word (`expect screen Main # why`); a # that starts or is inside
// a word (`expect text X #1`) is text. The blanks before a trailing comment
// go with it.
std::string_view StripComment(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return {};
    for (size_t at = first + 1; at < line.size(); ++at) {
        const bool alone = at + 1 == line.size() || IsBlank(line[at + 1]);
        if (line[at] == '#' && IsBlank(line[at - 1]) && alone) {
            line = line.substr(0, at);
            while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
            break;
        }
    }
    return line;
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw CommandError(file + ":" + std::to_string(line) + ": " + what);
}

bool FitsArity(const ScenarioVerb& verb, size_t words) {
    const auto count = static_cast<int>(words);
    return count >= verb.minWords && (verb.maxWords == kRestOfLine || count <= verb.maxWords);
}

// Where a line's free text starts: after the verb and its first word for
// `do` and `store-text`, after WHAT (and NAME) for `expect`.
size_t WordsBeforeText(const ScenarioVerb& verb, const ScenarioStep& step) {
    if (step.verb != "expect") return static_cast<size_t>(verb.wordsBeforeText);
    switch (FindExpectation(step.args[0])->shape) {
        case ExpectShape::kText:
            return 2;
        case ExpectShape::kCell:
            return 5;
        default:
            return 3;
    }
}

}  // namespace

std::string UnescapeText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<ScenarioStep> ParseScenarioLine(const std::string& file, int lineNumber,
                                              std::string_view raw) {
    // Lines are echoed in messages and dumps: they must be text.
    if (!IsValidUtf8(raw)) Fail(file, lineNumber, "the line is not valid UTF-8");
    const std::string_view line = StripComment(raw);
    std::vector<std::string> words = Words(line);
    if (words.empty()) return std::nullopt;
    ScenarioStep step{lineNumber, words[0], {words.begin() + 1, words.end()}, ""};
    const ScenarioVerb* verb = FindVerb(step.verb);
    if (verb == nullptr) Fail(file, lineNumber, "unknown command " + Quoted(step.verb));
    if (!FitsArity(*verb, step.args.size())) {
        Fail(file, lineNumber, "wrong number of words for " + Quoted(step.verb));
    }
    if (verb->check != nullptr) {
        if (const std::optional<std::string> failure = verb->check(step)) {
            Fail(file, lineNumber, *failure);
        }
    }
    step.rest = RestAfterWords(line, WordsBeforeText(*verb, step));
    return step;
}

void ForEachScenarioStep(const std::string& file, std::string_view text,
                         const std::function<bool(ScenarioStep&&)>& each) {
    int lineNumber = 0;
    size_t at = 0;
    double virtualSeconds = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::optional<ScenarioStep> step =
            ParseScenarioLine(file, ++lineNumber, text.substr(at, end - at));
        if (step) {
            virtualSeconds += VirtualSeconds(*step);
            if (virtualSeconds > kLongestScenarioTime) {
                Fail(file, lineNumber,
                     "the waits come to more than 30 days (" +
                         std::to_string(static_cast<int>(kLongestScenarioTime)) +
                         " seconds) of virtual time");
            }
            if (!each(std::move(*step))) return;
        }
        at = end + 1;
    }
}

Scenario ParseScenario(const std::string& file, std::string_view text) {
    Scenario scenario{file, {}};
    ForEachScenarioStep(file, text, [&](ScenarioStep&& step) {
        scenario.steps.push_back(std::move(step));
        return true;
    });
    return scenario;
}

void CheckScenario(const std::string& file, std::string_view text) {
    ForEachScenarioStep(file, text, [](ScenarioStep&&) { return true; });
}

}  // namespace aptiquiz::cli
