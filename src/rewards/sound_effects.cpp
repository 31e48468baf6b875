#include "rewards/sound_effects.h"

#include "store/stored_keys.h"

namespace aptiquiz {

// Only the value 1 means on: a switch stored as anything else stays silent.
bool SoundEffects::SoundOn() const {
    return keys::kGameSound.Read(store_) == 1;
}
bool SoundEffects::VibrationOn() const {
    return keys::kGameVibration.Read(store_) == 1;
}

void SoundEffects::ButtonClick() {
    PlaySingle(SoundEffect::kButtonClick, 1.0f);
}

void SoundEffects::PlaySingle(SoundEffect effect, float volume) {
    if (SoundOn()) audio_.Play(effect, volume);
}

void SoundEffects::StartTimerSound() {
    if (SoundOn()) audio_.Loop(SoundEffect::kTick, true);
}

void SoundEffects::StopTimerSound() {
    audio_.Loop(SoundEffect::kTick, false);
}

void SoundEffects::Vibrate() {
    if (VibrationOn()) audio_.Vibrate();
}

}  // namespace aptiquiz
