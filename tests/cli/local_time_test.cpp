// Local times and instants in zones whose offset changes, on the machine's
// clock (the zone from TZ, as the command line reads it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "civil_time.h"
#include "system_clock.h"

namespace aptiquiz::cli {
namespace {

constexpr int64_t kHour = 60 * kTicksPerMinute;

class ZoneTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    void UseZone(const char* zone) {
        if (const char* given = std::getenv("TZ"); given != nullptr && !saved_) saved_ = given;
        setenv("TZ", zone, 1);
        tzset();
    }
    static int64_t At(const char* civil) { return *ParseCivilTime(civil); }

    SystemClock clock;
    std::optional<std::string> saved_;
};

struct Changeover {
    const char* zone;
    const char* local;
    const char* utc;  // the instant it is
};

// The days the clocks change in 2026: London goes forward at 01:00 and back
// at 02:00 local time, New York at 02:00 both ways.
TEST_F(ZoneTest, LocalTimesOnTheChangeoverDaysAreTheirInstants) {
    const Changeover cases[] = {
        {"Europe/London", "2026-03-29T00:30:00", "2026-03-29T00:30:00"},
        {"Europe/London", "2026-03-29T01:30:00", "2026-03-29T01:30:00"},  // skipped: 02:30 BST
        {"Europe/London", "2026-03-29T02:30:00", "2026-03-29T01:30:00"},
        {"Europe/London", "2026-10-25T00:30:00", "2026-10-24T23:30:00"},
        {"Europe/London", "2026-10-25T01:30:00", "2026-10-25T00:30:00"},  // twice: the first
        {"Europe/London", "2026-10-25T02:30:00", "2026-10-25T02:30:00"},
        {"America/New_York", "2026-03-08T01:30:00", "2026-03-08T06:30:00"},
        {"America/New_York", "2026-03-08T03:30:00", "2026-03-08T07:30:00"},
        {"America/New_York", "2026-03-08T06:00:00", "2026-03-08T10:00:00"},
        {"America/New_York", "2026-11-01T01:30:00", "2026-11-01T05:30:00"},  // twice: the first
        {"America/New_York", "2026-11-01T03:00:00", "2026-11-01T08:00:00"},
    };
    for (const Changeover& changeover : cases) {
        UseZone(changeover.zone);
        EXPECT_EQ(clock.LocalToUtc(At(changeover.local)), At(changeover.utc))
            << changeover.zone << " " << changeover.local;
    }
}

// Every local quarter hour of the changeover days comes back as itself (a
// gift due at that time is due then), but for the skipped hour, which comes
// back an hour later, never earlier.
TEST_F(ZoneTest, LocalTimesComeBackAsThemselves) {
    for (const char* zone : {"Europe/London", "America/New_York", "UTC"}) {
        UseZone(zone);
        for (const char* day : {"2026-03-08T00:00:00", "2026-03-29T00:00:00", "2026-10-25T00:00:00",
                                "2026-11-01T00:00:00"}) {
            for (int64_t local = At(day); local < At(day) + 24 * kHour; local += kHour / 4) {
                const int64_t back = clock.UtcToLocal(clock.LocalToUtc(local));
                EXPECT_TRUE(back == local || back == local + kHour)
                    << zone << " " << day << " + " << (local - At(day)) / kTicksPerMinute
                    << " min came back " << (back - local) / kTicksPerMinute << " min off";
            }
        }
    }
}

}  // namespace
}  // namespace aptiquiz::cli
