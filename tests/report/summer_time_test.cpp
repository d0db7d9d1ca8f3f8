#include "engine/prayer_calculator.h"
#include "report/prayer_report.h"
#include "report/report_texts.h"
#include "settings/texts.h"
#include "support/report_fixture.h"
#include "calendar/calendar_texts.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;


using Fixture = testing::ReportFixture;

// The timetable row of one date computed the old way, with a fixed offset
// typed into the time zone edit.
QString rowWithFixedOffset(const char* latitude, const char* longitude, QDate date, double offset) {
    Fixture f;
    f.settings.setPlace(latitude, longitude, "0");
    f.settings.timeZone = QString::number(offset);
    f.main.shownDate = date;
    f.main.dayCount = u"1"_s;
    f.report.calculate();
    EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.shown.join(u'|').toStdString();
    return f.main.memo.value(8);
}

TEST(SummerTime, TimetableRowsTakeTheirOwnDatesOffset) {
    const struct {
        const char* zone;
        const char* latitude;
        const char* longitude;
        QDate start;
        QList<double> offsets; // one per row
        const char* titleZone;
    } cases[] = {
        {"Europe/Oslo", "59.91", "10.75", {2026, 3, 28}, {1, 2, 2}, "1, 2"},
        {"America/New_York", "40.71", "-74.01", {2026, 10, 31}, {-4, -5, -5}, "-4, -5"},
        // Southern summer ends in April.
        {"Australia/Sydney", "-33.87", "151.21", {2026, 4, 4}, {11, 10, 10}, "11, 10"},
        // Half an hour of summer time.
        {"Australia/Lord_Howe", "-31.55", "159.08", {2026, 4, 4}, {11, 10.5, 10.5}, "11, 10.5"},
        // No change in the range: the one offset, as the time zone edit would show it.
        {"Europe/Oslo", "59.91", "10.75", {2026, 9, 1}, {2, 2, 2}, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        Fixture f;
        f.settings.setPlace(c.latitude, c.longitude, "not read");
        f.settings.summer = true;
        f.settings.zone = QString::fromLatin1(c.zone);
        f.main.shownDate = c.start;
        f.main.dayCount = u"3"_s;
        f.report.calculate();

        EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.shown.join(u'|').toStdString();
        ASSERT_EQ(f.main.memo.size(), 3 + 12);
        EXPECT_EQ(f.main.memo[0],
                  u"Prayer times for dates from %1 to %2 using timezone %3 (%4) and Latitude %5 and "
                  u"Longitude %6 for the city of Al-Fahaheel in the country of Kuwait"_s.arg(
                      c.start.toString(u"dd/MM/yyyy"_s),
                      c.start.addDays(2).toString(u"dd/MM/yyyy"_s),
                      QString::fromLatin1(c.titleZone), QString::fromLatin1(c.zone),
                      QString::fromLatin1(c.latitude), QString::fromLatin1(c.longitude)));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.main.memo[8 + i],
                      rowWithFixedOffset(c.latitude, c.longitude, c.start.addDays(i), c.offsets[i]))
                << "row " << i;
        }
        EXPECT_FALSE(f.settings.reads.contains(u"timeZone"_s)) << "the time zone edit is not read";
        EXPECT_EQ(f.report.timeZone(), c.offsets.last());
        EXPECT_EQ(f.main.shownDate, c.start);
    }
}

TEST(SummerTime, TheSingleDayReportUsesTheDatePickersDate) {
    const struct {
        const char* zone;
        QDate date;
        const char* titleZone;
    } cases[] = {
        {"Europe/Oslo", {2026, 7, 15}, "2"},
        {"Europe/Oslo", {2026, 1, 15}, "1"},
        {"Asia/Kathmandu", {2026, 7, 15}, "5.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        Fixture f;
        f.settings.setPlace("59.91", "10.75", "not read");
        f.settings.summer = true;
        f.settings.zone = QString::fromLatin1(c.zone);
        f.main.shownDate = c.date;
        f.report.calculate();

        Fixture fixed;
        fixed.settings.setPlace("59.91", "10.75", c.titleZone);
        fixed.main.shownDate = c.date;
        fixed.report.calculate();

        // July in Oslo has no nautical twilight: both reports end after the
        // times, with the same message.
        ASSERT_FALSE(f.main.memo.isEmpty());
        // The title names the zone after its offset; the rest is the report
        // of that fixed offset, line for line.
        const QString zoneText = u" using timezone %1"_s.arg(QString::fromLatin1(c.titleZone));
        ASSERT_FALSE(fixed.main.memo.isEmpty());
        EXPECT_EQ(f.main.memo[0],
                  QString(fixed.main.memo[0])
                      .replace(zoneText, zoneText + u" (%1)"_s.arg(QString::fromLatin1(c.zone))));
        EXPECT_EQ(f.main.memo.mid(1), fixed.main.memo.mid(1));
        EXPECT_EQ(f.messages.shown, fixed.messages.shown);
        EXPECT_EQ(f.report.timeZone(), fixed.report.timeZone());
    }
}

TEST(SummerTime, AnUnknownZoneIsNamedAndNothingIsComputed) {
    for (const char* count : {"", "5"}) {
        SCOPED_TRACE(count);
        Fixture f;
        f.main.memo << u"earlier"_s;
        f.settings.summer = true;
        f.settings.zone = u"Foo/Bar"_s;
        f.main.dayCount = QString::fromLatin1(count);
        f.report.calculate();
        // One message, also for a timetable of several days.
        EXPECT_EQ(
            f.messages.shown,
            QStringList{u"The time zone \"Foo/Bar\" is not known. Choose one from the list."_s});
        EXPECT_TRUE(f.main.memo.isEmpty());
        EXPECT_TRUE(f.report.namedTimes()[FajrSlot].text.isEmpty()) << "nothing computed";
        EXPECT_EQ(f.main.shownDate, QDate(2022, 7, 31));
    }
    Fixture f;
    f.settings.summer = true;
    f.settings.zone.clear();
    f.report.calculate();
    EXPECT_EQ(f.messages.shown, QStringList{texts::zoneMissing});
}

// Unticked, the zone is not even read: the reports are those of the time
// zone edit alone.
TEST(SummerTime, UntickedTheZoneIsNotRead) {
    Fixture before;
    before.report.calculate();
    Fixture f;
    f.settings.zone = u"Foo/Bar"_s;
    f.report.calculate();
    EXPECT_EQ(f.main.memo, before.main.memo);
    EXPECT_TRUE(f.messages.shown.isEmpty());
    EXPECT_FALSE(f.settings.reads.contains(u"zone"_s));
    EXPECT_TRUE(f.main.memo[0].contains(u" using timezone 3 and "_s));
}

} // namespace
} // namespace orvanta
