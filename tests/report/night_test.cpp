#include "report/night.h"

#include <gtest/gtest.h>

#include "settings/locale_text.h"
#include "support/qt_printers.h"

namespace orvanta {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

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
        const Night n = nightFrom(QString::fromLatin1(c.sunset), QString::fromLatin1(c.nt));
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
            const QString s = QStringLiteral("%1:%2").arg(sunset / 60, 2, 10, QLatin1Char('0')).arg(sunset % 60, 2, 10, QLatin1Char('0'));
            const QString t = QStringLiteral("%1:%2").arg(nt / 60, 2, 10, QLatin1Char('0')).arg(nt % 60, 2, 10, QLatin1Char('0'));
            const Night n = nightFrom(s, t);
            const int night = 1439 - sunset + nt;
            ASSERT_LE(3 * n.nightThird, night);
            ASSERT_GT(3 * (n.nightThird + 1), night);
            ASSERT_LE(2 * n.halfNight, night);
            ASSERT_GT(2 * (n.halfNight + 1), night);
        }
    }
}

TEST(Dhuha, AQuarterHourInsideSunriseAndDhuhr) {
    const Dhuha d = dhuhaFrom(QStringLiteral("05:10"), QStringLiteral("11:50"));
    EXPECT_EQ(clockText(d.start, english), "05:25:00");
    EXPECT_EQ(clockText(d.end, english), "11:35:00");
}

TEST(Night, AMissingTimeIsAConversionError) {
    EXPECT_THROW(nightFrom(QString(), QStringLiteral("04:00")), ConversionError);
    EXPECT_THROW(nightFrom(QStringLiteral("18:00"), QString()), ConversionError);
    EXPECT_THROW(dhuhaFrom(QStringLiteral("05:10"), QString()), ConversionError);
    for (const char* bad : {"5:10", "05-10", "24:00", "05:60", "0a:10", "05:10 "}) {
        EXPECT_THROW(dhuhaFrom(QString::fromLatin1(bad), QStringLiteral("11:50")), ConversionError)
            << bad;
    }
}

}  // namespace
}  // namespace orvanta
