#include "scenario.h"

#include <map>
#include <sstream>

#include "command_error.h"
#include "platform/number_text.h"

namespace aptiquiz::cli {

namespace {

// How many words a command takes after its verb; -1 = at least `min`, any more.
struct Arity {
    int min;
    int max;  // -1: the rest of the line
};

const std::map<std::string, Arity, std::less<>>& CommandArity() {
    static const std::map<std::string, Arity, std::less<>> arity{
        {"seed", {1, 1}},   {"draws", {1, -1}}, {"store", {2, 2}},     {"store-text", {1, -1}},
        {"clock", {1, 1}},  {"ads", {2, 2}},    {"open", {1, 1}},      {"key", {1, 1}},
        {"do", {1, -1}},    {"choose", {1, 1}}, {"ad-finish", {1, 1}}, {"back", {0, 0}},
        {"touch", {3, 3}},  {"wait", {1, 1}},   {"expect", {1, -1}},   {"dump", {0, 0}},
        {"toggle", {2, 2}},
    };
    return arity;
}

// What each expectation needs after its name: 0 none, 1 one word, 2 a word
// then an optional rest (`text NAME ...`), 3 the rest of the line.
const std::map<std::string, int, std::less<>>& ExpectShapes() {
    static const std::map<std::string, int, std::less<>> shapes{
        {"text", 2},   {"shown", 1}, {"hidden", 1},  {"stored", 2}, {"screen", 1},
        {"quit", 0},   {"log", 3},   {"toast", 3},   {"color", 2},  {"strokes", 1},
        {"played", 1}, {"ad", 1},    {"running", 0},
    };
    return shapes;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The text after the first `skip` words of `line`, with its own spacing.
std::string RestAfterWords(const std::string& line, size_t skip) {
    size_t at = 0;
    for (size_t i = 0; i < skip; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos) return "";
    }
    if (at < line.size()) ++at;  // the one separator after the last word
    return line.substr(at);
}

std::string StripComment(const std::string& line) {
    // A comment starts with # at the start of a line or after a space; a #
    // inside a text (`expect text X #1`) is left alone unless spaced.
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '#') return "";
    std::string out = line;
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return out;
}

void Fail(const std::string& file, int line, const std::string& what) {
    throw CommandError(file + ":" + std::to_string(line) + ": " + what);
}

void CheckExpect(const std::string& file, ScenarioStep& step) {
    const auto shape = ExpectShapes().find(step.args[0]);
    if (shape == ExpectShapes().end())
        Fail(file, step.line, "unknown expectation \"" + step.args[0] + "\"");
    const size_t words = step.args.size() - 1;
    switch (shape->second) {
        case 0:
            if (words != 0) Fail(file, step.line, "expect " + step.args[0] + " takes nothing more");
            break;
        case 1:
            if (words != 1) Fail(file, step.line, "expect " + step.args[0] + " takes one word");
            break;
        case 2:
            if (words < 1) Fail(file, step.line, "expect " + step.args[0] + " needs a name");
            break;
        default:
            break;
    }
}

void CheckNumbers(const std::string& file, const ScenarioStep& step) {
    const auto number = [&](const std::string& text) {
        if (!ParseFloat(text)) Fail(file, step.line, "\"" + text + "\" is not a number");
    };
    if (step.verb == "wait") number(step.args[0]);
    if (step.verb == "touch") {
        const std::string& phase = step.args[0];
        if (phase != "down" && phase != "move" && phase != "up") {
            Fail(file, step.line, "touch phase must be down, move or up");
        }
        number(step.args[1]);
        number(step.args[2]);
    }
    if (step.verb == "seed" && !ParseInt64(step.args[0]))
        Fail(file, step.line, "seed must be an integer");
    if (step.verb == "store" && !ParseInt(step.args[1]))
        Fail(file, step.line, "store takes an integer (store-text for text)");
    if (step.verb == "toggle" && step.args[1] != "on" && step.args[1] != "off") {
        Fail(file, step.line, "a switch is turned on or off");
    }
    if (step.verb == "ads" && step.args[1] != "ready" && step.args[1] != "notready") {
        Fail(file, step.line, "ads readiness must be ready or notready");
    }
    if (step.verb == "ad-finish" && step.args[0] != "finished" && step.args[0] != "skipped" &&
        step.args[0] != "failed") {
        Fail(file, step.line, "ad-finish takes finished, skipped or failed");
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

Scenario ParseScenario(const std::string& file, const std::string& text) {
    Scenario scenario{file, {}};
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNumber;
        const std::string line = StripComment(raw);
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ScenarioStep step{
            lineNumber, words[0], {words.begin() + 1, words.end()}, RestAfterWords(line, 1)};
        const auto arity = CommandArity().find(step.verb);
        if (arity == CommandArity().end())
            Fail(file, lineNumber, "unknown command \"" + step.verb + "\"");
        const int count = static_cast<int>(step.args.size());
        if (count < arity->second.min || (arity->second.max >= 0 && count > arity->second.max)) {
            Fail(file, lineNumber, "wrong number of words for \"" + step.verb + "\"");
        }
        if (step.verb == "expect") {
            CheckExpect(file, step);
            // `expect text NAME rest`: keep the rest after the name; `expect log rest`.
            const size_t skip = ExpectShapes().at(step.args[0]) == 3 ? 2 : 3;
            step.rest = RestAfterWords(line, skip);
        }
        if (step.verb == "do" || step.verb == "store-text") step.rest = RestAfterWords(line, 2);
        CheckNumbers(file, step);
        scenario.steps.push_back(std::move(step));
    }
    return scenario;
}

}  // namespace aptiquiz::cli
