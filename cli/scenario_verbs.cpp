#include "scenario_verbs.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "app/screen_builders.h"
#include "civil_time.h"
#include "platform/number_text.h"
#include "scenario_runner.h"
#include "terminal_text.h"

namespace aptiquiz::cli {

namespace {

using Check = std::optional<std::string> (*)(const ScenarioStep&);

std::optional<std::string> NotANumber(const std::string& text) {
    if (ParseFloat(text)) return std::nullopt;
    return Quoted(text) + " is not a number";
}

std::optional<std::string> CheckSeed(const ScenarioStep& step) {
    const std::optional<int64_t> seed = ParseInt64(step.args[0]);
    if (seed && *seed >= 0 && *seed <= UINT32_MAX) return std::nullopt;
    return "a seed is an integer from 0 to 4294967295, not " + Quoted(step.args[0]);
}

// Draws are 32-bit integers, in words of comma-separated values.
std::optional<std::string> CheckDraws(const ScenarioStep& step) {
    for (const std::string& word : step.args) {
        size_t start = 0;
        while (start < word.size()) {
            const size_t comma = std::min(word.find(',', start), word.size());
            const std::string value = word.substr(start, comma - start);
            if (!value.empty() && !ParseInt(value)) {
                return "a draw is a 32-bit integer, not " + Quoted(value);
            }
            start = comma + 1;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckClock(const ScenarioStep& step) {
    if (ParseCivilTime(step.args[0])) return std::nullopt;
    return "expected a time like 2026-12-23T10:00:00, got " + Quoted(step.args[0]);
}

std::optional<std::string> NoScreen(const std::string& name) {
    if (FindScreenBuilder(name) != nullptr) return std::nullopt;
    return "no screen " + Quoted(name);
}

std::optional<std::string> CheckOpen(const ScenarioStep& step) {
    return NoScreen(step.args[0]);
}

std::optional<std::string> NotACount(const std::string& what, const std::string& text) {
    const std::optional<int64_t> count = ParseInt64(text);
    if (count && *count >= 0 && *count <= INT32_MAX) return std::nullopt;
    return what + ": " + Quoted(text) + " is no count";
}

std::optional<std::string> CheckScreenName(const ScenarioStep& step) {
    return NoScreen(step.args[1]);
}

std::optional<std::string> CheckStrokeCount(const ScenarioStep& step) {
    return NotACount("expect strokes", step.args[1]);
}

// A record count is read as 64-bit, as the runner compares it.
std::optional<std::string> CheckRecordCount(const ScenarioStep& step) {
    const std::optional<int64_t> count = ParseInt64(step.args[1]);
    if (count && *count >= 0) return std::nullopt;
    return "expect history: " + Quoted(step.args[1]) + " is no count";
}

std::optional<std::string> CheckRowCount(const ScenarioStep& step) {
    if (step.args.size() != 3) return std::string("expect rows takes a name and a count");
    return NotACount("expect rows", step.args[2]);
}

std::optional<std::string> CheckColorName(const ScenarioStep& step) {
    std::string wanted;
    for (size_t i = 2; i < step.args.size(); ++i) wanted += (i > 2 ? " " : "") + step.args[i];
    for (const char* known : {"red", "green", "unchanged", "another colour"}) {
        if (wanted == known) return std::nullopt;
    }
    return "expect color takes red, green, unchanged or another colour, not " + Quoted(wanted);
}

std::optional<std::string> CheckStore(const ScenarioStep& step) {
    if (ParseInt(step.args[1])) return std::nullopt;
    return "store takes an integer (store-text for text)";
}

std::optional<std::string> CheckAds(const ScenarioStep& step) {
    if (step.args[1] == "ready" || step.args[1] == "notready") return std::nullopt;
    return "ads readiness must be ready or notready";
}

std::optional<std::string> CheckToggle(const ScenarioStep& step) {
    if (step.args[1] == "on" || step.args[1] == "off") return std::nullopt;
    return "a switch is turned on or off";
}

std::optional<std::string> CheckAdFinish(const ScenarioStep& step) {
    const std::string& outcome = step.args[0];
    if (outcome == "finished" || outcome == "skipped" || outcome == "failed") return std::nullopt;
    return "ad-finish takes finished, skipped or failed";
}

std::optional<std::string> CheckTouch(const ScenarioStep& step) {
    const std::string& phase = step.args[0];
    if (phase != "down" && phase != "move" && phase != "up") {
        return "touch phase must be down, move or up";
    }
    for (const std::string& coordinate : {step.args[1], step.args[2]}) {
        if (auto failure = NotANumber(coordinate)) return failure;
        if (!std::isfinite(*ParseFloat(coordinate))) return Quoted(coordinate) + " is too large";
    }
    return std::nullopt;
}

std::optional<std::string> CheckWait(const ScenarioStep& step) {
    if (auto failure = NotANumber(step.args[0])) return failure;
    if (!ScenarioRunner::WaitSeconds(step.args[0])) {
        return "a wait is 0 to " + IntText(static_cast<int32_t>(ScenarioRunner::kLongestWait)) +
               " seconds (10 days), not " + Quoted(step.args[0]);
    }
    return std::nullopt;
}

std::optional<std::string> CheckExpect(const ScenarioStep& step) {
    const ExpectVerb* expectation = FindExpectation(step.args[0]);
    if (expectation == nullptr) return "unknown expectation " + Quoted(step.args[0]);
    const size_t words = step.args.size() - 1;
    const std::string what = "expect " + step.args[0];
    switch (expectation->shape) {
        case ExpectShape::kNothing:
            if (words != 0) return what + " takes nothing more";
            break;
        case ExpectShape::kWord:
            if (words != 1) return what + " takes one word";
            break;
        case ExpectShape::kNameAndText:
            if (words < 1) return what + " needs a name";
            break;
        case ExpectShape::kText:
            break;
        case ExpectShape::kCell:
            if (words < 3) return what + " needs a name, a row and a column";
            for (const std::string& index : {step.args[2], step.args[3]}) {
                const std::optional<int32_t> value = ParseInt(index);
                if (!value || *value < 0)
                    return what + ": " + Quoted(index) + " is no row or column";
            }
            break;
    }
    if (expectation->checkWords != nullptr) return expectation->checkWords(step);
    return std::nullopt;
}

}  // namespace

double VirtualSeconds(const ScenarioStep& step) {
    if (step.verb != "wait") return 0;
    return ScenarioRunner::WaitSeconds(step.args[0]).value_or(0);
}

const ScenarioVerb* FindVerb(std::string_view name) {
    using R = ScenarioRunner;
    static const std::array<ScenarioVerb, 24> verbs{{
        {"seed", 1, 1, 1, CheckSeed, &R::Seed},
        {"draws", 1, kRestOfLine, 1, CheckDraws, &R::Draws},
        {"store", 2, 2, 1, CheckStore, &R::Store},
        {"store-text", 1, kRestOfLine, 2, nullptr, &R::StoreText},
        {"clock", 1, 1, 1, CheckClock, &R::Clock},
        {"ads", 2, 2, 1, CheckAds, &R::Ads},
        {"open", 1, 1, 1, CheckOpen, &R::OpenScreen},
        {"key", 1, 1, 1, nullptr, &R::Key},
        {"do", 1, kRestOfLine, 2, nullptr, &R::Do},
        {"choose", 1, 1, 1, nullptr, &R::Choose},
        {"toggle", 2, 2, 1, CheckToggle, &R::Toggle},
        {"ad-finish", 1, 1, 1, CheckAdFinish, &R::AdFinish},
        {"back", 0, 0, 1, nullptr, &R::Back},
        {"touch", 3, 3, 1, CheckTouch, &R::Touch},
        {"wait", 1, 1, 1, CheckWait, &R::WaitStep},
        {"expect", 1, kRestOfLine, 1, CheckExpect, &R::Expect},
        {"dump", 0, 0, 1, nullptr, &R::Dump},
        {"mock", 2, 2, 1, CheckMock, &R::Mock},
        {"reload", 0, 0, 1, nullptr, &R::Reload},
        {"question", 1, 1, 1, CheckQuestionNumber, &R::Question},
        {"answer", 1, 1, 1, CheckAnswer, &R::Answer},
        {"mark", 0, 0, 1, nullptr, &R::PaperAction},
        {"clear", 0, 0, 1, nullptr, &R::PaperAction},
        {"submit-section", 0, 0, 1, nullptr, &R::PaperAction},
    }};
    for (const ScenarioVerb& verb : verbs) {
        if (verb.name == name) return &verb;
    }
    return nullptr;
}

const ExpectVerb* FindExpectation(std::string_view name) {
    using R = ScenarioRunner;
    using S = ExpectShape;
    static const std::array<ExpectVerb, 21> expectations{{
        {"text", S::kNameAndText, true, nullptr, &R::ExpectText},
        {"shown", S::kWord, true, nullptr, &R::ExpectShownOrHidden},
        {"hidden", S::kWord, true, nullptr, &R::ExpectShownOrHidden},
        {"stored", S::kNameAndText, false, nullptr, &R::ExpectStored},
        {"screen", S::kWord, false, CheckScreenName, &R::ExpectScreen},
        {"quit", S::kNothing, false, nullptr, &R::ExpectQuit},
        {"running", S::kNothing, false, nullptr, &R::ExpectRunning},
        {"log", S::kText, false, nullptr, &R::ExpectLog},
        {"toast", S::kText, false, nullptr, &R::ExpectToast},
        {"played", S::kWord, false, nullptr, &R::ExpectPlayed},
        {"ad", S::kWord, false, nullptr, &R::ExpectAd},
        {"color", S::kNameAndText, true, CheckColorName, &R::ExpectColor},
        {"strokes", S::kWord, false, CheckStrokeCount, &R::ExpectStrokes},
        {"history", S::kWord, false, CheckRecordCount, &R::ExpectHistory},
        {"cell", S::kCell, true, nullptr, &R::ExpectCell},
        {"rows", S::kNameAndText, true, CheckRowCount, &R::ExpectRows},
        {"bars", S::kNameAndText, true, nullptr, &R::ExpectBars},
        {"interactable", S::kWord, true, nullptr, &R::ExpectInteractable},
        {"disabled", S::kWord, true, nullptr, &R::ExpectInteractable},
        {"palette", S::kNameAndText, false, CheckPaletteExpectation, &R::ExpectPalette},
        {"marks", S::kWord, false, nullptr, &R::ExpectMarks},
    }};
    for (const ExpectVerb& expectation : expectations) {
        if (expectation.name == name) return &expectation;
    }
    return nullptr;
}

}  // namespace aptiquiz::cli
