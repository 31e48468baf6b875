/*
 * Covers the main menu's sound, vibration and practice toggles in both directions: opening the
 * screen sets them from the store, and flipping one writes 0 or 1 back. Opening must neither write
 * a key nor click, whereas turning a toggle on clicks if sound is on. Stored values are put in
 * place before Open, since that is when the toggles pick them up.
 */
#include <gtest/gtest.h>

#include "menus/menu_fixture.h"
#include "rewards/sound_switches.h"

namespace aptiquiz::menutest {
namespace {

class SwitchesTest : public MenuTest {
protected:
    void Flip(const std::string& toggle, bool on) { Field(toggle).SetOn(on); }
};

TEST_F(SwitchesTest, FreshInstallHasSoundAndVibrationOn) {
    Open("Main");
    EXPECT_TRUE(Field("soundToggle").IsOn());
    EXPECT_TRUE(Field("vibrationToggle").IsOn());
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_FALSE(app.platform.store.HasKey("GameSound"));  // showing is not storing
}

TEST_F(SwitchesTest, SwitchesShowWhatIsStored) {
    Store("GameSound", 0);
    Store("GameVibration", 0);
    Open("Main");
    EXPECT_FALSE(Field("soundToggle").IsOn());
    EXPECT_FALSE(Field("vibrationToggle").IsOn());
    EXPECT_EQ(Clicks(), 0u);
}

// Practice mode is off until the player turns it on, and then stays on.
TEST_F(SwitchesTest, PracticeSwitchStartsOffAndShowsWhatIsStored) {
    Open("Main");
    EXPECT_FALSE(Field("practiceToggle").IsOn());
    EXPECT_FALSE(app.platform.store.HasKey("Practice"));
    Store("Practice", 1);
    // Opened again because the toggle takes its position from the store on opening.
    Open("Main");
    EXPECT_TRUE(Field("practiceToggle").IsOn());
    Store("Practice", 7);  // not 1: timed
    Open("Main");
    EXPECT_FALSE(Field("practiceToggle").IsOn());
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(SwitchesTest, EachChangeIsStoredAndTurningOnClicks) {
    struct Row {
        const char* toggle;
        const char* key;
    };
    for (const Row& row : {Row{"soundToggle", "GameSound"}, Row{"vibrationToggle", "GameVibration"},
                           Row{"practiceToggle", "Practice"}}) {
        headless::HeadlessApp fresh;
        fresh.Open("Main");
        auto& toggle = fresh.layout().Get(row.toggle);
        // Counts on the fresh app of this row, so clicks from earlier rows cannot leak in.
        const auto clicks = [&fresh] {
            const auto& events = fresh.platform.audio.Events();
            return std::count(events.begin(), events.end(), "buttonclick");
        };
        toggle.SetOn(false);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(fresh.platform.store.GetInt(row.key, -1), 0) << row.toggle;
        EXPECT_EQ(clicks(), 0) << row.toggle;
        toggle.SetOn(true);
        EXPECT_EQ(fresh.platform.store.GetInt(row.key, -1), 1) << row.toggle;
        // For soundToggle the click can be heard only if the 1 is stored before the click is
        // requested.
        EXPECT_EQ(clicks(), 1) << row.toggle;  // one listener, one click
    }
}

// Sound goes off first, so the later vibration change is stored but stays silent.
TEST_F(SwitchesTest, TurningVibrationOnClicksOnlyWithSoundOn) {
    Open("Main");
    Flip("soundToggle", false);
    Flip("vibrationToggle", false);
    Flip("vibrationToggle", true);
    EXPECT_EQ(Stored("GameVibration"), 1);
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(SwitchesTest, SoundOffSilencesEveryScreenAtOnce) {
    Open("Main");
    Flip("soundToggle", false);
    // No screen is reopened between the flip and these buttons, so they must follow the new value
    // straight away.
    Do("InventoryChange");
    EXPECT_EQ(Clicks(), 0u);
    Do("BacktoMainMenu");
    EXPECT_EQ(Clicks(), 0u);
}

}  // namespace
}  // namespace aptiquiz::menutest
