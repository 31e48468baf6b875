#pragma once
// The sound and vibration switches of the main menu. Each change is stored
// at once ("GameSound", "GameVibration": 1 on, 0 off), and the sound-effect
// service reads the stored switches on every request; turning a switch on
// plays the button click (if sound is on).

#include "platform/screen_context.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {

class IAPclick {
public:
    // The first switches created register here while the slot is empty.
    static IAPclick* intance;

    explicit IAPclick(ScreenContext& context);
    ~IAPclick();
    IAPclick(const IAPclick&) = delete;
    IAPclick& operator=(const IAPclick&) = delete;

    void Start();

    Toggle& soundToggle;
    Toggle& vibrationToggle;

private:
    void Listen(Toggle& toggle, std::string_view key);

    Services& services_;
    SoundEffects sound_;
};

}  // namespace aptiquiz
