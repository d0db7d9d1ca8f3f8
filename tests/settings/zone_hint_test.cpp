#include "settings/zone_hint.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale britain(QLocale::English, QLocale::UnitedKingdom);

ZoneHintInput oslo(const QString& timeZone, QDate date = {2026, 12, 16}) {
    return {u"Oslo"_s, u"Europe/Oslo"_s, false, timeZone, date};
}

TEST(ZoneHint, SaysWhatTheClocksShowWhenTheRuleWroteAnotherOffset) {
    // The longitude rule cuts Oslo's 10.7 degrees east down to 0 hours.
    EXPECT_EQ(zoneHintText(oslo(u"0"_s), britain),
              u"Oslo's clocks show UTC+1 on 16/12/2026 (Europe/Oslo); tick Summer Time to use "
              "them."_s);
    // In summer the same place shows two hours, and the date says which day.
    EXPECT_EQ(zoneHintText(oslo(u"1"_s, {2026, 7, 1}), britain),
              u"Oslo's clocks show UTC+2 on 01/07/2026 (Europe/Oslo); tick Summer Time to use "
              "them."_s);
    // The date in the user's own short form.
    const QLocale germany(QLocale::German, QLocale::Germany);
    EXPECT_EQ(zoneHintText(oslo(u"0"_s), germany),
              u"Oslo's clocks show UTC+1 on 16.12.2026 (Europe/Oslo); tick Summer Time to use "
              "them."_s);
}

TEST(ZoneHint, GoesWhenNothingIsWrongOrNothingIsKnown) {
    ZoneHintInput ticked = oslo(u"0"_s);
    ticked.summerTime = true;
    ZoneHintInput noZone = oslo(u"0"_s);
    noZone.zone.clear();
    ZoneHintInput unknownZone = oslo(u"0"_s);
    unknownZone.zone = u"Mars/Olympus"_s;
    const ZoneHintInput cases[] = {
        ticked,
        oslo(u"1"_s),   // agrees in winter
        oslo(u"1.0"_s), // however it is written
        oslo(u"2"_s, {2026, 7, 1}),
        noZone,
        unknownZone,
        oslo(u"0"_s, QDate()),
    };
    for (const ZoneHintInput& input : cases) {
        EXPECT_EQ(zoneHintText(input, britain), QString())
            << input.zone.toStdString() << " " << input.timeZoneText.toStdString();
    }
}

TEST(ZoneHint, ComparesFractionsOfAnHourAndReadsTheLocalesNumbers) {
    ZoneHintInput india{u"Delhi"_s, u"Asia/Kolkata"_s, false, u"5"_s, {2026, 12, 16}};
    EXPECT_EQ(zoneHintText(india, britain),
              u"Delhi's clocks show UTC+5:30 on 16/12/2026 (Asia/Kolkata); tick Summer Time to "
              "use them."_s);
    india.timeZoneText = u"5.5"_s;
    EXPECT_EQ(zoneHintText(india, britain), QString());
    // A decimal comma where the locale writes one; in the British form the
    // same text is no number and does not agree.
    india.timeZoneText = u"5,5"_s;
    EXPECT_EQ(zoneHintText(india, QLocale(QLocale::German, QLocale::Germany)), QString());
    EXPECT_NE(zoneHintText(india, britain), QString());
}

TEST(ZoneHint, WritesOffsetsAsClocksDo) {
    const struct {
        double hours;
        const char* text;
    } cases[] = {{1, "UTC+1"},       {-5, "UTC-5"},      {5.5, "UTC+5:30"},
                 {5.75, "UTC+5:45"}, {-3.5, "UTC-3:30"}, {0, "UTC+0"},
                 {14, "UTC+14"},     {-0.5, "UTC-0:30"}, {1.0000000001, "UTC+1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(utcOffsetText(c.hours), QString::fromLatin1(c.text)) << c.hours;
    }
}

} // namespace
} // namespace orvanta
