#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/prayer_calculator.h"
#include "report/prayer_report.h"
#include "report/report_texts.h"
#include "settings/texts.h"
#include "support/report_fixture.h"

namespace orvanta {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

using Fixture = testing::ReportFixture;

// Two tabs follow the date's head but one follows the date in a row, so this line splits into 12
// parts and a row into 11.
const QString header = QStringLiteral(
    "Date \t\tN.T.\tC.T.\tFajr\tSunrise\tDhuhr\tAsr\tSunset\tMaghrib\tIsha\tMidnight");

TEST(Timetable, ThreeDaysAcrossTheYearEnd) {
    Fixture f;
    // The count includes the first day: three days from 30 December end on 1 January, which takes
    // the dates into the next year.
    f.main.shownDate = QDate(2022, 12, 30);
    f.main.dayCount = QStringLiteral("3");
    f.report.calculate();

    const QStringList& m = f.main.memo;
    // Eight lines stand before the rows and four after them: a rule, two notes on the twilights
    // and an empty line.
    ASSERT_EQ(m.size(), 3 + 12);
    EXPECT_EQ(m[0], "Prayer times for dates from 30/12/2022 to 01/01/2023 using timezone 3 and "
                    "Latitude 29.0825 and Longitude 48.130278 for the city of Al-Fahaheel in the "
                    "country of Kuwait");
    EXPECT_EQ(m[1], QString(143, QLatin1Char('-')));
    EXPECT_EQ(m[2], "High Lat. method: No adjustment");
    EXPECT_EQ(m[3], "Asr method: Shafii (standard)");
    EXPECT_EQ(m[4], "Calculation method: Kuwait");
    EXPECT_EQ(m[5], QString(143, QLatin1Char('-')));
    EXPECT_EQ(m[6], header);
    EXPECT_EQ(m[7], QString(143, QLatin1Char('-')));
    const char* dates[] = {"30/12/2022", "31/12/2022", "01/01/2023"};
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = m[8 + i].split('\t');
        ASSERT_EQ(cells.size(), 11) << m[8 + i].toStdString();
        EXPECT_EQ(cells[0], dates[i]);
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(cells[c].size(), 5) << "hour-minute cell " << c;
        }
        EXPECT_EQ(cells[10].size(), 8) << "midnight carries seconds";
    }
    EXPECT_EQ(m[11], QString(143, QLatin1Char('-')));
    EXPECT_EQ(m[12], "N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق");
    EXPECT_EQ(m[13], "C.T = Civil Twilight = Al-Isfar الإسفار");
    EXPECT_EQ(m[14], "");

    // The rows are dates of their own: the date picker stays where it was,
    // and the end shows the memo.
    EXPECT_EQ(f.main.shownDate, QDate(2022, 12, 30));
    EXPECT_TRUE(f.main.memoVisible);
    EXPECT_EQ(f.main.dayCount, "3");
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

// A count of 1 is still a timetable, with its title, heads and notes, and not the single-day
// report.
TEST(Timetable, RowsMatchTheSingleDayTimes) {
    Fixture f;
    f.main.dayCount = QStringLiteral("1");
    f.report.calculate();
    ASSERT_EQ(f.main.memo.size(), 13);
    EXPECT_TRUE(f.main.memo[0].startsWith("Prayer times for dates from 31/07/2022 to 31/07/2022 "));
    // The cells follow the heads and not the clock: N.T. at 04:11 and C.T. at 04:42 stand before
    // Fajr at 03:39.
    EXPECT_EQ(f.main.memo[8],
              "31/07/2022\t04:11\t04:42\t03:39\t05:07\t11:54\t15:29\t18:40\t18:40\t20:06\t23:26:00");
}

TEST(Timetable, CountsBelowOneOrUnreadable) {
    struct Case {
        const char* count;
        const char* countAfter;
    };
    // 0 and -4 can be read but are below one, so the field is emptied. 99999999999 does not fit a
    // 32-bit int and 7x is no number; these stay in the field as typed.
    const Case cases[] = {{"0", ""}, {"-4", ""}, {"99999999999", "99999999999"}, {"7x", "7x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Fixture f;
        f.main.memo << QStringLiteral("kept");
        f.main.dayCount = QString::fromLatin1(c.count);
        f.report.calculate();
        EXPECT_EQ(f.main.dayCount, c.countAfter);
        // The old memo remains and no message comes, unlike a count that is too large, which is
        // answered with one.
        EXPECT_EQ(f.main.memo, QStringList{"kept"});
        EXPECT_TRUE(f.messages.shown.isEmpty());
        EXPECT_TRUE(f.report.namedTimes()[FajrSlot].text.isEmpty()) << "nothing computed";
    }
}

TEST(Timetable, RefusesACountTooLargeToHoldOrBeyondTheLastDate) {
    // 100001 is one above the limit, and 2147483647 is the largest 32-bit int, so adding to it
    // must not wrap round to a small count. 2924 is within the limit but ends too late.
    for (const char* count : {"100001", "2147483647", "2924"}) {
        SCOPED_TRACE(count);
        Fixture f;
        f.main.lastDate = QDate(2030, 7, 31);  // 2924 days from 31/07/2022 end a day past it
        f.main.memo << QStringLiteral("kept");
        f.main.dayCount = QString::fromLatin1(count);
        f.report.calculate();
        ASSERT_EQ(f.messages.shown.size(), 1);
        EXPECT_EQ(f.messages.shown[0],
                  "A timetable can cover at most 100000 days and must end by 31/07/2030.\n"
                  "Please enter a smaller number of days.");
        // The refusal comes before anything is cleared or computed, and the count stays in its
        // field to be corrected.
        EXPECT_EQ(f.main.memo, QStringList{"kept"});
        EXPECT_EQ(f.main.dayCount, QString::fromLatin1(count));
        EXPECT_TRUE(f.report.namedTimes()[FajrSlot].text.isEmpty());
    }
    Fixture f;
    f.main.lastDate = QDate(2030, 7, 31);
    // The eight years to 31/07/2030 hold 8 * 365 + 2 = 2922 days, with 2024 and 2028 as leap
    // years. Counting the first day too makes 2923.
    f.main.dayCount = QStringLiteral("2923");  // ends on the last date itself
    f.report.calculate();
    EXPECT_EQ(f.main.memo.size(), 2923 + 12);
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

TEST(Timetable, DaysWithoutNightKeepGoingWithoutStaleCellsAndOneMessage) {
    Fixture f;
    // An earlier single-day report leaves Kuwait's times in the named times.
    f.report.calculate();
    // Slot 9 holds midnight. This makes sure there is an old value that could leak into the rows
    // below.
    ASSERT_EQ(f.report.namedTimes()[9].text, "23:26:00");

    f.main.shownDate = QDate(2022, 6, 20);
    f.main.dayCount = QStringLiteral("3");
    // At 60 N near the solstice the sun sinks about 90 - 60 - 23.4 = 6.6 degrees below the horizon
    // at night. That is short of the 12 degrees of nautical twilight and of the deeper angle for
    // Fajr, yet the sun does rise and set.
    f.settings.setPlace("60", "10.7", "2");
    f.settings.calcMethod = QStringLiteral("Muslim World League (MWL)");
    f.report.calculate();

    // No box for the title's day nor for any row: one after the table.
    EXPECT_EQ(f.messages.shown,
              QStringList{texts::timetableDaysWithoutTime().arg("3", "20/06/2022", "22/06/2022")});
    ASSERT_EQ(f.main.memo.size(), 3 + 12);
    for (int i = 8; i < 11; ++i) {
        // split keeps empty parts, so a row with missing times still has 11 cells, each in its own
        // column.
        const QStringList cells = f.main.memo[i].split('\t');
        ASSERT_EQ(cells.size(), 11);
        EXPECT_EQ(cells[1], "") << "no nautical twilight";
        EXPECT_EQ(cells[3], "") << "no Fajr";
        EXPECT_EQ(cells[4].size(), 5) << "sunrise exists";
        EXPECT_EQ(cells[10], "") << "midnight not computed, not yesterday's";
    }
    EXPECT_TRUE(f.main.memoVisible);
    EXPECT_EQ(f.main.shownDate, QDate(2022, 6, 20));
}

// Rows with an empty cell, as (count, first date, last date).
std::tuple<int, QString, QString> daysWithAnEmptyCell(const QStringList& rows) {
    int count = 0;
    QString first;
    QString last;
    for (const QString& row : rows) {
        const QStringList cells = row.split('\t');
        // The date in cell 0 is left out, as it is never blank. A null QString equals an empty
        // one, so this finds any blank time.
        if (cells.mid(1).contains(QString())) {
            ++count;
            // The first date is set once, while the last is overwritten by each later row that has
            // a gap. Days with all their times in between would not be counted.
            if (first.isEmpty()) {
                first = cells[0];
            }
            last = cells[0];
        }
    }
    return {count, first, last};
}

TEST(Timetable, AYearAtSixtyFiveNorthEndsWithOneMessageCountingTheDaysWithoutTime) {
    struct Case {
        const char* highLat;
        int days;
        const char* first;
        const char* last;
    };
    // With a high-latitude method Fajr and Isha are filled, but N.T., C.T.
    // and midnight still miss from late April to mid-August.
    const Case cases[] = {
        {"No adjustment", 150, "08/04/2023", "04/09/2023"},
        {"Middle Of Night", 116, "25/04/2023", "18/08/2023"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highLat);
        Fixture f;
        f.main.shownDate = QDate(2023, 1, 1);
        f.main.dayCount = QStringLiteral("365");
        f.settings.setPlace("65", "25.5", "2");
        f.settings.highLat = QString::fromLatin1(c.highLat);
        f.report.calculate();

        ASSERT_EQ(f.main.memo.size(), 365 + 12);
        const QStringList rows = f.main.memo.mid(8, 365);
        // The expected figures are checked against the rows first and against the message next, so
        // the message must agree with the table. 8 April to 4 September is 150 days and 25 April
        // to 18 August is 116, so both ranges are unbroken.
        EXPECT_EQ(daysWithAnEmptyCell(rows), std::make_tuple(c.days, QString::fromLatin1(c.first),
                                                              QString::fromLatin1(c.last)));
        EXPECT_EQ(f.messages.shown, QStringList{texts::timetableDaysWithoutTime().arg(
                                        QString::number(c.days), QString::fromLatin1(c.first),
                                        QString::fromLatin1(c.last))});
        // Midsummer lacks the twilights whatever the method; midwinter has every time.
        EXPECT_EQ(rows[171].split('\t')[1], "") << rows[171].toStdString();
        EXPECT_EQ(rows[0].split('\t').mid(1).indexOf(QString()), -1) << rows[0].toStdString();
        EXPECT_TRUE(f.main.memoVisible);
    }
}

TEST(Timetable, ADayWithoutSunriseShowsNoBoxOfItsOwn) {
    // At 68 N on 3 January 2023 the engine finds a sunset but no sunrise: the
    // night computes, the Dhuha window does not.
    Fixture f;
    f.main.shownDate = QDate(2023, 1, 3);
    f.settings.setPlace("68", "25.5", "2");
    f.main.dayCount = QStringLiteral("1");
    f.report.calculate();
    ASSERT_EQ(f.main.memo.size(), 1 + 12);
    const QStringList cells = f.main.memo[8].split('\t');
    EXPECT_EQ(cells[4], "") << "no sunrise";
    EXPECT_EQ(cells[10].size(), 8) << "the night was computed";
    // A single day has a text of its own that takes just the date; several days take their count
    // and the first and last date.
    EXPECT_EQ(f.messages.shown, QStringList{texts::timetableDayWithoutTime().arg("03/01/2023")});
}

TEST(Timetable, AnUnreadableSettingStopsAtItsOneMessage) {
    // The field's name and its limits, which the message adds after the reader's own text.
    const QString notANumber = texts::notANumberIn.arg("Latitude", "-90", "90");
    const std::pair<const char*, QString> cases[] = {
        // The reader's text, then the field it was read from.
        {"", texts::calcError + "'' is not a valid floating point value\n" + notANumber},
        {"inf", texts::calcError + "'inf' is not a valid floating point value\n" + notANumber},
        {"95", "The latitude 95 is out of range: enter a value from -90 to 90."},
    };
    for (const auto& [latitude, message] : cases) {
        SCOPED_TRACE(latitude);
        Fixture f;
        f.main.memo << QStringLiteral("earlier");
        // With thirty days asked for, a setting read anew for each row could bring thirty
        // messages; one is expected.
        f.main.dayCount = QStringLiteral("30");
        f.settings.latitude = QString::fromLatin1(latitude);
        f.report.calculate();
        EXPECT_EQ(f.messages.shown, QStringList{message});
        // The earlier memo is gone, since the count was accepted and the run had started when the
        // latitude failed.
        EXPECT_TRUE(f.main.memo.isEmpty());
        EXPECT_TRUE(f.main.memoVisible);
    }
}

}  // namespace
}  // namespace orvanta
