#include "calendar/hijri_date.h"
#include "support/qt_printers.h"
#include "calendar/calendar_texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvanta {

// For the failure messages; found by argument-dependent lookup.
void PrintTo(const HijriDate& d, std::ostream* os) {
    *os << d.year << '-' << d.month << '-' << d.day;
}

namespace {

using namespace Qt::StringLiterals;

std::string shown(const HijriDate& d) {
    return ::testing::PrintToString(d);
}

// The dates that decide fasting, and each one moved a day or two either way
// across the month's end (checked against ICU's islamic-umalqura calendar).
TEST(HijriDate, UmmAlQuraDatesAndCorrectionsAcrossMonthEnds) {
    const struct {
        QDate date;
        int correction;
        HijriDate hijri;
    } cases[] = {
        {{2016, 6, 6}, 0, {1437, 9, 1}},   // 1 Ramadan
        {{2016, 6, 6}, -1, {1437, 8, 29}}, // Shaban 1437 has 29 days
        {{2016, 6, 6}, -2, {1437, 8, 28}},
        {{2016, 6, 6}, 1, {1437, 9, 2}},
        {{2023, 3, 23}, 0, {1444, 9, 1}},
        {{2023, 3, 23}, -1, {1444, 8, 30}}, // and Shaban 1444 has 30
        {{2023, 3, 23}, 2, {1444, 9, 3}},
        {{2025, 3, 30}, 0, {1446, 10, 1}},  // 1 Shawwal: Eid al-Fitr
        {{2025, 3, 30}, -1, {1446, 9, 29}},
        {{2025, 3, 30}, 1, {1446, 10, 2}},
        {{2026, 2, 18}, 0, {1447, 9, 1}},
        {{2026, 2, 17}, 0, {1447, 8, 29}},
        {{2026, 3, 19}, 0, {1447, 9, 30}},
        {{2026, 3, 20}, 0, {1447, 10, 1}},
        {{2026, 3, 19}, 1, {1447, 10, 1}},
    };
    for (const auto& c : cases) {
        const std::optional<HijriDate> hijri = hijriDate(c.date, c.correction);
        ASSERT_TRUE(hijri.has_value()) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(*hijri, c.hijri) << c.date.toString(Qt::ISODate).toStdString() << " "
                                   << c.correction;
        EXPECT_TRUE(inUmmAlQuraTable(*hijri));
    }
}

// Outside AH 1300-1600 the date is the tabular calendar's, worked out here
// from its own rule: months of 30 and 29 days by turns, 11 leap years in 30.
TEST(HijriDate, OutsideTheTableFollowsTheArithmeticCalendar) {
    const auto tabularJulianDay = [](const HijriDate& h) {
        return h.day + static_cast<int>(std::ceil(29.5 * (h.month - 1))) + (h.year - 1) * 354 +
               (3 + 11 * h.year) / 30 + 1948439;
    };
    for (const QDate date : {QDate(1880, 1, 1), QDate(1800, 6, 15), QDate(2200, 1, 1),
                             QDate(2300, 12, 31)}) {
        const std::optional<HijriDate> hijri = hijriDate(date);
        ASSERT_TRUE(hijri.has_value());
        EXPECT_FALSE(inUmmAlQuraTable(*hijri)) << shown(*hijri);
        EXPECT_EQ(tabularJulianDay(*hijri), date.toJulianDay()) << shown(*hijri);
    }
    EXPECT_EQ(hijriDate({1880, 1, 1}), (HijriDate{1297, 1, 18}));
    // Inside the table the two calendars part often enough to matter: the
    // arithmetic 1 Ramadan 1437 is 2016-06-07, a day after Umm al-Qura's.
    EXPECT_EQ(tabularJulianDay({1437, 9, 1}), QDate(2016, 6, 7).toJulianDay());
}

// Stepped from day to day, the dates are the calendar's own: across every
// month's end, the edges of the Umm al-Qura table (AH 1300 in 1882, AH 1600
// in 2174) where the arithmetic calendar takes over, with each correction,
// and after a run jumps back or ahead.
TEST(HijriDays, SteppedDatesAreTheCalendarsOwn) {
    const struct {
        QDate from;
        int days;
    } runs[] = {{QDate(1881, 6, 1), 800}, {QDate(2024, 1, 1), 800}, {QDate(2173, 6, 1), 800}};
    for (int correction = minHijriCorrection; correction <= maxHijriCorrection; ++correction) {
        HijriDays days(correction);
        for (const auto& run : runs) {
            for (int i = 0; i < run.days; ++i) {
                const QDate date = run.from.addDays(i);
                ASSERT_EQ(days.on(date), hijriDate(date, correction))
                    << date.toString(Qt::ISODate).toStdString() << " correction " << correction;
            }
        }
        // The same date twice, and back to the start of a run.
        EXPECT_EQ(days.on(QDate(2024, 3, 11)), hijriDate(QDate(2024, 3, 11), correction));
        EXPECT_EQ(days.on(QDate(2024, 3, 11)), hijriDate(QDate(2024, 3, 11), correction));
        EXPECT_EQ(days.on(QDate(2024, 3, 10)), hijriDate(QDate(2024, 3, 10), correction));
    }
    EXPECT_FALSE(HijriDays().on(QDate()).has_value());
}

TEST(HijriDate, NoDateForAnInvalidDate) {
    EXPECT_FALSE(hijriDate(QDate()).has_value());
}

TEST(HijriDate, TextsNameTheMonthInEnglishAndArabic) {
    EXPECT_EQ(hijriText({1447, 9, 1}), u"1 Ramadan 1447"_s);
    EXPECT_EQ(hijriText({1446, 12, 30}), u"30 Dhu al-Hijjah 1446"_s);
    EXPECT_EQ(hijriText({1448, 1, 10}), u"10 Muharram 1448"_s);
    EXPECT_EQ(hijriTextArabic({1447, 9, 1}), u"1 رمضان 1447"_s);
    EXPECT_EQ(hijriIsoText({1447, 9, 1}), u"1447-09-01"_s);
    EXPECT_EQ(hijriIsoText({1297, 12, 29}), u"1297-12-29"_s);
    ASSERT_EQ(texts::hijriMonths.size(), 12);
    ASSERT_EQ(texts::hijriMonthsArabic.size(), 12);
}

}  // namespace
}  // namespace orvanta
