#include "calendar/zone_offset.h"
#include "support/qt_printers.h"
#include "calendar/calendar_texts.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

TEST(OffsetAtLocalNoon, TakesEachDatesOffsetSummerTimeIncluded) {
    const struct {
        const char* zone;
        QDate date;
        double hours;
    } cases[] = {
        // Oslo springs forward at 01:00 UTC on 29 March 2026: that day is a
        // summer day already.
        {"Europe/Oslo", {2026, 3, 28}, 1},
        {"Europe/Oslo", {2026, 3, 29}, 2},
        {"Europe/Oslo", {2026, 7, 15}, 2},
        {"Europe/Oslo", {2026, 10, 25}, 1}, // back at 01:00 UTC
        {"America/New_York", {2026, 10, 31}, -4},
        {"America/New_York", {2026, 11, 1}, -5},
        // The south: summer ends in April.
        {"Australia/Sydney", {2026, 4, 4}, 11},
        {"Australia/Sydney", {2026, 4, 5}, 10},
        // Half an hour of summer time, and a quarter-hour zone.
        {"Australia/Lord_Howe", {2026, 4, 4}, 11},
        {"Australia/Lord_Howe", {2026, 4, 5}, 10.5},
        {"Asia/Kathmandu", {2026, 7, 1}, 5.75},
        {"Asia/Kuwait", {2026, 7, 1}, 3},
        {"UTC+05:30", {2026, 1, 1}, 5.5},
        // Apia moved across the date line by leaving out 30 December 2011: a
        // date whose noon never came takes the offset after the jump.
        {"Pacific/Apia", {2011, 12, 29}, -10},
        {"Pacific/Apia", {2011, 12, 30}, 14},
        {"Pacific/Apia", {2011, 12, 31}, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(offsetAtLocalNoon(zoneFromText(QString::fromLatin1(c.zone)), c.date), c.hours);
        ZoneOffsets offsets;
        EXPECT_EQ(offsets.offsetOn(QString::fromLatin1(c.zone), c.date), c.hours);
    }
}

// Ids of the database that Qt's list leaves out, which machines set to UTC
// carry; and the computer's own zone, whatever it is.
TEST(ZoneFromText, TakesEveryIdOfTheDatabase) {
    const std::pair<QString, double> cases[] = {
        {u"Etc/UTC"_s, 0},  {u"UTC"_s, 0},     {u"GMT"_s, 0},        {u"Etc/GMT-3"_s, 3},
        {u"Etc/GMT+5"_s, -5}, {u"EST5EDT"_s, -5}, {u"US/Pacific"_s, -8}, {u"etc/utc"_s, 0},
    };
    for (const auto& [id, offset] : cases) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(offsetAtLocalNoon(zoneFromText(id), QDate(2024, 1, 15)), offset);
        EXPECT_TRUE(knownZoneIds().contains(id, Qt::CaseInsensitive));
    }
    EXPECT_TRUE(zoneFromText(QString::fromUtf8(QTimeZone::systemTimeZoneId())).isValid());
    // A path out of the database is no id.
    EXPECT_THROW(zoneFromText(u"../zoneinfo/GMT"_s), UnknownZoneError);
    EXPECT_THROW(zoneFromText(u"/usr/share/zoneinfo/GMT"_s), UnknownZoneError);
    EXPECT_THROW(zoneFromText(u"posix"_s), UnknownZoneError);
}

TEST(ZoneFromText, NamesTheTextItCannotRead) {
    EXPECT_EQ(zoneFromText(u" europe/oslo "_s).id(), "Europe/Oslo");
    const struct {
        QString text;
        QString message;
    } cases[] = {
        {u"Foo/Bar"_s, u"The time zone \"Foo/Bar\" is not known. Choose one from the list."_s},
        {u" Europe/Olso "_s,
         u"The time zone \"Europe/Olso\" is not known. Choose one from the list."_s},
        // Words that Qt alone would take for UTC, half-typed ids among them.
        {u"Europe"_s, u"The time zone \"Europe\" is not known. Choose one from the list."_s},
        {u"Foo"_s, u"The time zone \"Foo\" is not known. Choose one from the list."_s},
        // Qt would read the empty id as the computer's own zone.
        {QString(), texts::zoneMissing},
        {u"  "_s, texts::zoneMissing},
    };
    for (const auto& c : cases) {
        try {
            zoneFromText(c.text);
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const UnknownZoneError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message);
        }
    }
    ZoneOffsets offsets;
    EXPECT_THROW(offsets.offsetOn(u"Foo/Bar"_s, QDate(2026, 1, 1)), UnknownZoneError);
    // A zone known after an unknown one is looked up afresh.
    EXPECT_EQ(offsets.offsetOn(u"Asia/Kathmandu"_s, QDate(2026, 1, 1)), 5.75);
}

// The reuse of an offset must never reach across a change: every date of a
// century, in the order a timetable asks, against the zone asked afresh; and
// dates asked out of order and a change of zone in between.
TEST(ZoneOffsets, AgreeWithTheZoneOnEveryDate) {
    for (const char* id : {"Europe/Oslo", "Australia/Lord_Howe", "America/Sao_Paulo"}) {
        SCOPED_TRACE(id);
        const QTimeZone zone = zoneFromText(QString::fromLatin1(id));
        ZoneOffsets offsets;
        int mismatches = 0;
        for (QDate d(1970, 1, 1); d < QDate(2070, 1, 1); d = d.addDays(1)) {
            if (offsets.offsetOn(QString::fromLatin1(id), d) != offsetAtLocalNoon(zone, d)) {
                ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
    ZoneOffsets offsets;
    EXPECT_EQ(offsets.offsetOn(u"Europe/Oslo"_s, QDate(2026, 3, 1)), 1);
    EXPECT_EQ(offsets.offsetOn(u"Europe/Oslo"_s, QDate(2026, 7, 1)), 2);
    EXPECT_EQ(offsets.offsetOn(u"Europe/Oslo"_s, QDate(2026, 3, 2)), 1);
    EXPECT_EQ(offsets.offsetOn(u"America/New_York"_s, QDate(2026, 3, 3)), -5);
    EXPECT_EQ(offsets.offsetOn(u"Europe/Oslo"_s, QDate(2026, 3, 3)), 1);
}

} // namespace
} // namespace orvanta
