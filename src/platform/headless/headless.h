#pragma once
// The in-process platform with no UI: every service records what the game
// asked of it, so tests, the scenario runner and the soak run can drive the
// game and look at the result.

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/captured_lines.h"
#include "platform/layout.h"
#include "platform/memory_history.h"
#include "platform/services.h"

namespace aptiquiz::headless {

// One recorded element; it is every kind of element at once, so a layout
// field can be asked for as whatever kind the controller needs.
class RecordedElement final : public Label,
                              public Image,
                              public Button,
                              public Toggle,
                              public OpacityGroup,
                              public ParticleTemplate,
                              public Transform,
                              public StrokeSurface,
                              public Table,
                              public Chart {
public:
    // A recorded stroke: its tag and the points its pen went through.
    struct Stroke {
        std::string tag;
        std::vector<std::pair<float, float>> points;
    };

    void SetActive(bool active) override { active_ = active; }
    bool IsActive() const override { return active_; }
    void SetState(std::string_view state) override { state_ = std::string(state); }
    std::string State() const override { return state_; }
    void SetAccessibleName(const std::string& name) override { accessibleName_ = name; }
    std::string AccessibleName() const override { return accessibleName_; }
    void SetText(const std::string& text) override { text_ = text; }
    std::string Text() const override { return text_; }
    void SetColor(Color color) override {
        color_ = color;
        colorSet_ = true;
    }
    Color GetColor() const override { return color_; }
    bool ColorWasSet() const { return colorSet_; }
    void SetFill(float amount) override { fill_ = amount; }
    float Fill() const override { return fill_; }
    void SetPicture(const std::string& path) override { picture_ = path; }
    std::string Picture() const override { return picture_; }
    void SetInteractable(bool interactable) override { interactable_ = interactable; }
    bool IsInteractable() const override { return interactable_; }
    void SetOn(bool on) override;
    void SetOnSilently(bool on) override { on_ = on; }
    bool IsOn() const override { return on_; }
    void OnChanged(std::function<void(bool)> listener) override;
    void RemoveAllListeners() override { listeners_.clear(); }
    void SetAlpha(float alpha) override { alpha_ = alpha; }
    float Alpha() const override { return alpha_; }
    void Spawn() override { ++spawned_; }
    int Spawned() const override { return spawned_; }
    void SetRotation(float degrees) override { rotation_ = degrees; }
    float Rotation() const override { return rotation_; }
    StrokeId AddStroke(float x, float y, const std::string& tag) override;
    void MoveStroke(StrokeId id, float x, float y) override;
    void RemoveStroke(StrokeId id) override { strokes_.erase(id); }
    bool HasStroke(StrokeId id) const override { return strokes_.count(id) > 0; }
    std::vector<StrokeId> StrokesTagged(const std::string& tag) const override;
    // Live strokes, whatever their tag (the rough-work pad's "write").
    int StrokeCount() const { return static_cast<int>(strokes_.size()); }
    const std::map<StrokeId, Stroke>& Strokes() const { return strokes_; }
    void SetRows(std::vector<std::string> headings,
                 std::vector<std::vector<std::string>> rows) override {
        headings_ = std::move(headings);
        rows_ = std::move(rows);
    }
    const std::vector<std::string>& Headings() const override { return headings_; }
    const std::vector<std::vector<std::string>>& Rows() const override { return rows_; }
    void SetBars(std::vector<ChartBar> bars, double top) override {
        bars_ = std::move(bars);
        top_ = top;
        sliced_ = false;
    }
    void SetSlices(std::vector<ChartBar> slices) override {
        top_ = 0.0;
        for (const ChartBar& slice : slices) top_ += slice.value;
        bars_ = std::move(slices);
        sliced_ = true;
    }
    const std::vector<ChartBar>& Bars() const override { return bars_; }
    double Top() const override { return top_; }
    bool Sliced() const override { return sliced_; }

private:
    bool sliced_ = false;
    bool active_ = true;
    std::string state_;
    std::string accessibleName_;
    std::string text_;
    Color color_ = kWhite;
    bool colorSet_ = false;
    float fill_ = 1.0f;
    std::string picture_;
    bool interactable_ = true;
    bool on_ = false;
    std::vector<std::function<void(bool)>> listeners_;
    float alpha_ = 1.0f;
    int spawned_ = 0;
    float rotation_ = 0.0f;
    std::map<StrokeId, Stroke> strokes_;
    StrokeId nextStroke_ = 1;
    std::vector<std::string> headings_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<ChartBar> bars_;
    double top_ = 0.0;
};

// Elements are created on first use; a list field not defined beforehand
// gets kDefaultListSize entries.
class HeadlessLayout final : public Layout {
public:
    static constexpr int kDefaultListSize = 10;

    bool Has(std::string_view, FieldKind) const override { return true; }
    int ListSize(std::string_view name) const override;

    Element& element(std::string_view name) override { return Get(name); }
    Label& label(std::string_view name) override { return Get(name); }
    Image& image(std::string_view name) override { return Get(name); }
    Button& button(std::string_view name) override { return Get(name); }
    Toggle& toggle(std::string_view name) override { return Get(name); }
    OpacityGroup& group(std::string_view name) override { return Get(name); }
    ParticleTemplate& particles(std::string_view name) override { return Get(name); }
    Transform& transform(std::string_view name) override { return Get(name); }
    StrokeSurface& strokes(std::string_view name) override { return Get(name); }
    Table& table(std::string_view name) override { return Get(name); }
    Chart& chart(std::string_view name) override { return Get(name); }
    std::vector<Image*> images(std::string_view name) override;
    std::optional<std::string> Setting(std::string_view name) const override;

    void DefineList(std::string_view name, int size);
    void SetSetting(std::string_view name, const std::string& value);
    // Element by name, or an entry of a list written "stageIcons[9]".
    RecordedElement& Get(std::string_view name);
    const std::map<std::string, std::unique_ptr<RecordedElement>, std::less<>>& Elements() const {
        return elements_;
    }

private:
    std::map<std::string, std::unique_ptr<RecordedElement>, std::less<>> elements_;
    std::map<std::string, int, std::less<>> lists_;
    std::map<std::string, std::string, std::less<>> settings_;
};

class MemoryStore final : public SettingsStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, const std::string& value) override;
    void DeleteAll() override { values_.clear(); }
    const std::map<std::string, std::string, std::less<>>& Values() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// A clock that moves only when told to.
class ManualClock final : public LocalClock {
public:
    int64_t NowUtc() const override { return utc_; }
    int64_t UtcOffset(int64_t) const override { return offset_; }
    void SetUtc(int64_t utc) { utc_ = utc; }
    void SetLocal(int64_t local) { utc_ = local - offset_; }
    void SetOffsetMinutes(int64_t minutes) { offset_ = minutes * kTicksPerMinute; }
    // Fractions of a tick are carried, so sixty frames of 1/60 s make a second.
    void AdvanceSeconds(double seconds) {
        carry_ += seconds * static_cast<double>(kTicksPerSecond);
        const auto whole = static_cast<int64_t>(std::llround(carry_));
        utc_ += whole;
        carry_ -= static_cast<double>(whole);
    }

private:
    // 2026-01-01T00:00:00 UTC.
    int64_t utc_ = 134116992000000000;
    int64_t offset_ = 0;
    double carry_ = 0.0;
};

// Readiness per placement is set by the caller; a shown ad waits until the
// caller finishes it with an outcome.
// Drops the oldest `count` entries of a capture, so a long session keeps
// only what a reader still needs.
template <typename Entry>
void DropOldest(std::vector<Entry>& entries, size_t count) {
    entries.erase(entries.begin(),
                  entries.begin() + static_cast<std::ptrdiff_t>(std::min(count, entries.size())));
}

class FakeAdService final : public AdService {
public:
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, std::function<void(AdResult)> done) override;

    void SetReady(std::string_view placement, bool ready);
    // Ends the ad being shown; false when none is.
    bool Finish(AdResult result);
    bool Showing() const { return pending_ != nullptr; }
    const std::vector<std::string>& Shown() const { return shown_; }
    void DropOldest(size_t count) { headless::DropOldest(shown_, count); }

private:
    std::map<std::string, bool, std::less<>> ready_;
    std::function<void(AdResult)> pending_;
    std::vector<std::string> shown_;
};

class CapturingAudio final : public AudioOutput {
public:
    void Play(SoundEffect effect, float volume = 1.0f) override;
    void Loop(SoundEffect effect, bool on) override;
    void Vibrate() override { events_.push_back("vibrate"); }
    // "buttonclick", "tick", "gift", "vibrate", "loop tick on"...
    const std::vector<std::string>& Events() const { return events_; }
    void DropOldest(size_t count) { headless::DropOldest(events_, count); }

private:
    std::vector<std::string> events_;
};

std::string_view SoundEffectName(SoundEffect effect);

class CapturingToasts final : public ToastService {
public:
    struct Toast {
        std::string text;
        double seconds;
    };
    void Show(const std::string& text, double seconds) override {
        toasts_.push_back({text, seconds});
    }
    const std::vector<Toast>& Toasts() const { return toasts_; }
    void DropOldest(size_t count) { headless::DropOldest(toasts_, count); }

private:
    std::vector<Toast> toasts_;
};

class CapturingAnnouncer final : public Announcer {
public:
    void Announce(const std::string& text) override { announcements_.push_back(text); }
    const std::vector<std::string>& Announcements() const { return announcements_; }
    void Clear() { announcements_.clear(); }

private:
    std::vector<std::string> announcements_;
};

class CapturingShare final : public ShareService {
public:
    std::string PersistentDataPath() const override { return dataPath_; }
    void CaptureScreenshot(const std::string& path, const std::string& cardText) override {
        screenshots_.push_back(path);
        cards_.push_back(cardText);
    }
    void Share(const ShareRequest& request) override { shares_.push_back(request); }
    void OpenStorePage(const std::string& url) override { storePages_.push_back(url); }

    void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); }
    const std::vector<std::string>& Screenshots() const { return screenshots_; }
    const std::vector<std::string>& Cards() const { return cards_; }
    const std::vector<ShareRequest>& Shares() const { return shares_; }
    const std::vector<std::string>& StorePages() const { return storePages_; }
    // Forgets every screenshot, share and store page asked for so far.
    void Forget() {
        screenshots_.clear();
        cards_.clear();
        shares_.clear();
        storePages_.clear();
    }

private:
    std::string dataPath_ = "/data/aptiquiz/";
    std::vector<std::string> screenshots_;
    std::vector<std::string> cards_;
    std::vector<ShareRequest> shares_;
    std::vector<std::string> storePages_;
};

class CapturingLog final : public DebugLog {
public:
    // A capture that nobody reads is not listening (it still keeps what is
    // written to it).
    void SetListening(bool listening) { listening_ = listening; }
    bool Listening() const override { return listening_; }
    void Write(const std::string& line) override;
    char* LineRoom(size_t size) override { return lines_.Room(size); }
    void EndLine(const char* end) override;
    const CapturedLines& Lines() const { return lines_; }
    // Forgets every line; their storage is kept for the lines written next,
    // so a log cleared per question stops allocating once warm.
    void Clear() { lines_.Clear(); }
    void DropOldest(size_t count) { lines_.DropOldest(count); }
    // Also pass every line on (to stderr, say).
    void SetEcho(std::function<void(std::string_view)> echo) { echo_ = std::move(echo); }

private:
    CapturedLines lines_;
    bool listening_ = true;
    std::function<void(std::string_view)> echo_;
};

class RecordingNavigator final : public Navigator {
public:
    void SwitchScreen(const std::string& name) override { switches_.push_back(name); }
    void Quit() override { quit_ = true; }
    const std::vector<std::string>& Switches() const { return switches_; }
    bool QuitRequested() const { return quit_; }

private:
    std::vector<std::string> switches_;
    bool quit_ = false;
};

// Input for the next frame, set by the caller and consumed by EndFrame.
class ScriptedInput final : public InputState {
public:
    bool BackReleasedThisFrame() const override { return back_; }
    const std::vector<PointerSample>& PointerThisFrame() const override { return pointer_; }

    void PressBack() { back_ = true; }
    void AddPointer(PointerSample sample) { pointer_.push_back(sample); }
    void EndFrame() {
        back_ = false;
        pointer_.clear();
    }

private:
    bool back_ = false;
    std::vector<PointerSample> pointer_;
};

// Every headless service in one place. Random draws take queued values first
// (ScriptedRandom) and fall back to a seeded generator.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(uint32_t seed = 1);

    Services services(Navigator& navigator);
    void Reseed(uint32_t seed);

    MemoryStore store;
    ManualClock clock;
    FakeAdService ads;
    CapturingAudio audio;
    CapturingToasts toasts;
    CapturingAnnouncer announcer;
    CapturingShare share;
    CapturingLog log;
    ScriptedInput input;
    ScriptedRandom random;
    MemoryHistory history{kHistoryCapacity};

private:
    std::unique_ptr<MersenneRandom> fallback_;
};

}  // namespace aptiquiz::headless
