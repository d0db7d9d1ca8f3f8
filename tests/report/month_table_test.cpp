#include "report/month_table.h"
#include "report/report_texts.h"
#include "support/report_fixture.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

using Fixture = testing::ReportFixture;

// The memo's rows of a timetable: the lines between the rule under the
// column header and the closing rule.
QStringList timetableRows(const QStringList& memo) {
    const qsizetype header = memo.indexOf(QRegularExpression(QStringLiteral("Date \t\t.*")));
    const qsizetype end = memo.indexOf(texts::rule143, header + 2);
    return header < 0 || end < 0 ? QStringList() : memo.mid(header + 2, end - header - 2);
}

struct MonthCase {
    const char* name;
    QDate month;
    const char* lat;
    const char* lon;
    const char* zone; // with summer time; empty for the time zone edit
    const char* method;
    bool hijri;
    bool imsak;
    Adjustments adjust;
    QList<double> offsets;
    bool emptyCells;
};

// Every day of a month equals the timetable's row of the same day for the
// same settings: a spring change of summer time, a high-latitude June whose
// N.T. and Midnight cells are empty, the Hijri and Imsak columns with
// adjustments, and the Ramadan Isha.
TEST(MonthTable, RowsAreTheTimetablesRows) {
    const MonthCase cases[] = {
        {"Kuwait",
         QDate(2027, 2, 1),
         "29.0825",
         "48.130278",
         "",
         "Kuwait",
         false,
         false,
         {},
         {3},
         false},
        {"Oslo spring",
         QDate(2027, 3, 1),
         "59.91",
         "10.75",
         "Europe/Oslo",
         "Kuwait",
         false,
         false,
         {},
         {1, 2},
         false},
        {"Oslo June",
         QDate(2026, 6, 1),
         "59.91",
         "10.75",
         "Europe/Oslo",
         "Muslim World League",
         true,
         true,
         {2, 0, 0, 0, 0, -1},
         {2},
         true},
        {"Makkah Ramadan",
         QDate(2027, 2, 1),
         "21.4225",
         "39.8262",
         "",
         "Umm al-Qura, Makkah (Ramadan: Isha 120 min)",
         true,
         true,
         {},
         {3},
         false},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.settings.setPlace(c.lat, c.lon, "3.0");
        f.settings.summer = *c.zone != '\0';
        f.settings.zone = QString::fromLatin1(c.zone);
        f.settings.calcMethod = QString::fromLatin1(c.method);
        f.settings.hijri = c.hijri;
        f.settings.imsak = c.imsak;
        f.settings.adjust = c.adjust;
        f.settings.applyParameters(english);
        f.main.shownDate = c.month;
        f.main.dayCount = QString::number(c.month.daysInMonth());
        f.report.calculate();
        const QStringList rows = timetableRows(f.main.memo);
        ASSERT_EQ(rows.size(), c.month.daysInMonth());

        // Any day of the month gives the whole month.
        const MonthTable month =
            monthTable(readCalcSettings(f.settings, english), c.month.addDays(14), english);
        EXPECT_EQ(month.first, c.month);
        ASSERT_EQ(month.days.size(), static_cast<std::size_t>(rows.size()));
        EXPECT_EQ(month.offsets, c.offsets);
        EXPECT_EQ(std::any_of(month.days.begin(), month.days.end(),
                              [](const MonthDay& d) { return d.day.missesATime(); }),
                  c.emptyCells);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const MonthDay& day = month.days[static_cast<std::size_t>(i)];
            EXPECT_EQ(day.day.date, c.month.addDays(i));
            EXPECT_EQ(day.cells.size(), month.columns.size());
            EXPECT_EQ(day.cells.join(QLatin1Char('\t')), rows[i]);
        }
        EXPECT_EQ(QStringLiteral("Date \t\t") + month.columns.mid(1).join(QLatin1Char('\t')),
                  f.main.memo[f.main.memo.indexOf(rows.first()) - 2]);
    }
}

TEST(MonthTable, MarksAndTitles) {
    Fixture f;
    f.settings.setPlace("21.4225", "39.8262", "3.0");
    f.settings.city = QStringLiteral("Makkah");
    f.settings.country = QStringLiteral("Saudi Arabia");
    // Ramadan 1448 begins on 8 February 2027 by Umm al-Qura; a correction of
    // -1 day moves it to the 9th.
    f.settings.hijriDays = -1;
    const MonthTable month =
        monthTable(readCalcSettings(f.settings, english), QDate(2027, 2, 20), english);
    QList<int> ramadan;
    QList<int> fridays;
    for (const MonthDay& day : month.days) {
        if (day.ramadan()) {
            ramadan << day.day.date.day();
        }
        if (day.friday()) {
            fridays << day.day.date.day();
        }
        // Hidden, the Hijri column stays out of the row.
        EXPECT_FALSE(day.day.hijri.has_value());
    }
    ASSERT_FALSE(ramadan.isEmpty());
    EXPECT_EQ(ramadan.first(), 9);
    EXPECT_EQ(ramadan.last(), 28);
    EXPECT_EQ(fridays, (QList<int>{5, 12, 19, 26}));
    EXPECT_EQ(gregorianMonthText(month.first, english), "February 2027");
    EXPECT_EQ(hijriMonthsText(month), "Shaban \u2013 Ramadan 1448");
    EXPECT_EQ(monthPlaceText(month, english), "Makkah, Saudi Arabia");
    EXPECT_EQ(monthSettingsLine(month, english),
              "Calculation method: Kuwait; Asr method: Shafii (standard); High Lat. method: No "
              "adjustment; Time zone: 3");
    EXPECT_EQ(month.offsets, (QList<double>{3.0}));
}

TEST(MonthTable, SettingsLineNamesAdjustmentsElevationAndBothOffsets) {
    Fixture f;
    f.settings.setPlace("59.91", "10.75", "1.0");
    f.settings.city = QString();
    f.settings.summer = true;
    f.settings.zone = QStringLiteral("Europe/Oslo");
    f.settings.adjust = {2, 0, 0, 0, 0, -1};
    f.settings.elevation = QStringLiteral("120");
    f.settings.elevationCorrected = true;
    const MonthTable month =
        monthTable(readCalcSettings(f.settings, english), QDate(2027, 10, 3), english);
    EXPECT_EQ(month.offsets, (QList<double>{2.0, 1.0}));
    EXPECT_EQ(monthSettingsLine(month, english),
              "Calculation method: Kuwait; Asr method: Shafii (standard); High Lat. method: No "
              "adjustment; Adjustments: Fajr +2, Isha -1 minutes; Elevation: 120 m; Time zone: "
              "2, 1 (Europe/Oslo)");
    EXPECT_EQ(monthPlaceText(month, english), "Latitude 59.91, Longitude 10.75");
    // The year is named once per Hijri year the month touches.
    EXPECT_EQ(hijriMonthsText(month), "Jumada al-Ula \u2013 Jumada al-Akhirah 1449");
}

} // namespace
} // namespace orvanta
