#include "scenario_runner.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/screen_builders.h"
#include "civil_time.h"
#include "platform/number_text.h"
#include "store/stored_keys.h"

namespace aptiquiz::cli {

namespace {

// `expect played none`: nothing was played since the last `expect played`.
constexpr std::string_view kNothingPlayed = "none";

// How long `ad-finish` lets an ad that was asked for take to show: 0.5 s.
constexpr int kAdShowFrames = 30;

// The rough-work pad's stroke surface on the quiz screen.
constexpr std::string_view kRoughPad = "ReadWrite";

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::vector<int32_t> DrawValues(const std::vector<std::string>& words, bool& ok) {
    std::vector<int32_t> values;
    ok = true;
    for (const std::string& word : words) {
        size_t start = 0;
        while (start < word.size()) {
            const size_t comma = std::min(word.find(',', start), word.size());
            if (comma > start) {
                const std::optional<int32_t> value = ParseInt(word.substr(start, comma - start));
                if (!value) ok = false;
                if (value) values.push_back(*value);
            }
            start = comma + 1;
        }
    }
    return values;
}

AdResult AdOutcome(const std::string& word) {
    if (word == "finished") return AdResult::kFinished;
    if (word == "skipped") return AdResult::kSkipped;
    return AdResult::kFailed;
}

std::vector<std::string> ToastTexts(const headless::CapturingToasts& toasts) {
    std::vector<std::string> texts;
    for (const auto& toast : toasts.Toasts()) texts.push_back(toast.text);
    return texts;
}

// The stored keys the game knows, for `dump` (a store need not list its keys).
std::vector<std::string> KnownKeys() {
    std::vector<std::string> names;
    for (const IntKey& key : {keys::kPoints, keys::kScore, keys::kCount, keys::kMin, keys::kMax,
                              keys::kClickReward, keys::kGameSound, keys::kGameVibration}) {
        names.emplace_back(key.name);
    }
    names.emplace_back(keys::kLastBonusTime);
    for (int i = 0; i < keys::kUnlockKeyCount; ++i) names.emplace_back(UnlockKey(i).name);
    return names;
}

}  // namespace

std::optional<std::string> ScenarioRunner::Run(const Scenario& scenario) {
    for (const ScenarioStep& step : scenario.steps) {
        std::optional<std::string> failure = Step(step);
        // A queued draw that does not fit its range is replaced by the range's
        // low end: the session would go on with other questions than written.
        if (!failure && app_.platform.random.error()) {
            failure =
                "expected queued draws within their ranges, got " + *app_.platform.random.error();
        }
        if (failure) return scenario.file + ":" + std::to_string(step.line) + ": " + *failure;
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Step(const ScenarioStep& step) {
    headless::HeadlessPlatform& platform = app_.platform;
    const std::vector<std::string>& args = step.args;
    if (step.verb == "seed") {
        platform.Reseed(static_cast<uint32_t>(*ParseInt64(args[0])));
    } else if (step.verb == "draws") {
        bool ok = true;
        const std::vector<int32_t> values = DrawValues(args, ok);
        if (!ok) return "expected integer draws, got " + Quoted(step.rest);
        platform.random.Queue(values);
    } else if (step.verb == "store") {
        app_.app().services().store.Set(args[0], args[1]);
    } else if (step.verb == "store-text") {
        app_.app().services().store.Set(args[0], UnescapeText(step.rest));
    } else if (step.verb == "clock") {
        const std::optional<int64_t> local = ParseCivilTime(args[0]);
        if (!local) return "expected a time like 2026-12-23T10:00:00, got " + Quoted(args[0]);
        platform.clock.SetLocal(*local);
    } else if (step.verb == "ads") {
        platform.ads.SetReady(args[0], args[1] == "ready");
    } else if (step.verb == "open") {
        if (FindScreenBuilder(args[0]) == nullptr)
            return "expected a screen name, got " + Quoted(args[0]);
        app_.Open(args[0]);
    } else if (step.verb == "key") {
        if (!app_.app().PressKey(args[0]))
            return "expected a keypad on " + app_.app().currentName() + ", got none";
    } else if (step.verb == "do") {
        std::optional<std::string> argument;
        if (!step.rest.empty()) argument = step.rest;
        if (!app_.app().Invoke(args[0], argument)) {
            return "expected action " + args[0] + " on " + app_.app().currentName() +
                   ", got no such action";
        }
    } else if (step.verb == "choose") {
        return Choose(args[0]);
    } else if (step.verb == "toggle") {
        return Toggle(args[0], args[1] == "on");
    } else if (step.verb == "ad-finish") {
        // A video is shown a moment after it is asked for (0.1 s): a script
        // that finishes it at once means the one about to show.
        for (int frame = 0; !platform.ads.Showing() && frame < kAdShowFrames; ++frame) app_.Frame();
        if (!platform.ads.Finish(AdOutcome(args[0]))) return "expected an ad being shown, got none";
    } else if (step.verb == "back") {
        platform.input.PressBack();
        app_.Frame();
    } else if (step.verb == "touch") {
        using Phase = PointerSample::Phase;
        const Phase phase = args[0] == "down"   ? Phase::kBegan
                            : args[0] == "move" ? Phase::kMoved
                                                : Phase::kEnded;
        platform.input.AddPointer(PointerSample{phase, *ParseFloat(args[1]), *ParseFloat(args[2])});
        app_.Frame();
    } else if (step.verb == "wait") {
        app_.Wait(std::strtod(args[0].c_str(), nullptr));
    } else if (step.verb == "expect") {
        return Expect(step);
    } else if (step.verb == "dump") {
        Dump();
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Choose(const std::string& field) {
    const auto& elements = app_.layout().Elements();
    const auto found = elements.find(field);
    if (found == elements.end()) return "expected a choice button " + field + ", got no such field";
    const std::string label = found->second->Text();
    if (!app_.app().Invoke("ClickMultipleChoiseButton", label)) {
        return "expected multiple choice on " + app_.app().currentName() + ", got none";
    }
    return std::nullopt;
}

// The player flips a switch to a position; one already there does not move
// and so reports no change.
std::optional<std::string> ScenarioRunner::Toggle(const std::string& field, bool on) {
    const auto& elements = app_.layout().Elements();
    const auto found = elements.find(field);
    if (found == elements.end()) return "expected a switch " + field + ", got no such field";
    if (found->second->IsOn() != on) found->second->SetOn(on);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Expect(const ScenarioStep& step) {
    headless::HeadlessPlatform& platform = app_.platform;
    const std::string& what = step.args[0];
    const std::string name = step.args.size() > 1 ? step.args[1] : "";
    const auto& elements = app_.layout().Elements();
    const auto field = elements.find(name);
    const bool needsField = what == "text" || what == "shown" || what == "hidden" ||
                            what == "color" || what == "strokes";
    if (needsField && field == elements.end() && what != "strokes") {
        return "expected field " + name + " on " + app_.app().currentName() + ", got no such field";
    }
    if (what == "text") {
        const std::string wanted = UnescapeText(step.rest);
        const std::string got = field->second->Text();
        if (got != wanted) return "expected text " + Quoted(wanted) + " got " + Quoted(got);
    } else if (what == "shown" || what == "hidden") {
        const bool shown = field->second->IsActive();
        if (shown != (what == "shown"))
            return "expected " + name + " " + what + " got " + (shown ? "shown" : "hidden");
    } else if (what == "stored") {
        const std::optional<std::string> got = app_.app().services().store.Get(name);
        const std::string wanted = UnescapeText(step.rest);
        if (!got || *got != wanted)
            return "expected stored " + name + " = " + Quoted(wanted) + " got " +
                   (got ? Quoted(*got) : "nothing stored");
    } else if (what == "screen") {
        if (app_.app().currentName() != name)
            return "expected screen " + name + " got " + app_.app().currentName();
    } else if (what == "quit") {
        if (!app_.app().quitRequested()) return std::string("expected quit got still running");
    } else if (what == "running") {
        if (app_.app().quitRequested()) return std::string("expected still running got quit");
    } else if (what == "log") {
        return ExpectSince(platform.log.Lines(), logMark_, "log line", UnescapeText(step.rest));
    } else if (what == "toast") {
        return ExpectSince(ToastTexts(platform.toasts), toastMark_, "toast",
                           UnescapeText(step.rest));
    } else if (what == "played") {
        return ExpectPlayed(name);
    } else if (what == "ad") {
        return ExpectSince(platform.ads.Shown(), adMark_, "ad shown", name);
    } else if (what == "color") {
        return ExpectColor(*field->second, step.rest);
    } else if (what == "strokes") {
        return ExpectStrokes(name, step);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectSince(const std::vector<std::string>& lines,
                                                       size_t& mark, const std::string& what,
                                                       const std::string& wanted) {
    for (size_t i = mark; i < lines.size(); ++i) {
        if (lines[i] == wanted) {
            mark = i + 1;
            return std::nullopt;
        }
    }
    std::string got = "none";
    if (mark < lines.size()) {
        got.clear();
        for (size_t i = mark; i < lines.size(); ++i)
            got += (got.empty() ? "" : ", ") + Quoted(lines[i]);
    }
    return "expected " + what + " " + Quoted(wanted) + " got " + got;
}

std::optional<std::string> ScenarioRunner::ExpectPlayed(const std::string& effect) {
    // The ticking sound is a loop; starting it counts as playing it.
    const std::vector<std::string>& events = app_.platform.audio.Events();
    if (effect == kNothingPlayed) return ExpectNothingPlayed();
    for (size_t i = playedMark_; i < events.size(); ++i) {
        if (events[i] == effect || events[i] == "loop " + effect + " on") {
            playedMark_ = i + 1;
            return std::nullopt;
        }
    }
    std::vector<std::string> since(
        events.begin() + static_cast<std::ptrdiff_t>(std::min(playedMark_, events.size())),
        events.end());
    return "expected played " + effect + " got " +
           (since.empty() ? "nothing" : nlohmann::json(since).dump());
}

std::optional<std::string> ScenarioRunner::ExpectNothingPlayed() {
    // Stopping the ticking is no sound: it is asked for whatever the switches say.
    const std::vector<std::string>& events = app_.platform.audio.Events();
    std::vector<std::string> played;
    for (size_t i = playedMark_; i < events.size(); ++i) {
        const bool stop = events[i].starts_with("loop ") && events[i].ends_with(" off");
        if (!stop) played.push_back(events[i]);
    }
    playedMark_ = events.size();
    if (!played.empty()) return "expected played none got " + nlohmann::json(played).dump();
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectColor(const headless::RecordedElement& element,
                                                       const std::string& wanted) {
    const Color color = element.GetColor();
    const std::string got = color == kPureRed                           ? "red"
                            : color == kPureGreen                       ? "green"
                            : !element.ColorWasSet() || color == kWhite ? "unchanged"
                                                                        : "another colour";
    if (got != wanted) return "expected color " + wanted + " got " + got;
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectStrokes(const std::string& count,
                                                         const ScenarioStep&) {
    const std::optional<int32_t> wanted = ParseInt(count);
    if (!wanted) return "expected a stroke count, got " + Quoted(count);
    const auto& elements = app_.layout().Elements();
    const auto pad = elements.find(kRoughPad);
    if (pad == elements.end())
        return "expected " + count + " strokes got no rough-work pad on " +
               app_.app().currentName();
    const int got = pad->second->StrokeCount();
    if (got != *wanted) return "expected " + count + " strokes got " + std::to_string(got);
    return std::nullopt;
}

void ScenarioRunner::Dump() {
    nlohmann::json labels = nlohmann::json::object();
    nlohmann::json elements = nlohmann::json::object();
    for (const auto& [name, element] : app_.layout().Elements()) {
        if (!element->Text().empty()) labels[name] = element->Text();
        elements[name] = element->IsActive() ? "shown" : "hidden";
    }
    nlohmann::json stored = nlohmann::json::object();
    const SettingsStore& store = app_.app().services().store;
    for (const std::string& key : KnownKeys()) {
        if (const std::optional<std::string> value = store.Get(key)) stored[key] = *value;
    }
    const nlohmann::json dump{{"screen", app_.app().currentName()},
                              {"labels", labels},
                              {"elements", elements},
                              {"stored", stored},
                              {"quit", app_.app().quitRequested()}};
    out_ << dump.dump(2) << "\n";
}

}  // namespace aptiquiz::cli
