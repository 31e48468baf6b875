#pragma once
// The sound, vibration and practice-mode switches of the main menu. Each
// change is stored at once ("GameSound", "GameVibration", "Practice": 1 on,
// 0 off); the sound-effect service reads the stored switches on every
// request and the quiz reads "Practice" when a stage starts. Turning a
// switch on plays the button click (if sound is on).

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class SoundSwitches {
public:
    explicit SoundSwitches(ScreenContext& context);

    void Start();

    Toggle& soundSwitch;
    Toggle& vibrationSwitch;
    Toggle& practiceSwitch;

private:
    void Listen(Toggle& toggle, std::string_view key);

    Services& services_;
    SoundEffects sound_;
};

}  // namespace aptiquiz
