/*
 * Runs the whole day report from edit texts to finished memo, using fake views in place of the
 * window. Each test changes some of the fixture's settings, calls the report, then reads the memo
 * lines, the messages shown and the named times. The tests share no state, but a fixture keeps its
 * memo and messages between calls, so a second calculation in one test sees what the first left
 * behind. Failures fall into two kinds: input that cannot be used leaves an empty memo, while a
 * day lacking a time keeps the lines already written.
 */
#include "report/prayer_report.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <tuple>

#include "engine/prayer_calculator.h"
#include "report/report_texts.h"
#include "settings/calc_settings.h"
#include "support/report_fixture.h"

namespace orvanta {
namespace {

// British forms give day-first dates and 24-hour clock texts, which the expected memo lines rely
// on.
const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

// Ends in a line break, so the specific reason that the tests append starts on its own line of the
// message.
const QString dbError =
    QStringLiteral("DB Error (0)\nUnable to read data from DB, make sure the query is meaningful!\n");

using Fixture = testing::ReportFixture;

// Pins every line, because later tests address the memo by index: six heading lines at 0 to 5, the
// nine times at 6 to 14, Midnight at 15. Sunset 18:40 to N.T. 04:11 counts as 1439 - 1120 + 251 =
// 570 minutes, so a third is 190 minutes and the first ends at 21:50. Dhuha lies 15 minutes inside
// Sunrise 05:07 and Dhuhr 11:54.
TEST(SingleDayReport, KuwaitWithTheStartSettings) {
    Fixture f;
    // Old text and a hidden memo make the later checks meaningful: the report has to replace the
    // one and show the other.
    f.main.memo << QStringLiteral("an earlier report");
    f.main.memoVisible = false;
    f.report.calculate();

    const QString r143(143, QLatin1Char('-'));
    const QString r82(82, QLatin1Char('-'));
    const QStringList expected{
        "Prayer times for date 31/07/2022 using timezone 3 and Latitude 29.0825 and Longitude "
        "48.130278 for the city of Al-Fahaheel in the country of Kuwait",
        r143,
        "High Lat. method: No adjustment",
        "Asr method: Shafii (standard)",
        "Calculation method: Kuwait",
        r143,
        "Fajr\t: \t03:39",
        "Sunrise\t: \t05:07",
        "Dhuhr\t: \t11:54",
        "Asr\t: \t15:29",
        "Sunset\t: \t18:40",
        "Maghrib\t: \t18:40",
        "Isha\t: \t20:06",
        "N.T.\t: \t04:11",
        "C.T.\t: \t04:42",
        "Midnight\t: \t23:26:00",
        r82,
        "Length of the night: 09:30:00 مدة الليل",
        "First third of the night ends at: 21:50:00 ثلث الليل الاول ينتهي عند الساعة",
        "Second third of the night ends at: 01:00:00 ثلث الليل الثاني ينتهي عند الساعة",
        "Length of third of the night: 03:10:00 مدة ثلث الليل",
        r82,
        "N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)",
        "Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at 03:39",
        "الفجر الصادق هو وقت صلاة الفجر الفعلي وليس الفجر الفلكي عند الساعة  03:39",
        "C.T = Civil Twilight (Al-Isfar) الإسفار",
        r82,
        "Al-Fajr Al-Saddiq starts at: 04:11 and ends at: 04:42",
        "الفجر الصادق يبدأ عند الساعة: 04:11 وينتهي عند الساعة: 04:42",
        "Al-Isfar starts at: 04:42 and ends at: 05:07 Sunrise.",
        "الإسفار يبدأ عند الساعة: 04:42 وينتهي عند الساعة: 05:07 شروق الشمس.",
        r82,
        "Dhuha prayer time starts at: 05:22:00 and ends at: 11:39:00",
        "وقت صلاة الضحى يبدأ عند الساعة: 05:22:00 وينتهي عند الساعة: 11:39:00",
        r82,
    };
    // Stops the test on a wrong count, since the loop below indexes the memo by the expected
    // list's size.
    ASSERT_EQ(f.main.memo.size(), 35);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(f.main.memo[i], expected[i]) << "line " << i + 1;
    }
    EXPECT_TRUE(f.main.memoVisible);
    EXPECT_TRUE(f.messages.shown.isEmpty());
    // The Arabic is stored as Arabic letters in UTF-16, not as mojibake.
    EXPECT_EQ(f.main.memo[17].back(), QChar(0x0644));

    const NamedTimes& n = f.report.namedTimes();
    EXPECT_EQ(n[9].name, "Midnight");
    EXPECT_EQ(n[9].text, "23:26:00");
    EXPECT_EQ(n[7].name, "N.T.");
    EXPECT_EQ(n[7].text, "04:11");
}

// The fixture's place is written with decimal points, while in German the point groups thousands,
// so the latitude is rejected rather than read as another number.
TEST(SingleDayReport, ADecimalCommaLocaleCannotReadAPointLatitude) {
    Fixture f(german);
    f.main.memo << QStringLiteral("an earlier report");
    f.report.calculate();
    EXPECT_TRUE(f.main.memo.isEmpty());
    ASSERT_EQ(f.messages.shown.size(), 1);
    EXPECT_EQ(f.messages.shown[0], dbError + "'29.0825' is not a valid floating point value\n"
                                             "The text in Latitude is not a number: enter a "
                                             "value from -90 to 90.");
    // Nothing was computed.
    EXPECT_TRUE(f.report.namedTimes()[0].text.isEmpty());

    // With German numbers the same place computes, dates and times in German forms.
    f.settings.setPlace("29,0825", "48,130278", "3");
    f.report.calculate();
    ASSERT_EQ(f.main.memo.size(), 35);
    EXPECT_EQ(f.main.memo[0], "Prayer times for date 31.07.2022 using timezone 3 and Latitude "
                              "29,0825 and Longitude 48,130278 for the city of Al-Fahaheel in the "
                              "country of Kuwait");
    EXPECT_EQ(f.main.memo[15], "Midnight\t: \t23:26:00");
}

TEST(SingleDayReport, ATwelveHourLocaleKeepsItsForm) {
    Fixture f(QLocale(QLocale::English, QLocale::UnitedStates));
    f.report.calculate();
    ASSERT_EQ(f.main.memo.size(), 35);
    EXPECT_TRUE(f.main.memo[0].startsWith("Prayer times for date 7/31/2022 using"));
    // Checks both ends of the line only, since the space before PM may be a plain or a narrow
    // no-break one, depending on Qt's locale data.
    EXPECT_TRUE(f.main.memo[15].startsWith("Midnight\t: \t11:26:00")) << f.main.memo[15].toStdString();
    EXPECT_TRUE(f.main.memo[15].endsWith("PM"));
}

TEST(SingleDayReport, CustomParametersReachTheEngineOnlyThroughTheirChange) {
    Fixture f;
    f.settings.parameters[0] = QStringLiteral("2");
    f.report.calculate();
    EXPECT_EQ(f.main.memo[8], "Dhuhr\t: \t11:54");  // eDM not yet applied
    // The edit already held 2 during the first calculation, so only this call can account for
    // Dhuhr moving from 11:54 to 11:56.
    f.settings.applyParameters(english);
    f.report.calculate();
    EXPECT_EQ(f.main.memo[8], "Dhuhr\t: \t11:56");
}

TEST(SingleDayReport, NoNauticalTwilightEndsTheReportAfterTheTimes) {
    Fixture f;
    f.main.shownDate = QDate(2022, 6, 21);
    // At latitude 60 the midsummer sun sinks only about 90 - 60 - 23.4 = 6.6 degrees below the
    // horizon: enough for civil twilight at 6 degrees, not for nautical twilight at 12.
    f.settings.setPlace("60", "10.7", "2");
    f.settings.calcMethod = QStringLiteral("Muslim World League (MWL)");
    f.report.calculate();
    // Six heading lines and nine times. Midnight and all that follows need N.T., so the report
    // ends before them.
    ASSERT_EQ(f.main.memo.size(), 15);
    EXPECT_EQ(f.main.memo[6], "Fajr\t: \t");  // a time without value prints nothing
    EXPECT_EQ(f.main.memo[13], "N.T.\t: \t");
    EXPECT_EQ(f.main.memo[14], "C.T.\t: \t02:06");
    ASSERT_EQ(f.messages.shown.size(), 1);
    // The kept text, then why the day has no such time.
    EXPECT_EQ(f.messages.shown[0],
              dbError + "'' is not a valid time\n" + texts::reportDayWithoutTime());

    // Further north in June, where a timetable sums such days up, the day
    // report still gives its own message.
    Fixture north;
    north.main.shownDate = QDate(2022, 6, 21);
    // At latitude 65 the sun sinks only about 1.6 degrees, so C.T. is blank as well, yet the
    // message is the same.
    north.settings.setPlace("65", "25.5", "3");
    north.report.calculate();
    ASSERT_EQ(north.main.memo.size(), 15);
    EXPECT_EQ(north.main.memo[14], "C.T.\t: \t");
    EXPECT_EQ(north.messages.shown,
              QStringList{dbError + "'' is not a valid time\n" + texts::reportDayWithoutTime()});
}

// A number that parses but is out of range gets its own message without the database text, unlike
// text that is no number.
TEST(SingleDayReport, AValueOffTheEarthStopsWithItsOwnMessageAndAnEmptyMemo) {
    const std::tuple<QString testing::FakeSettings::*, const char*, const char*> cases[] = {
        {&testing::FakeSettings::latitude, "95",
         "The latitude 95 is out of range: enter a value from -90 to 90."},
        {&testing::FakeSettings::longitude, "-180.5",
         "The longitude -180.5 is out of range: enter a value from -180 to 180."},
        {&testing::FakeSettings::timeZone, "14.5",
         "The time zone 14.5 is out of range: enter a value from -12 to 14."},
    };
    for (const auto& [field, text, message] : cases) {
        SCOPED_TRACE(text);
        Fixture f;
        f.main.memo << QStringLiteral("an earlier report");
        // The member pointer picks the one edit to spoil; the others keep valid values, so exactly
        // one message is expected.
        f.settings.*field = QString::fromLatin1(text);
        f.report.calculate();
        EXPECT_EQ(f.messages.shown, QStringList{QString::fromLatin1(message)});
        EXPECT_TRUE(f.main.memo.isEmpty());
        EXPECT_TRUE(f.report.namedTimes()[FajrSlot].text.isEmpty()) << "nothing computed";
    }
    // The bounds compute.
    Fixture f;
    // Both limits are inclusive. They also suit each other, as 180 degrees at 15 degrees an hour
    // is 12 hours.
    f.settings.longitude = QStringLiteral("-180");
    f.settings.timeZone = QStringLiteral("-12");
    f.report.calculate();
    EXPECT_EQ(f.main.memo.size(), 35);
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

TEST(SingleDayReport, InfinityIsNoNumberAndPrintsNoGarbageTimes) {
    Fixture f;
    // Number parsers, Qt's among them, commonly accept this word as infinity, so it needs a
    // rejection of its own.
    f.settings.timeZone = QStringLiteral("inf");
    f.report.calculate();
    EXPECT_EQ(f.messages.shown,
              QStringList{dbError + "'inf' is not a valid floating point value\n"
                                    "The text in Time-Zone is not a number: enter a value "
                                    "from -12 to 14."});
    EXPECT_TRUE(f.main.memo.isEmpty());

    // Pasted into a minutes edit it is skipped like any text that is no
    // number; the Custom method computes with what was applied before.
    Fixture custom;
    custom.settings.calcMethod = QStringLiteral("Custom Setting");
    custom.settings.parameters[1] = QStringLiteral("inf");
    custom.settings.applyParameters(english);
    custom.report.calculate();
    ASSERT_EQ(custom.main.memo.size(), 35);
    static const QRegularExpression timeLine(QStringLiteral("^[A-Za-z.]+\t: \t(\\d\\d:\\d\\d)?$"));
    for (qsizetype i = 6; i < 15; ++i) {
        EXPECT_TRUE(timeLine.match(custom.main.memo[i]).hasMatch())
            << custom.main.memo[i].toStdString();
    }
    // The pattern would also pass nine blank times; this shows that real ones were computed.
    EXPECT_EQ(custom.main.memo[11], "Maghrib\t: \t18:40");
    EXPECT_TRUE(custom.messages.shown.isEmpty());
}

TEST(SingleDayReport, KeepsTheLatestParsedPlace) {
    Fixture f;
    // Before any calculation the report holds a starting place that differs from the one in the
    // settings, so the later values show which fields were read.
    EXPECT_EQ(f.report.latitude(), 29.3420559);
    EXPECT_EQ(f.report.longitude(), 47.9191549);
    EXPECT_EQ(f.report.timeZone(), 3.0);
    f.settings.timeZone = QStringLiteral("three");
    f.report.calculate();
    // Latitude and longitude were read before the time zone failed.
    EXPECT_EQ(f.report.latitude(), 29.0825);
    EXPECT_EQ(f.report.longitude(), 48.130278);
    // The failed text leaves the former time zone in place, neither cleared nor zero.
    EXPECT_EQ(f.report.timeZone(), 3.0);
}

TEST(SingleDayReport, WithADayCountOnlyTheNamedTimesChange) {
    Fixture f;
    f.main.dayCount = QStringLiteral("5");
    f.main.memo << QStringLiteral("kept");
    // Called directly, this computes the shown day whatever the day count says and leaves the memo
    // alone, whereas calculate() with a day count writes a timetable there.
    const PrayerReport::DayOutcome day = f.report.calculateDay();
    EXPECT_TRUE(day.complete);
    EXPECT_EQ(f.main.memo, QStringList{"kept"});
    EXPECT_EQ(f.report.namedTimes()[0].text, "03:39");
}

}  // namespace
}  // namespace orvanta
