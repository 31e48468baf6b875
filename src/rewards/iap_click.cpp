#include "rewards/iap_click.h"

#include "store/stored_keys.h"

namespace aptiquiz {

IAPclick* IAPclick::intance = nullptr;

IAPclick::IAPclick(ScreenContext& context)
    : soundToggle(context.layout.toggle("soundToggle")),
      vibrationToggle(context.layout.toggle("vibrationToggle")),
      services_(context.services),
      sound_(context.services) {
    if (intance == nullptr) intance = this;
}

IAPclick::~IAPclick() {
    if (intance == this) intance = nullptr;
}

void IAPclick::Start() {
    // The switches show what is stored, so that a switch turned off stays
    // off the next time the menu opens; set silently, this stores nothing
    // and clicks nothing.
    soundToggle.SetOnSilently(sound_.SoundOn());
    vibrationToggle.SetOnSilently(sound_.VibrationOn());
    Listen(soundToggle, keys::kGameSound.name);
    Listen(vibrationToggle, keys::kGameVibration.name);
}

void IAPclick::Listen(Toggle& toggle, std::string_view key) {
    toggle.RemoveAllListeners();
    toggle.OnChanged([this, key](bool on) {
        services_.store.SetInt(key, on ? 1 : 0);
        if (on) sound_.ButtonClick();
    });
}

}  // namespace aptiquiz
