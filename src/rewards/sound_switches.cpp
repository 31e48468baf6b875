#include "rewards/sound_switches.h"

#include "store/stored_keys.h"

namespace aptiquiz {

SoundSwitches::SoundSwitches(ScreenContext& context)
    : soundSwitch(context.layout.toggle("soundToggle")),
      vibrationSwitch(context.layout.toggle("vibrationToggle")),
      practiceSwitch(context.layout.toggle("practiceToggle")),
      services_(context.services),
      sound_(context.services) {}

void SoundSwitches::Start() {
    // The switches show what is stored, so that a switch turned off stays
    // off the next time the menu opens; set silently, this stores nothing
    // and clicks nothing.
    soundSwitch.SetOnSilently(sound_.SoundOn());
    vibrationSwitch.SetOnSilently(sound_.VibrationOn());
    practiceSwitch.SetOnSilently(keys::kPractice.Read(services_.store) == 1);
    Listen(soundSwitch, keys::kGameSound.name);
    Listen(vibrationSwitch, keys::kGameVibration.name);
    Listen(practiceSwitch, keys::kPractice.name);
}

void SoundSwitches::Listen(Toggle& toggle, std::string_view key) {
    toggle.RemoveAllListeners();
    toggle.OnChanged([this, key](bool on) {
        services_.store.SetInt(key, on ? 1 : 0);
        if (on) sound_.ButtonClick();
    });
}

}  // namespace aptiquiz
