#include "platform/headless/headless.h"

#include <utility>

#include "platform/number_text.h"

namespace aptiquiz::headless {

void RecordedElement::SetOn(bool on) {
    on_ = on;
    for (auto& listener : listeners_) listener(on);
}

void RecordedElement::OnChanged(std::function<void(bool)> listener) {
    listeners_.push_back(std::move(listener));
}

StrokeSurface::StrokeId RecordedElement::AddStroke(float x, float y, const std::string& tag) {
    const StrokeId id = nextStroke_++;
    strokes_[id] = Stroke{tag, {{x, y}}};
    return id;
}

void RecordedElement::MoveStroke(StrokeId id, float x, float y) {
    auto it = strokes_.find(id);
    if (it != strokes_.end()) it->second.points.emplace_back(x, y);
}

std::vector<StrokeSurface::StrokeId> RecordedElement::StrokesTagged(const std::string& tag) const {
    std::vector<StrokeId> tagged;
    for (const auto& [id, stroke] : strokes_) {
        if (stroke.tag == tag) tagged.push_back(id);
    }
    return tagged;
}

int HeadlessLayout::ListSize(std::string_view name) const {
    auto it = lists_.find(name);
    return it == lists_.end() ? kDefaultListSize : it->second;
}

std::vector<Image*> HeadlessLayout::images(std::string_view name) {
    std::vector<Image*> entries;
    const int size = ListSize(name);
    for (int i = 0; i < size; ++i) {
        entries.push_back(&Get(std::string(name) + "[" + std::to_string(i) + "]"));
    }
    return entries;
}

std::optional<std::string> HeadlessLayout::Setting(std::string_view name) const {
    auto it = settings_.find(name);
    if (it == settings_.end()) return std::nullopt;
    return it->second;
}

void HeadlessLayout::DefineList(std::string_view name, int size) {
    lists_[std::string(name)] = size;
}

void HeadlessLayout::SetSetting(std::string_view name, const std::string& value) {
    settings_[std::string(name)] = value;
}

RecordedElement& HeadlessLayout::Get(std::string_view name) {
    auto it = elements_.find(name);
    if (it == elements_.end()) {
        it = elements_.emplace(std::string(name), std::make_unique<RecordedElement>()).first;
    }
    return *it->second;
}

std::optional<std::string> MemoryStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Set(std::string_view key, const std::string& value) {
    values_[std::string(key)] = value;
}

bool FakeAdService::IsReady(std::string_view placement) {
    auto it = ready_.find(placement);
    return it != ready_.end() && it->second;
}

void FakeAdService::Show(std::string_view placement, std::function<void(AdResult)> done) {
    shown_.emplace_back(placement);
    pending_ = std::move(done);
}

void FakeAdService::SetReady(std::string_view placement, bool ready) {
    ready_[std::string(placement)] = ready;
}

bool FakeAdService::Finish(AdResult result) {
    if (!pending_) return false;
    std::function<void(AdResult)> done = std::move(pending_);
    pending_ = nullptr;
    done(result);
    return true;
}

std::string_view SoundEffectName(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::kButtonClick:
            return "buttonclick";
        case SoundEffect::kTick:
            return "tick";
        case SoundEffect::kGift:
            return "gift";
    }
    return "unknown";
}

void CapturingAudio::Play(SoundEffect effect, float) {
    events_.emplace_back(SoundEffectName(effect));
}

void CapturingAudio::Loop(SoundEffect effect, bool on) {
    events_.push_back("loop " + std::string(SoundEffectName(effect)) + (on ? " on" : " off"));
}

void CapturingLog::Write(const std::string& line) {
    lines_.Append(line);
    if (echo_) echo_(line);
}

void CapturingLog::EndLine(const char* end) {
    lines_.EndLine(end);
    if (echo_) echo_(lines_.back());
}

HeadlessPlatform::HeadlessPlatform(uint32_t seed)
    : fallback_(std::make_unique<MersenneRandom>(seed)) {
    random.SetFallback(fallback_.get());
}

void HeadlessPlatform::Reseed(uint32_t seed) {
    fallback_ = std::make_unique<MersenneRandom>(seed);
    random.SetFallback(fallback_.get());
}

Services HeadlessPlatform::services(Navigator& navigator) {
    return Services{store, random, clock,     ads,   audio,     toasts,
                    share, log,    navigator, input, announcer, history};
}

}  // namespace aptiquiz::headless
