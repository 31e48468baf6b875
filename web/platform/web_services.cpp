#include "web_services.h"

#include <cmath>

using val = aptiquiz::web::JsValue;

namespace aptiquiz::web {

namespace {
std::string EffectName(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::kButtonClick:
            return "buttonclick";
        case SoundEffect::kTick:
            return "tick";
        case SoundEffect::kGift:
            return "gift";
    }
    return "buttonclick";
}
}  // namespace

val Shell() {
    return val::global("aptiquizShell");
}

std::optional<std::string> WebStore::Get(std::string_view key) const {
    const val shell = Shell();
    const int version = shell.call<int>("storeVersion");
    if (version != version_) {
        cache_.clear();
        version_ = version;
    }
    if (const auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
    const val value = shell.call<val>("storeGet", std::string(key));
    std::optional<std::string> text;
    if (!value.isNull() && !value.isUndefined()) text = value.as<std::string>();
    cache_.emplace(std::string(key), text);
    return text;
}

void WebStore::Set(std::string_view key, const std::string& value) {
    Shell().call<void>("storeSet", std::string(key), value);
    cache_.insert_or_assign(std::string(key), value);
}

int32_t WebStore::AddInt(std::string_view key, int32_t delta, const IntBounds& bounds) {
    const int32_t sum = Shell().call<int>("storeAdd", std::string(key), delta, bounds.fallback,
                                          bounds.lowest, bounds.highest);
    cache_.insert_or_assign(std::string(key), IntText(sum));
    return sum;
}

void WebStore::DeleteAll() {
    Shell().call<void>("storeClear");
    cache_.clear();
}

int64_t WebClock::NowUtc() const {
    const double millis = val::global("Date").call<double>("now");
    return kUnixEpochFileTime + static_cast<int64_t>(std::llround(millis)) * 10'000;
}

namespace {
constexpr int64_t kClockDay = 24 * 60 * kTicksPerMinute;
constexpr int64_t kQuarterHour = 15 * kTicksPerMinute;
constexpr int64_t kMixedDay = INT64_MIN;
constexpr size_t kMostKept = 100'000;
int64_t FloorDiv(int64_t value, int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}
}  // namespace

int64_t WebClock::AskedOffset(int64_t utc) const {
    const double millis = static_cast<double>((utc - kUnixEpochFileTime) / 10'000);
    const val date = val::global("Date").new_(millis);
    // getTimezoneOffset is UTC minus local, in minutes.
    const int minutes = date.call<int>("getTimezoneOffset");
    return -static_cast<int64_t>(minutes) * kTicksPerMinute;
}

int64_t WebClock::UtcOffset(int64_t utc) const {
    const int64_t day = FloorDiv(utc, kClockDay);
    if (day == lastDay_) return lastDayOffset_;
    auto known = dayOffsets_.find(day);
    if (known == dayOffsets_.end()) {
        if (dayOffsets_.size() >= kMostKept) dayOffsets_.clear();
        const int64_t first = AskedOffset(day * kClockDay);
        const int64_t last = AskedOffset((day + 1) * kClockDay - kQuarterHour);
        known = dayOffsets_.emplace(day, first == last ? first : kMixedDay).first;
    }
    if (known->second != kMixedDay) {
        lastDay_ = day;
        lastDayOffset_ = known->second;
        return known->second;
    }
    const int64_t quarter = FloorDiv(utc, kQuarterHour);
    if (const auto asked = quarterOffsets_.find(quarter); asked != quarterOffsets_.end()) {
        return asked->second;
    }
    if (quarterOffsets_.size() >= kMostKept) quarterOffsets_.clear();
    return quarterOffsets_[quarter] = AskedOffset(quarter * kQuarterHour);
}

bool WebAds::IsReady(std::string_view placement) {
    return Shell().call<bool>("adReady", std::string(placement));
}

void WebAds::Show(std::string_view placement, std::function<void(AdResult)> done) {
    const int id = nextId_++;
    pending_[id] = std::move(done);
    Shell().call<void>("showAd", std::string(placement), id);
}

void WebAds::Finished(int id, const std::string& result) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    std::function<void(AdResult)> done = std::move(it->second);
    pending_.erase(it);
    const AdResult outcome = result == "finished"  ? AdResult::kFinished
                             : result == "skipped" ? AdResult::kSkipped
                                                   : AdResult::kFailed;
    if (done) done(outcome);
}

void WebAudio::Play(SoundEffect effect, float volume) {
    Shell().call<void>("playSound", EffectName(effect), static_cast<double>(volume));
}

void WebAudio::Loop(SoundEffect effect, bool on) {
    Shell().call<void>("loopSound", EffectName(effect), on);
}

void WebAudio::Vibrate() {
    Shell().call<void>("vibrate");
}

void WebToasts::Show(const std::string& text, double seconds) {
    Shell().call<void>("toast", text, seconds);
}

void WebAnnouncer::Announce(const std::string& text) {
    val region = val::global("document").call<val>("getElementById", std::string("announcer"));
    if (region.isNull() || region.isUndefined()) return;
    // Emptied first, so the same text said twice is heard twice.
    region.set("textContent", std::string());
    region.set("textContent", text);
}

void WebShare::CaptureScreenshot(const std::string& path, const std::string& cardText) {
    Shell().call<void>("captureScreenshot", path, cardText);
}

void WebShare::Share(const ShareRequest& request) {
    val details = val::object();
    details.set("file", request.file);
    details.set("type", request.mimeType);
    details.set("text", request.text);
    details.set("title", request.chooserTitle);
    Shell().call<void>("share", details);
}

void WebShare::OpenStorePage(const std::string& url) {
    Shell().call<void>("openStorePage", url);
}

void ConsoleLog::Write(const std::string& line) {
    val::global("console").call<void>("log", line);
}

void WebInput::BeginFrame() {
    back_ = nextBack_;
    nextBack_ = false;
    pointer_.swap(nextPointer_);
    nextPointer_.clear();
}

}  // namespace aptiquiz::web
