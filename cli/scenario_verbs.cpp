#include "scenario_verbs.h"

#include <array>
#include <cmath>
#include <cstdlib>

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
    if (ParseInt64(step.args[0])) return std::nullopt;
    return "seed must be an integer";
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
    return std::nullopt;
}

}  // namespace

const ScenarioVerb* FindVerb(std::string_view name) {
    using R = ScenarioRunner;
    static const std::array<ScenarioVerb, 17> verbs{{
        {"seed", 1, 1, 1, CheckSeed, &R::Seed},
        {"draws", 1, kRestOfLine, 1, nullptr, &R::Draws},
        {"store", 2, 2, 1, CheckStore, &R::Store},
        {"store-text", 1, kRestOfLine, 2, nullptr, &R::StoreText},
        {"clock", 1, 1, 1, nullptr, &R::Clock},
        {"ads", 2, 2, 1, CheckAds, &R::Ads},
        {"open", 1, 1, 1, nullptr, &R::OpenScreen},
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
    }};
    for (const ScenarioVerb& verb : verbs) {
        if (verb.name == name) return &verb;
    }
    return nullptr;
}

const ExpectVerb* FindExpectation(std::string_view name) {
    using R = ScenarioRunner;
    using S = ExpectShape;
    static const std::array<ExpectVerb, 19> expectations{{
        {"text", S::kNameAndText, true, &R::ExpectText},
        {"shown", S::kWord, true, &R::ExpectShownOrHidden},
        {"hidden", S::kWord, true, &R::ExpectShownOrHidden},
        {"stored", S::kNameAndText, false, &R::ExpectStored},
        {"screen", S::kWord, false, &R::ExpectScreen},
        {"quit", S::kNothing, false, &R::ExpectQuit},
        {"running", S::kNothing, false, &R::ExpectRunning},
        {"log", S::kText, false, &R::ExpectLog},
        {"toast", S::kText, false, &R::ExpectToast},
        {"played", S::kWord, false, &R::ExpectPlayed},
        {"ad", S::kWord, false, &R::ExpectAd},
        {"color", S::kNameAndText, true, &R::ExpectColor},
        {"strokes", S::kWord, false, &R::ExpectStrokes},
        {"history", S::kWord, false, &R::ExpectHistory},
        {"cell", S::kCell, true, &R::ExpectCell},
        {"rows", S::kNameAndText, true, &R::ExpectRows},
        {"bars", S::kNameAndText, true, &R::ExpectBars},
        {"interactable", S::kWord, true, &R::ExpectInteractable},
        {"disabled", S::kWord, true, &R::ExpectInteractable},
    }};
    for (const ExpectVerb& expectation : expectations) {
        if (expectation.name == name) return &expectation;
    }
    return nullptr;
}

}  // namespace aptiquiz::cli
