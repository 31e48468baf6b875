#pragma once
// The platform services a screen reaches besides its layout. Each is a small
// interface; Services bundles references to one front end's implementations.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/history.h"
#include "platform/random.h"
#include "platform/settings_store.h"

namespace aptiquiz {

class DebugLog {
public:
    virtual ~DebugLog() = default;
    // Whether anyone reads the routine lines (what a generator found, the
    // answer prepared). Their writers ask first, so a log that nobody reads
    // costs no formatting; a fault is written regardless.
    virtual bool Listening() const { return true; }
    virtual void Write(const std::string& line) = 0;
    // A log that keeps its lines end to end in one buffer may lend writers
    // room for `size` characters at its end, so a line is built in place and
    // taken by EndLine instead of copied in whole; null where lines go
    // anywhere else.
    virtual char* LineRoom(size_t /*size*/) { return nullptr; }
    // Takes what was written from the room last lent up to `end` as a line.
    virtual void EndLine(const char* /*end*/) {}
};

// A log that nobody reads.
class SilentLog final : public DebugLog {
public:
    bool Listening() const override { return false; }
    void Write(const std::string&) override {}
};

enum class AdResult { kFailed, kSkipped, kFinished };

// Placements "video" (interstitial) and "rewardedVideo" (rewarded).
class AdService {
public:
    virtual ~AdService() = default;
    virtual bool IsReady(std::string_view placement) = 0;
    // Shows the ad; `done` is called once, later, with the outcome.
    virtual void Show(std::string_view placement, std::function<void(AdResult)> done) = 0;
};

enum class SoundEffect { kButtonClick, kTick, kGift };

// Raw audio and haptics; the stored switches are honoured by the
// sound-effect service above this.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(SoundEffect effect, float volume = 1.0f) = 0;
    // Starts (true) or stops a looping sound, such as the offer's ticking.
    virtual void Loop(SoundEffect effect, bool on) = 0;
    virtual void Vibrate() = 0;
};

class ToastService {
public:
    virtual ~ToastService() = default;
    virtual void Show(const std::string& text, double seconds) = 0;
};

// Tells screen-reader users something without moving focus ("10 seconds
// left"); sighted players see the same on screen.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void Announce(const std::string& text) = 0;
};

struct ShareRequest {
    std::string file;      // "file://" + path
    std::string mimeType;  // "image/png"
    std::string text;
    std::string chooserTitle;
};

class ShareService {
public:
    virtual ~ShareService() = default;
    // The app's persistent data folder, ending in a separator.
    virtual std::string PersistentDataPath() const = 0;
    // Keeps the share card at `path` (replacing it): the picture of
    // `cardText`, the card's lines joined by "\n". A front end may draw the
    // picture only when it is shared.
    virtual void CaptureScreenshot(const std::string& path, const std::string& cardText) = 0;
    virtual void Share(const ShareRequest& request) = 0;
    virtual void OpenStorePage(const std::string& url) = 0;
};

class Navigator {
public:
    virtual ~Navigator() = default;
    // Takes effect at the end of the current frame or event.
    virtual void SwitchScreen(const std::string& name) = 0;
    virtual void Quit() = 0;
};

// What the player did this frame, read by per-frame checks.
struct PointerSample {
    enum class Phase { kBegan, kMoved, kEnded };
    Phase phase;
    float x;  // pad units: 0..1 across the rough-work pad, left to right
    float y;  // pad units: 0..1, bottom to top
};

class InputState {
public:
    virtual ~InputState() = default;
    virtual bool BackReleasedThisFrame() const = 0;
    virtual const std::vector<PointerSample>& PointerThisFrame() const = 0;
};

struct Services {
    SettingsStore& store;
    Random& random;
    LocalClock& clock;
    AdService& ads;
    AudioOutput& audio;
    ToastService& toast;
    ShareService& share;
    DebugLog& log;
    Navigator& navigator;
    InputState& input;
    Announcer& announcer;
    HistoryStore& history;
};

}  // namespace aptiquiz
