/*
 * Exercises the main menu's gift from tap to payout: a queued random amount goes in through
 * OnGiftClick, and the stored points, the toast, the label and the stored LastBonusTime are read
 * back. That stored time decides whether the gift is ready or counting down. Two ways of passing
 * time matter here: app.Wait runs the game along with its countdown, while MoveClock shifts only
 * the device clock, so a Wait must follow before the label shows the shift. Cases needing their
 * own store, layout or clock start a fresh app.
 */
#include <gtest/gtest.h>

#include "menus/menu_fixture.h"
#include "platform/clock.h"
#include "store/stored_keys.h"

namespace aptiquiz::menutest {
namespace {

// Ticks are the unit of the device clock and of LastBonusTime, so waits can be added to either
// directly.
constexpr int64_t kDay = 1440 * kTicksPerMinute;
constexpr int64_t kHour = 60 * kTicksPerMinute;

class RewardGiftTest : public MenuTest {
protected:
    // Installs the settings before opening the screen, which reads them from its layout. The
    // lambda holds its own copy, so it keeps no reference to the parameter once this returns.
    void OpenWithSettings(std::vector<std::pair<std::string, std::string>> settings) {
        app.SetLayoutSetup([settings](const std::string&, headless::HeadlessLayout& layout) {
            for (const auto& [name, value] : settings) layout.SetSetting(name, value);
        });
        Open("Main");
    }
    // The amount has to be queued before the tap, because the tap itself makes the draw.
    void Collect(int32_t gift) {
        app.platform.random.Queue({gift});
        Do("OnGiftClick");
    }
    // Moves the device clock without time passing for the game.
    void MoveClock(int64_t ticks) {
        app.platform.clock.SetUtc(app.platform.clock.NowUtc() + ticks);
    }
    bool GiftClickable() { return Field("startButton").IsInteractable(); }
};

// The label fades out over the first 0.4 s of a second and back in by 0.8 s, so 0.6 s falls
// halfway. The middle check allows 0.05 because the alpha is still moving there. The last wait
// ends at 1.4 s, which is 0.4 s into the next blink.
TEST_F(RewardGiftTest, FreshInstallHasTheGiftReadyAndBlinking) {
    Open("Main");
    EXPECT_EQ(Text("giftLable"), "READY!");
    EXPECT_TRUE(GiftClickable());
    app.Wait(0.4);
    EXPECT_FLOAT_EQ(Field("giftLableGroup").Alpha(), 0.0f);
    app.Wait(0.2);
    EXPECT_NEAR(Field("giftLableGroup").Alpha(), 0.5f, 0.05f);
    app.Wait(0.2);
    EXPECT_FLOAT_EQ(Field("giftLableGroup").Alpha(), 1.0f);
    app.Wait(0.6);  // the next second's blink
    EXPECT_FLOAT_EQ(Field("giftLableGroup").Alpha(), 0.0f);
}

TEST_F(RewardGiftTest, CollectingPaysStoresTheNextTimeAndCelebrates) {
    Store("points", 10);
    Open("Main");
    // Read before the tap, with no Wait in between, so the stored time can be compared exactly.
    const int64_t now = app.platform.clock.NowUtc();
    Collect(55);
    EXPECT_EQ(Stored("points"), 65);
    ASSERT_EQ(app.platform.toasts.Toasts().size(), 1u);
    EXPECT_EQ(app.platform.toasts.Toasts()[0].text, "You got 55 Star");
    EXPECT_EQ(app.platform.toasts.Toasts()[0].seconds, 3.0);
    EXPECT_EQ(app.platform.store.GetString("LastBonusTime"), std::to_string(now + kDay));
    // Straight after the tap the label already reads one second below the full wait; the other
    // countdown values in these tests carry the same offset.
    EXPECT_EQ(Text("giftLable"), "23:59:59");
    EXPECT_FALSE(GiftClickable());
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Played("gift"), 1u);
    EXPECT_EQ(Field("giftParticle").Spawned(), 1);
    EXPECT_TRUE(Shown("giftBlackScreen"));
    EXPECT_FALSE(Shown("Menu"));

    app.Wait(1.0);
    EXPECT_EQ(Text("giftLable"), "23:59:58");
    EXPECT_EQ(Text("CoinText"), "65");
    // The waits add up to 3.4 s here and 3.5 s after the next one, which pins the end of the
    // celebration between them.
    app.Wait(2.4);
    EXPECT_TRUE(Shown("giftBlackScreen"));
    app.Wait(0.1);
    EXPECT_FALSE(Shown("giftBlackScreen"));
    EXPECT_TRUE(Shown("Menu"));
}

TEST_F(RewardGiftTest, WaitingGiftCollectsNothing) {
    Open("Main");
    Collect(50);
    Collect(60);  // a second tap before the button went unclickable
    // A second payout would make this 110.
    EXPECT_EQ(Stored("points"), 50);
    EXPECT_EQ(Field("giftParticle").Spawned(), 1);
    EXPECT_EQ(app.platform.toasts.Toasts().size(), 1u);
}

// The gift amount is drawn in [minGiftApple, maxGiftApple): a scripted value
// at the upper bound is reported as out of the draw's range.
TEST_F(RewardGiftTest, GiftAmountBoundsComeFromTheLayoutWithDefaults) {
    struct Row {
        const char* label;
        std::vector<std::pair<std::string, std::string>> settings;
        const char* range;
    };
    // One unusable bound discards the pair: a minimum of -30 alone still gives [40, 70), and a
    // reversed pair is not swapped.
    const Row rows[] = {
        {"defaults", {}, "[40, 70)"},
        {"layout values", {{"minGiftApple", "10"}, {"maxGiftApple", "20"}}, "[10, 20)"},
        {"reversed pair", {{"minGiftApple", "90"}, {"maxGiftApple", "20"}}, "[40, 70)"},
        {"negative bound", {{"minGiftApple", "-30"}}, "[40, 70)"},
        {"not a number", {{"maxGiftApple", "many"}}, "[40, 70)"},
    };
    for (const Row& row : rows) {
        headless::HeadlessApp fresh;
        fresh.SetLayoutSetup([&row](const std::string&, headless::HeadlessLayout& layout) {
            for (const auto& [name, value] : row.settings) layout.SetSetting(name, value);
        });
        fresh.Open("Main");
        // 1000 lies outside each of the ranges above, so the draw must report an error, and the
        // error's text reveals the bounds that were used.
        fresh.platform.random.Queue({1000});
        ASSERT_TRUE(fresh.app().Invoke("OnGiftClick"));
        ASSERT_TRUE(fresh.platform.random.error().has_value()) << row.label;
        EXPECT_NE(fresh.platform.random.error()->find(row.range), std::string::npos)
            << row.label << ": " << *fresh.platform.random.error();
    }
}

// 40 and 69 are the two ends of the half-open range [40, 70). Each needs its own app, since a
// second gift in the same one would have to wait.
TEST_F(RewardGiftTest, DefaultGiftsRunFrom40To69) {
    for (const int32_t gift : {40, 69}) {
        headless::HeadlessApp fresh;
        fresh.Open("Main");
        fresh.platform.random.Queue({gift});
        ASSERT_TRUE(fresh.app().Invoke("OnGiftClick"));
        // The message is evaluated only when the expectation fails, and then the error is present
        // to be dereferenced.
        EXPECT_FALSE(fresh.platform.random.error().has_value()) << *fresh.platform.random.error();
        EXPECT_EQ(fresh.platform.store.GetInt("points"), gift);
    }
}

TEST_F(RewardGiftTest, WaitingPeriodComesFromTheLayout) {
    // The setting counts minutes: 1 gives a wait of 60 seconds.
    OpenWithSettings({{"timeForNextGift", "1"}});
    Collect(40);
    EXPECT_EQ(Text("giftLable"), "00:00:59");
    app.Wait(59.0);
    // With one second left the label is already at zero, yet the gift stays locked until the full
    // 60 seconds are over.
    EXPECT_EQ(Text("giftLable"), "00:00:00");
    EXPECT_FALSE(GiftClickable());
    app.Wait(1.0);
    EXPECT_EQ(Text("giftLable"), "READY!");
    EXPECT_TRUE(GiftClickable());
}

TEST_F(RewardGiftTest, NegativeWaitingPeriodFallsBackToADay) {
    OpenWithSettings({{"timeForNextGift", "-5"}});
    Collect(40);
    EXPECT_EQ(Text("giftLable"), "23:59:59");
}

TEST_F(RewardGiftTest, ClockSetForwardADayMakesTheGiftReady) {
    Open("Main");
    Collect(40);
    MoveClock(kDay);
    app.Wait(1.0);
    EXPECT_EQ(Text("giftLable"), "READY!");
    EXPECT_TRUE(GiftClickable());
}

// The countdown shows the hours of the day only: a wait of 25 hours reads
// as 00:59:59.
TEST_F(RewardGiftTest, ClockSetBackLengthensTheWait) {
    // The next gift is due 24 hours after the tap. Setting the clock back makes that 25 hours; one
    // second later 24:59:59 remain, shown one second lower and without the day as 00:59:58. Moving
    // on a day leaves 00:59:59, and another second brings the label to 00:59:57.
    Open("Main");
    Collect(40);
    MoveClock(-kHour);
    app.Wait(1.0);
    EXPECT_EQ(Text("giftLable"), "00:59:58");
    MoveClock(kDay);  // a day on from the setback: an hour still to wait
    app.Wait(1.0);
    EXPECT_EQ(Text("giftLable"), "00:59:57");
    EXPECT_FALSE(GiftClickable());
}

TEST_F(RewardGiftTest, NextGiftTimeSurvivesARestart) {
    // Declared outside both apps so that it outlives the first one and carries LastBonusTime to
    // the second.
    headless::MemoryStore store;
    {
        headless::HeadlessApp first(1, &store);
        first.Open("Main");
        first.platform.random.Queue({45});
        ASSERT_TRUE(first.app().Invoke("OnGiftClick"));
    }
    headless::HeadlessApp second(1, &store);
    // Two of the 24 hours have gone by when the second app opens, leaving 22, shown as 21:59:59.
    second.platform.clock.SetUtc(second.platform.clock.NowUtc() + 2 * kHour);
    second.Open("Main");
    EXPECT_EQ(second.layout().Get("giftLable").Text(), "21:59:59");
    EXPECT_FALSE(second.layout().Get("startButton").IsInteractable());
}

// On the clock's last day the next gift would fall past the end of time,
// where it read back as "now" and paid on every tap: it is the last gift.
TEST_F(RewardGiftTest, AGiftOnTheClocksLastDayIsTheLastOne) {
    // Two hours before the end a full day's wait would overshoot by 22 hours, so the stored time
    // is held at the end itself.
    app.platform.clock.SetUtc(kClockEndFileTime - 2 * kHour);
    Store("points", 0);
    Open("Main");
    Collect(50);
    EXPECT_EQ(Stored("points"), 50);
    EXPECT_EQ(app.platform.store.GetString("LastBonusTime"), std::to_string(kClockEndFileTime));
    // Each tap comes a second later, still well before the stored time; if any of them paid, the
    // points would pass 50.
    for (int tap = 0; tap < 3; ++tap) {
        app.Wait(1.0);
        Collect(50);
    }
    EXPECT_EQ(Stored("points"), 50);
    EXPECT_FALSE(GiftClickable());
    EXPECT_NE(Text("giftLable"), "READY!");
}

TEST_F(RewardGiftTest, DamagedNextGiftTimeReadsAsNow) {
    // Includes a well-formed number, the largest int64_t, so parsing alone is not enough to accept
    // a value.
    for (const char* damaged : {"tomorrow", "", "-1", "9223372036854775807"}) {
        headless::HeadlessApp fresh;
        fresh.platform.store.SetString("LastBonusTime", damaged);
        fresh.Open("Main");
        EXPECT_EQ(fresh.layout().Get("giftLable").Text(), "READY!") << damaged;
        // Checked again after a second, because the label is refreshed while the screen is open.
        fresh.Wait(1.0);
        EXPECT_EQ(fresh.layout().Get("giftLable").Text(), "READY!") << damaged;
    }
}

// Without a storePage setting a built-in address is opened; the second app shows the layout's
// setting replacing it.
TEST_F(RewardGiftTest, RateGameOpensTheStorePage) {
    Open("Main");
    Do("RateGame");
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(app.platform.share.StorePages(), std::vector<std::string>{"https://aptiquiz.app/"});

    headless::HeadlessApp other;
    other.SetLayoutSetup([](const std::string&, headless::HeadlessLayout& layout) {
        layout.SetSetting("storePage", "https://example.org/aptiquiz");
    });
    other.Open("Main");
    ASSERT_TRUE(other.app().Invoke("RateGame"));
    EXPECT_EQ(other.platform.share.StorePages(),
              std::vector<std::string>{"https://example.org/aptiquiz"});
}

TEST_F(RewardGiftTest, GiftSoundFollowsTheSoundSwitch) {
    Store("GameSound", 0);
    Open("Main");
    Collect(40);
    EXPECT_EQ(Played("gift"), 0u);
    EXPECT_EQ(Clicks(), 0u);
    // Muting affects only what is heard: the gift still pays.
    EXPECT_EQ(Stored("points"), 40);
}

}  // namespace
}  // namespace aptiquiz::menutest
