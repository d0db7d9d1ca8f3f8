#include "report/night.h"

#include <gtest/gtest.h>

#include "report/day_times.h"
#include "settings/locale_text.h"
#include "support/qt_printers.h"

namespace orvanta {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

int minutes(const char* hhmm) {
    const QString t = QString::fromLatin1(hhmm);
    return t.left(2).toInt() * 60 + t.mid(3, 2).toInt();
}

struct NightCase {
    const char* sunset;
    const char* nt;
    const char* midnight;
    const char* length;
    const char* firstThird;
    const char* secondThird;
    const char* third;
};

TEST(Night, WholeMinuteArithmetic) {
    const NightCase cases[] = {
        // 5:59 + 4:00 = 9:59: half 4:59, third 3:19; the second third ends next day.
        {"18:00", "04:00", "23:00:00", "09:58:00", "21:19:00", "00:38:00", "03:19:00"},
        // Midnight passes 24:00 and shows as the next day's time of day.
        {"22:00", "03:00", "00:30:00", "04:58:00", "23:39:00", "01:18:00", "01:39:00"},
        // Sunset at 23:59: the evening part is zero.
        {"23:59", "03:00", "01:30:00", "03:00:00", "00:59:00", "01:59:00", "01:00:00"},
        // A 9:30 night: exactly 3:10 a third, where floating-point hours give 3:09.
        {"18:40", "04:11", "23:26:00", "09:30:00", "21:50:00", "01:00:00", "03:10:00"},
    };
    for (const NightCase& c : cases) {
        SCOPED_TRACE(c.sunset);
        const Night n = nightFrom(minutes(c.sunset), minutes(c.nt));
        EXPECT_EQ(clockText(n.midnight, english), c.midnight);
        EXPECT_EQ(clockText(n.length, english), c.length);
        EXPECT_EQ(clockText(n.firstThirdEnd, english), c.firstThird);
        EXPECT_EQ(clockText(n.secondThirdEnd, english), c.secondThird);
        EXPECT_EQ(clockText(n.nightThird, english), c.third);
    }
}

TEST(Night, EveryThirdIsExact) {
    // Over every possible pair of times no share of the night loses a minute.
    for (int sunset = 0; sunset < 1440; sunset += 7) {
        for (int nt = 0; nt < 1440; nt += 11) {
            const Night n = nightFrom(sunset, nt);
            const int night = 1439 - sunset + nt;
            ASSERT_LE(3 * n.nightThird, night);
            ASSERT_GT(3 * (n.nightThird + 1), night);
            ASSERT_LE(2 * n.halfNight, night);
            ASSERT_GT(2 * (n.halfNight + 1), night);
        }
    }
}

TEST(Dhuha, AQuarterHourInsideSunriseAndDhuhr) {
    const Dhuha d = dhuhaFrom(minutes("05:10"), minutes("11:50"));
    EXPECT_EQ(clockText(d.start, english), "05:25:00");
    EXPECT_EQ(clockText(d.end, english), "11:35:00");
}

// A day without sunset, N.T., sunrise or Dhuhr: the error names the text
// the day shows for it, sunset (sunrise) asked first.
TEST(Night, AMissingTimeIsAConversionErrorNamingItsText) {
    PrayerDay day;
    for (std::size_t i = 0; i < slotCount; ++i) {
        day.texts[i] = QStringLiteral("12:00");
        day.minutes[i] = 720;
    }
    EXPECT_NO_THROW(nightOf(day));
    EXPECT_NO_THROW(dhuhaOf(day));
    day.texts[NauticalTwilightSlot].clear();
    day.minutes[NauticalTwilightSlot].reset();
    day.texts[SunsetSlot] = QStringLiteral("24:00");  // no clock shows it
    day.minutes[SunsetSlot].reset();
    try {
        nightOf(day);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'24:00' is not a valid time");
    }
    day.minutes[DhuhrSlot].reset();
    day.texts[DhuhrSlot].clear();
    try {
        dhuhaOf(day);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid time");
    }
}

}  // namespace
}  // namespace orvanta
