// Imsak's text from the hours of Fajr: counted back from the minute Fajr
// shows, across midnight, and empty where Fajr has no time.

#include "report/day_times.h"

#include <gtest/gtest.h>
#include <limits>

namespace orvanta {
namespace {

TEST(ImsakText, CountsBackFromTheMinuteFajrShows) {
    const struct {
        double fajrHours;
        int minutes;
        const char* imsak;
    } cases[] = {
        {5.5, 10, "05:20"},
        {5.5, 0, "05:30"},
        {5.5, 30, "05:00"},
        // 05:29:59.6 shows as 05:30: Imsak follows the text, not the seconds.
        {5.0 + 29.0 / 60 + 59.6 / 3600, 10, "05:20"},
        // Across midnight, and a Fajr that rounds up to the next day's 00:00.
        {0.1, 10, "23:56"},
        {23.9999, 10, "23:50"},
        {-0.5, 5, "23:25"},
        {std::numeric_limits<double>::quiet_NaN(), 10, ""},
        {std::numeric_limits<double>::infinity(), 10, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fajrHours);
        EXPECT_EQ(imsakText(c.fajrHours, c.minutes), QString::fromLatin1(c.imsak));
    }
}

TEST(ImsakText, IsOnlyComputedWithTheBoxTicked) {
    CalcSettings settings;
    settings.latitude = 21.4225;
    settings.longitude = 39.8262;
    settings.timeZone = 3;
    DayCalculator off(settings);
    const PrayerDay plain = off.on(QDate(2026, 2, 18));
    EXPECT_TRUE(plain.imsak.isEmpty());
    settings.showImsak = true;
    settings.imsakMinutes = 12;
    DayCalculator on(settings);
    const PrayerDay day = on.on(QDate(2026, 2, 18));
    ASSERT_FALSE(day.texts[FajrSlot].isEmpty());
    EXPECT_EQ(day.imsak, imsakText(day.hours.fajr, 12));
    EXPECT_EQ(day.texts, plain.texts) << "the other times stay as they were";
}

} // namespace
} // namespace orvanta
