#pragma once
// The browser's platform services. Each is a thin call into the page's shell
// (web/static/shell.js, window.aptiquizShell), which owns the browser APIs:
// localStorage, WebAudio, vibration, toasts, sharing, the house ads.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/js_value.h"
#include "platform/services.h"

namespace aptiquiz::web {

JsValue Shell();

// File time of 1970-01-01T00:00:00Z.
inline constexpr int64_t kUnixEpochFileTime = 116444736000000000;

// localStorage under a key prefix, kept by the shell (which saves each
// frame's writes together and keeps them in memory while storage is full).
// What was read is cached here, so a value read every frame crosses into
// JavaScript once; the shell's store version says when another tab changed
// something.
class WebStore final : public SettingsStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, const std::string& value) override;
    void DeleteAll() override;
    // Another tab may change the same counter: the shell saves the change,
    // added to the value stored when it saves.
    int32_t AddInt(std::string_view key, int32_t delta, const IntBounds& bounds) override;

private:
    mutable std::map<std::string, std::optional<std::string>, std::less<>> cache_;
    mutable int version_ = -1;
};

class WebClock final : public LocalClock {
public:
    int64_t NowUtc() const override;
    int64_t UtcOffset(int64_t utc) const override;

private:
    // Asking the page's Date costs a call into JavaScript and an object, and
    // even a hash lookup per record added up over a full history (20,000
    // records' days: most of Progress's and Daily practice's time on a slow
    // phone). So offsets are kept by UTC day, the day last asked for first:
    // a day whose first and last quarter hours have one offset has it
    // throughout (no zone changes twice in a day), and only a day with a
    // change asks for each quarter hour (every zone changes on one).
    int64_t AskedOffset(int64_t utc) const;
    mutable std::unordered_map<int64_t, int64_t> dayOffsets_;  // kMixedDay: a change that day
    mutable std::unordered_map<int64_t, int64_t> quarterOffsets_;
    mutable int64_t lastDay_ = INT64_MIN;
    mutable int64_t lastDayOffset_ = 0;
};

class WebAds final : public AdService {
public:
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, std::function<void(AdResult)> done) override;
    // The shell reports the end of ad `id`.
    void Finished(int id, const std::string& result);

private:
    std::map<int, std::function<void(AdResult)>> pending_;
    int nextId_ = 1;
};

class WebAudio final : public AudioOutput {
public:
    void Play(SoundEffect effect, float volume) override;
    void Loop(SoundEffect effect, bool on) override;
    void Vibrate() override;
};

class WebToasts final : public ToastService {
public:
    void Show(const std::string& text, double seconds) override;
};

// Writes into the page's polite live region #announcer (outside every
// screen, so a screen switch does not cut an announcement short).
class WebAnnouncer final : public Announcer {
public:
    void Announce(const std::string& text) override;
};

class WebShare final : public ShareService {
public:
    std::string PersistentDataPath() const override { return "/persistent/"; }
    void CaptureScreenshot(const std::string& path, const std::string& cardText) override;
    void Share(const ShareRequest& request) override;
    void OpenStorePage(const std::string& url) override;
};

// The browser console. Routine lines are wanted only in a debugging page
// (?log); faults are always written.
class ConsoleLog final : public DebugLog {
public:
    void SetListening(bool listening) { listening_ = listening; }
    bool Listening() const override { return listening_; }
    void Write(const std::string& line) override;

private:
    bool listening_ = false;
};

// Input events from the page, gathered for the next frame.
class WebInput final : public InputState {
public:
    bool BackReleasedThisFrame() const override { return back_; }
    const std::vector<PointerSample>& PointerThisFrame() const override { return pointer_; }
    void PressBack() { nextBack_ = true; }
    void AddPointer(PointerSample sample) { nextPointer_.push_back(sample); }
    // Makes what arrived since the last frame this frame's input.
    void BeginFrame();

private:
    bool back_ = false;
    bool nextBack_ = false;
    std::vector<PointerSample> pointer_;
    std::vector<PointerSample> nextPointer_;
};

}  // namespace aptiquiz::web
