// The sound-effect service reads the stored switches on every request.

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "rewards/sound_effects.h"

namespace aptiquiz {
namespace {

struct SwitchCase {
    const char* sound;      // stored "GameSound", nullptr for missing
    const char* vibration;  // stored "GameVibration"
    // The complete event list in call order; an extra, missing or reordered event fails the
    // comparison.
    std::vector<std::string> heard;
};

// A missing key counts as on, and the two switches act independently: with sound at 0, vibration
// is still heard, and the reverse. The stop event is expected in each row because it is sent
// whatever GameSound holds.
TEST(SoundEffectsTest, EachRequestHonoursTheStoredSwitches) {
    const SwitchCase cases[] = {
        {nullptr, nullptr, {"buttonclick", "tick", "loop tick on", "loop tick off", "vibrate"}},
        {"1", "1", {"buttonclick", "tick", "loop tick on", "loop tick off", "vibrate"}},
        {"0", "1", {"loop tick off", "vibrate"}},  // stopping is always harmless
        {"1", "0", {"buttonclick", "tick", "loop tick on", "loop tick off"}},
        {"2", "2", {"loop tick off"}},  // only 1 means on
    };
    for (const SwitchCase& c : cases) {
        headless::MemoryStore store;
        headless::CapturingAudio audio;
        // nullptr leaves the key out of the store altogether, which is a different case from
        // storing a value.
        if (c.sound) store.Set("GameSound", c.sound);
        if (c.vibration) store.Set("GameVibration", c.vibration);
        SoundEffects sound(audio, store);
        sound.ButtonClick();
        sound.PlaySingle(SoundEffect::kTick, 0.5f);
        sound.StartTimerSound();
        sound.StopTimerSound();
        sound.Vibrate();
        EXPECT_EQ(audio.Events(), c.heard)
            << (c.sound ? c.sound : "-") << (c.vibration ? c.vibration : "-");
    }
}

TEST(SoundEffectsTest, ASwitchChangeTakesEffectAtOnce) {
    headless::MemoryStore store;
    headless::CapturingAudio audio;
    // The same service object is used before and after the change, so a value cached at
    // construction would fail. Only the second click may be recorded.
    SoundEffects sound(audio, store);
    store.SetInt("GameSound", 0);
    sound.ButtonClick();
    store.SetInt("GameSound", 1);
    sound.ButtonClick();
    EXPECT_EQ(audio.Events(), std::vector<std::string>{"buttonclick"});
}

}  // namespace
}  // namespace aptiquiz
