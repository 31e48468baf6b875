#pragma once
// The sound-effect service every screen plays through. It reads the stored
// switches "GameSound" and "GameVibration" on every request, so flipping a
// switch takes effect at once on every screen.

#include "platform/services.h"
#include "platform/settings_store.h"

namespace aptiquiz {

class SoundEffects {
public:
    SoundEffects(AudioOutput& audio, const SettingsStore& store) : audio_(audio), store_(store) {}
    explicit SoundEffects(Services& services) : SoundEffects(services.audio, services.store) {}

    // The button-click sound once at full volume.
    void ButtonClick();
    // A given sound once at the given volume.
    void PlaySingle(SoundEffect effect, float volume);
    // (Re)starts the ticking timer sound on the effect channel.
    void StartTimerSound();
    // Stops the effect channel whatever the switches say: stopping is always harmless.
    void StopTimerSound();
    // A brief vibration.
    void Vibrate();

    bool SoundOn() const;
    bool VibrationOn() const;

private:
    AudioOutput& audio_;
    const SettingsStore& store_;
};

}  // namespace aptiquiz
