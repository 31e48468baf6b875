#include "scenario_runner.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/screen_builders.h"
#include "civil_time.h"
#include "platform/number_text.h"
#include "store/stored_keys.h"
#include "terminal_text.h"

namespace aptiquiz::cli {

namespace {

// `expect played none`: nothing was played since the last `expect played`.
constexpr std::string_view kNothingPlayed = "none";

// How long `ad-finish` lets an ad that was asked for take to show: 0.5 s.
constexpr int kAdShowFrames = 30;

// The rough-work pad's stroke surface on the quiz screen.
constexpr std::string_view kRoughPad = "ReadWrite";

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

// The stored keys the game knows, for `dump` (a store need not list its keys).
std::vector<std::string> KnownKeys() {
    std::vector<std::string> names;
    for (const IntKey& key :
         {keys::kPoints, keys::kScore, keys::kCount, keys::kMin, keys::kMax, keys::kClickReward,
          keys::kGameSound, keys::kGameVibration, keys::kPractice}) {
        names.emplace_back(key.name);
    }
    names.emplace_back(keys::kLastBonusTime);
    for (int i = 0; i < keys::kUnlockKeyCount; ++i) names.emplace_back(UnlockKey(i).name);
    return names;
}

std::string JsonList(const std::vector<std::string>& entries) {
    return nlohmann::json(entries).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> ToastTexts(const headless::CapturingToasts& toasts) {
    std::vector<std::string> texts;
    for (const auto& toast : toasts.Toasts()) texts.push_back(toast.text);
    return texts;
}

// Matches `wanted` in `lines` from `mark` on; a match moves the mark past it.
template <typename Lines>
StepOutcome ExpectSince(const Lines& lines, size_t& mark, const std::string& what,
                        const std::string& wanted) {
    for (size_t i = mark; i < lines.size(); ++i) {
        if (lines[i] == wanted) {
            mark = i + 1;
            return std::nullopt;
        }
    }
    std::string got;
    for (size_t i = mark; i < lines.size(); ++i)
        got += (got.empty() ? "" : ", ") + Quoted(lines[i]);
    return "expected " + what + " " + Quoted(wanted) + " got " + (got.empty() ? "none" : got);
}

}  // namespace

std::optional<double> ScenarioRunner::WaitSeconds(const std::string& word) {
    if (!ParseFloat(word)) return std::nullopt;
    const double seconds = std::strtod(word.c_str(), nullptr);
    if (!(seconds >= 0.0 && seconds <= kLongestWait)) return std::nullopt;  // also NaN
    return seconds;
}

std::optional<std::string> ScenarioRunner::Run(const Scenario& scenario) {
    for (const ScenarioStep& step : scenario.steps) {
        if (std::optional<std::string> failure = PlayStep(scenario.file, step)) return failure;
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::Play(const std::string& file, std::string_view text) {
    std::optional<std::string> failure;
    ForEachScenarioStep(file, text, [&](ScenarioStep&& step) {
        failure = PlayStep(file, step);
        if (afterStep_) afterStep_();
        // What the marks have passed can never match again.
        TrimMatched(app_.platform, marks_);
        return !failure;
    });
    return failure;
}

std::optional<std::string> ScenarioRunner::PlayStep(const std::string& file,
                                                    const ScenarioStep& step) {
    const ScenarioVerb* verb = FindVerb(step.verb);
    std::optional<std::string> failure =
        verb != nullptr ? (this->*verb->play)(step) : "unknown command " + Quoted(step.verb);
    // A queued draw that does not fit its range is replaced by the range's
    // low end: the session would go on with other questions than written.
    if (!failure && app_.platform.random.error()) {
        failure = "expected queued draws within their ranges, got " + *app_.platform.random.error();
    }
    if (failure) return file + ":" + std::to_string(step.line) + ": " + *failure;
    return std::nullopt;
}

StepOutcome ScenarioRunner::Seed(const ScenarioStep& step) {
    app_.platform.Reseed(static_cast<uint32_t>(*ParseInt64(step.args[0])));
    return std::nullopt;
}

StepOutcome ScenarioRunner::Draws(const ScenarioStep& step) {
    bool ok = true;
    const std::vector<int32_t> values = DrawValues(step.args, ok);
    if (!ok) return "expected integer draws, got " + Quoted(step.rest);
    app_.platform.random.Queue(values);
    return std::nullopt;
}

StepOutcome ScenarioRunner::Store(const ScenarioStep& step) {
    app_.app().services().store.Set(step.args[0], step.args[1]);
    return std::nullopt;
}

StepOutcome ScenarioRunner::StoreText(const ScenarioStep& step) {
    app_.app().services().store.Set(step.args[0], UnescapeText(step.rest));
    return std::nullopt;
}

StepOutcome ScenarioRunner::Clock(const ScenarioStep& step) {
    const std::optional<int64_t> local = ParseCivilTime(step.args[0]);
    if (!local) return "expected a time like 2026-12-23T10:00:00, got " + Quoted(step.args[0]);
    app_.platform.clock.SetLocal(*local);
    return std::nullopt;
}

StepOutcome ScenarioRunner::Ads(const ScenarioStep& step) {
    app_.platform.ads.SetReady(step.args[0], step.args[1] == "ready");
    return std::nullopt;
}

StepOutcome ScenarioRunner::OpenScreen(const ScenarioStep& step) {
    if (FindScreenBuilder(step.args[0]) == nullptr) {
        return "expected a screen name, got " + Quoted(step.args[0]);
    }
    app_.Open(step.args[0]);
    return std::nullopt;
}

StepOutcome ScenarioRunner::Key(const ScenarioStep& step) {
    if (!app_.app().PressKey(step.args[0])) {
        return "expected a keypad on " + app_.app().currentName() + ", got none";
    }
    return std::nullopt;
}

StepOutcome ScenarioRunner::Do(const ScenarioStep& step) {
    std::optional<std::string> argument;
    if (!step.rest.empty()) argument = step.rest;
    if (!app_.app().Invoke(step.args[0], argument)) {
        return "expected action " + step.args[0] + " on " + app_.app().currentName() +
               ", got no such action";
    }
    return std::nullopt;
}

StepOutcome ScenarioRunner::Choose(const ScenarioStep& step) {
    const std::string& field = step.args[0];
    const auto& elements = app_.layout().Elements();
    const auto found = elements.find(field);
    if (found == elements.end()) {
        return "expected a choice button " + field + ", got no such field";
    }
    const std::string label = found->second->Text();
    if (!app_.app().Invoke("ClickMultipleChoiseButton", label)) {
        return "expected multiple choice on " + app_.app().currentName() + ", got none";
    }
    return std::nullopt;
}

// The player flips a switch to a position; one already there does not move
// and so reports no change. A switch is named by its field or by a short
// name ("practice" for practiceToggle).
StepOutcome ScenarioRunner::Toggle(const ScenarioStep& step) {
    const std::string field = step.args[0] == "practice" ? "practiceToggle" : step.args[0];
    const bool on = step.args[1] == "on";
    const auto& elements = app_.layout().Elements();
    const auto found = elements.find(field);
    if (found == elements.end()) return "expected a switch " + field + ", got no such field";
    if (found->second->IsOn() != on) found->second->SetOn(on);
    return std::nullopt;
}

StepOutcome ScenarioRunner::AdFinish(const ScenarioStep& step) {
    // A video is shown a moment after it is asked for (0.1 s): a script
    // that finishes it at once means the one about to show.
    headless::FakeAdService& ads = app_.platform.ads;
    for (int frame = 0; !ads.Showing() && frame < kAdShowFrames; ++frame) app_.Frame();
    if (!ads.Finish(AdOutcome(step.args[0]))) return "expected an ad being shown, got none";
    return std::nullopt;
}

StepOutcome ScenarioRunner::Back(const ScenarioStep&) {
    app_.platform.input.PressBack();
    app_.Frame();
    return std::nullopt;
}

StepOutcome ScenarioRunner::Touch(const ScenarioStep& step) {
    using Phase = PointerSample::Phase;
    const std::string& phase = step.args[0];
    const Phase kind = phase == "down"   ? Phase::kBegan
                       : phase == "move" ? Phase::kMoved
                                         : Phase::kEnded;
    app_.platform.input.AddPointer(
        PointerSample{kind, *ParseFloat(step.args[1]), *ParseFloat(step.args[2])});
    app_.Frame();
    return std::nullopt;
}

StepOutcome ScenarioRunner::WaitStep(const ScenarioStep& step) {
    const std::optional<double> seconds = WaitSeconds(step.args[0]);
    if (!seconds) return "expected a wait of 0 to 10 days, got " + Quoted(step.args[0]);
    app_.Wait(*seconds);
    return std::nullopt;
}

StepOutcome ScenarioRunner::Expect(const ScenarioStep& step) {
    const ExpectVerb* expectation = FindExpectation(step.args[0]);
    if (expectation == nullptr) return "unknown expectation " + Quoted(step.args[0]);
    if (expectation->needsField && Field(step) == nullptr) return NoSuchField(step.args[1]);
    return (this->*expectation->check)(step);
}

headless::RecordedElement* ScenarioRunner::Field(const ScenarioStep& step) {
    if (step.args.size() < 2) return nullptr;
    const auto& elements = app_.layout().Elements();
    const auto found = elements.find(step.args[1]);
    return found == elements.end() ? nullptr : found->second.get();
}

StepOutcome ScenarioRunner::NoSuchField(const std::string& name) {
    return "expected field " + name + " on " + app_.app().currentName() + ", got no such field";
}

StepOutcome ScenarioRunner::ExpectText(const ScenarioStep& step) {
    const std::string wanted = UnescapeText(step.rest);
    const std::string got = Field(step)->Text();
    if (got != wanted) return "expected text " + Quoted(wanted) + " got " + Quoted(got);
    return std::nullopt;
}

StepOutcome ScenarioRunner::ExpectShownOrHidden(const ScenarioStep& step) {
    const std::string& what = step.args[0];
    const bool shown = Field(step)->IsActive();
    if (shown == (what == "shown")) return std::nullopt;
    return "expected " + step.args[1] + " " + what + " got " + (shown ? "shown" : "hidden");
}

StepOutcome ScenarioRunner::ExpectStored(const ScenarioStep& step) {
    const std::string& name = step.args[1];
    const std::optional<std::string> got = app_.app().services().store.Get(name);
    const std::string wanted = UnescapeText(step.rest);
    if (got && *got == wanted) return std::nullopt;
    return "expected stored " + name + " = " + Quoted(wanted) + " got " +
           (got ? Quoted(*got) : "nothing stored");
}

StepOutcome ScenarioRunner::ExpectScreen(const ScenarioStep& step) {
    if (app_.app().currentName() == step.args[1]) return std::nullopt;
    return "expected screen " + step.args[1] + " got " + app_.app().currentName();
}

StepOutcome ScenarioRunner::ExpectQuit(const ScenarioStep&) {
    if (app_.app().quitRequested()) return std::nullopt;
    return std::string("expected quit got still running");
}

StepOutcome ScenarioRunner::ExpectRunning(const ScenarioStep&) {
    if (!app_.app().quitRequested()) return std::nullopt;
    return std::string("expected still running got quit");
}

StepOutcome ScenarioRunner::ExpectLog(const ScenarioStep& step) {
    return ExpectSince(app_.platform.log.Lines(), marks_.log, "log line", UnescapeText(step.rest));
}

StepOutcome ScenarioRunner::ExpectToast(const ScenarioStep& step) {
    return ExpectSince(ToastTexts(app_.platform.toasts), marks_.toasts, "toast",
                       UnescapeText(step.rest));
}

StepOutcome ScenarioRunner::ExpectAd(const ScenarioStep& step) {
    return ExpectSince(app_.platform.ads.Shown(), marks_.ads, "ad shown", step.args[1]);
}

StepOutcome ScenarioRunner::ExpectPlayed(const ScenarioStep& step) {
    const std::string& effect = step.args[1];
    if (effect == kNothingPlayed) return ExpectNothingPlayed();
    // The ticking sound is a loop; starting it counts as playing it.
    const std::vector<std::string>& events = app_.platform.audio.Events();
    for (size_t i = marks_.played; i < events.size(); ++i) {
        if (events[i] == effect || events[i] == "loop " + effect + " on") {
            marks_.played = i + 1;
            return std::nullopt;
        }
    }
    const std::vector<std::string> since(
        events.begin() + static_cast<std::ptrdiff_t>(std::min(marks_.played, events.size())),
        events.end());
    return "expected played " + effect + " got " + (since.empty() ? "nothing" : JsonList(since));
}

StepOutcome ScenarioRunner::ExpectNothingPlayed() {
    // Stopping the ticking is no sound: it is asked for whatever the switches say.
    const std::vector<std::string>& events = app_.platform.audio.Events();
    std::vector<std::string> played;
    for (size_t i = marks_.played; i < events.size(); ++i) {
        const bool stop = events[i].starts_with("loop ") && events[i].ends_with(" off");
        if (!stop) played.push_back(events[i]);
    }
    marks_.played = events.size();
    if (!played.empty()) return "expected played none got " + JsonList(played);
    return std::nullopt;
}

StepOutcome ScenarioRunner::ExpectColor(const ScenarioStep& step) {
    const headless::RecordedElement& element = *Field(step);
    const std::string& wanted = step.rest;
    const Color color = element.GetColor();
    const std::string got = color == kPureRed                           ? "red"
                            : color == kPureGreen                       ? "green"
                            : !element.ColorWasSet() || color == kWhite ? "unchanged"
                                                                        : "another colour";
    if (got != wanted) return "expected color " + wanted + " got " + got;
    return std::nullopt;
}

StepOutcome ScenarioRunner::ExpectStrokes(const ScenarioStep& step) {
    const std::string& count = step.args[1];
    const std::optional<int32_t> wanted = ParseInt(count);
    if (!wanted) return "expected a stroke count, got " + Quoted(count);
    const auto& elements = app_.layout().Elements();
    const auto pad = elements.find(kRoughPad);
    if (pad == elements.end()) {
        return "expected " + count + " strokes got no rough-work pad on " +
               app_.app().currentName();
    }
    const int got = pad->second->StrokeCount();
    if (got != *wanted) return "expected " + count + " strokes got " + std::to_string(got);
    return std::nullopt;
}

StepOutcome ScenarioRunner::ExpectHistory(const ScenarioStep& step) {
    const std::string& count = step.args[1];
    const std::optional<int64_t> wanted = ParseInt64(count);
    if (!wanted) return "expected a record count, got " + Quoted(count);
    const size_t got = app_.app().services().history.Count();
    if (static_cast<int64_t>(got) != *wanted) {
        return "expected " + count + " history records got " + std::to_string(got);
    }
    return std::nullopt;
}

// Row 0 is the headings, rows of cells count from 1; columns count from 1.
StepOutcome ScenarioRunner::ExpectCell(const ScenarioStep& step) {
    const headless::RecordedElement& table = *Field(step);
    const auto row = static_cast<size_t>(*ParseInt(step.args[2]));
    const auto column = static_cast<size_t>(*ParseInt(step.args[3]));
    const std::vector<std::string>* cells = row == 0 ? &table.Headings() : nullptr;
    if (row > 0 && row <= table.Rows().size()) cells = &table.Rows()[row - 1];
    const std::string where = step.args[1] + " row " + step.args[2] + " column " + step.args[3];
    if (cells == nullptr) {
        return "expected a cell at " + where + " got " + std::to_string(table.Rows().size()) +
               " rows";
    }
    if (column == 0 || column > cells->size()) {
        return "expected a cell at " + where + " got " + std::to_string(cells->size()) + " columns";
    }
    const std::string wanted = UnescapeText(step.rest);
    const std::string& got = (*cells)[column - 1];
    if (got != wanted) return "expected " + where + " " + Quoted(wanted) + " got " + Quoted(got);
    return std::nullopt;
}

StepOutcome ScenarioRunner::ExpectRows(const ScenarioStep& step) {
    const std::optional<int32_t> wanted = ParseInt(step.rest);
    if (!wanted) return "expected a row count, got " + Quoted(step.rest);
    const size_t got = Field(step)->Rows().size();
    if (static_cast<int64_t>(got) != *wanted) {
        return "expected " + step.rest + " rows in " + step.args[1] + " got " + std::to_string(got);
    }
    return std::nullopt;
}

// The bars as "LABEL:VALUE" words, oldest first ("1:10 2:0"); nothing: none.
StepOutcome ScenarioRunner::ExpectBars(const ScenarioStep& step) {
    std::string got;
    for (const ChartBar& bar : Field(step)->Bars()) {
        if (!got.empty()) got += ' ';
        const bool whole = std::abs(bar.value) < 1e9 && bar.value == std::floor(bar.value);
        got += bar.label + ":" +
               (whole ? std::to_string(static_cast<int64_t>(bar.value))
                      : nlohmann::json(bar.value).dump());
    }
    if (got != step.rest) return "expected bars " + Quoted(step.rest) + " got " + Quoted(got);
    return std::nullopt;
}

StepOutcome ScenarioRunner::ExpectInteractable(const ScenarioStep& step) {
    const bool wanted = step.args[0] == "interactable";
    const bool got = Field(step)->IsInteractable();
    if (got == wanted) return std::nullopt;
    return "expected " + step.args[1] + " " + step.args[0] + " got " +
           (got ? "interactable" : "disabled");
}

StepOutcome ScenarioRunner::Dump(const ScenarioStep&) {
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
    // Stored text may be anything another program wrote into the store.
    out_ << PrintableLines(dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))
         << "\n";
    return std::nullopt;
}

}  // namespace aptiquiz::cli
