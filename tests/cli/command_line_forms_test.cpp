// The command line: the data forms, the Qibla, the Hijri date, the locale, and every method's text
// as before.

#include "calendar/calendar_texts.h"
#include "cli/cli_texts.h"
#include "command_line_run.h"
#include "report/report_texts.h"
#include "settings/texts.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

using Result = testing::CommandLineResult;
using testing::CommandLineTest;
using testing::english;

TEST_F(CommandLineTest, CsvAndJsonHoldTheSameDays) {
    const QStringList place{"--place", "Warton (England, 54.147, -2.764), Great Britain (UK)",
                            "--date", "2024-06-20"};
    const Result plain = run(QStringList{"timetable", "3", "--format", "csv"} + place);
    // The Hijri field only when asked for, as the window's Save As writes it.
    EXPECT_TRUE(plain.out.startsWith("Date,N.T.,C.T.,Fajr,")) << plain.out.toStdString();
    EXPECT_TRUE(plain.lines().value(1).startsWith("2024-06-20,")) << plain.out.toStdString();
    const Result csv = run(QStringList{"timetable", "3", "--format", "csv", "--hijri"} + place);
    EXPECT_EQ(csv.status, exitMessage);
    // No Isha at 54 N in midsummer with the Kuwait method: an empty cell,
    // summed up on standard error.
    EXPECT_TRUE(csv.err.startsWith("3 days of this timetable have no time"))
        << csv.err.toStdString();
    const QStringList rows = csv.lines();
    ASSERT_EQ(rows.size(), 1 + 3);
    // With --hijri the Hijri date is the second field.
    EXPECT_TRUE(rows[0].startsWith("Date,Hijri,N.T.,C.T.,Fajr,"));
    EXPECT_TRUE(rows[1].startsWith("2024-06-20,1445-12-14,")) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].endsWith(",\"Warton (England, 54.147, -2.764)\",Great Britain (UK),"
                                 "54.147,-2.764,0"))
        << rows[1].toStdString();
    const QString isha = rows[1].section(',', 10, 10);
    EXPECT_TRUE(isha.isEmpty()) << rows[1].toStdString();

    const Result text = run(QStringList{"timetable", "3"} + place);
    const Result json = run(QStringList{"timetable", "3", "--format", "json", "--hijri"} + place);
    EXPECT_EQ(json.status, exitMessage);
    const QJsonArray days = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(days.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = text.lines()[8 + i].split('\t');
        const QJsonObject day = days[i].toObject();
        EXPECT_EQ(day["date"].toString(), QDate(2024, 6, 20 + i).toString(Qt::ISODate));
        EXPECT_EQ(day["hijri"].toString(), QStringLiteral("1445-12-%1").arg(14 + i));
        EXPECT_EQ(day["sunrise"].toString(), cells[4]);
        EXPECT_EQ(day["dhuhr"].toString(), cells[5]);
        EXPECT_TRUE(day["isha"].isNull());
        EXPECT_EQ(day["midnight"].toString() + ":00", cells[10]);
    }

    // The report's times as data: its day.
    const Result one = run({"report", "--format", "json"});
    EXPECT_EQ(one.status, exitDone);
    const QJsonArray single = QJsonDocument::fromJson(one.out.toUtf8()).array();
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single[0].toObject()["dhuhr"].toString(), "11:54");
    EXPECT_EQ(single[0].toObject()["midnight"].toString(), "23:26");

    // A failure leaves no half-made document.
    const Result failed = run({"timetable", "3", "--format", "json", "--lat", "x"});
    EXPECT_EQ(failed.status, exitUsage);
    EXPECT_TRUE(failed.out.isEmpty());
}

// "orvanta qibla" reads the place as the reports do and writes the settings
// window's line in the locale's number forms.
TEST_F(CommandLineTest, QiblaFromThePlaceOptions) {
    const struct {
        QStringList arguments;
        QString line;
    } cases[] = {
        {{"qibla"}, "Qibla 226.3° from north, 1,192 km"},
        {{"qibla", "--lat", "40.7128", "--lon", "-74.006"}, "Qibla 58.5° from north, 10,306 km"},
        {{"qibla", "--locale", "de_DE", "--lat", "40,7128", "--lon", "-74,006"},
         "Qibla 58,5° from north, 10.306 km"},
        {{"qibla", "--place", "Kuwait City, Kuwait"}, "Qibla 224.6° from north, 1,204 km"},
        {{"qibla", "--lat", "21.4225", "--lon", "39.8262"}, texts::qiblaAtKaaba},
        {{"qibla", "--lat", "-21.4225", "--lon", "-140.1738"}, texts::qiblaAntipode.arg("20,015")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
        EXPECT_EQ(r.out, c.line + "\n");
        EXPECT_TRUE(r.err.isEmpty());
    }
    // A wrong coordinate is a wrong value, named with its field.
    const Result off = run({"qibla", "--lat", "95"});
    EXPECT_EQ(off.status, exitUsage);
    EXPECT_TRUE(off.out.isEmpty());
    EXPECT_EQ(off.err, "orvanta: " + texts::latitudeOutOfRange.arg("95", "-90", "90") + "\n");
    const Result unreadable = run({"qibla", "--lat", "abc"});
    EXPECT_EQ(unreadable.status, exitUsage);
    EXPECT_EQ(unreadable.err,
              "orvanta: The text in Latitude is not a number: enter a value from -90 to 90.\n");
    // At a pole the way is the Kaaba's meridian.
    EXPECT_EQ(run({"qibla", "--lat", "90", "--lon", "-140"}).out,
              "Qibla: south along the meridian of 39.8° E, 7,625 km\n");
}

// --hijri and --hijri-correction do for the text what the window's options
// do; the data forms carry the corrected date with or without --hijri.
TEST_F(CommandLineTest, HijriOptionsForTheTextAndTheDataForms) {
    const Result plain = run({"report", "--date", "2026-02-18"});
    const Result day = run({"report", "--date", "2026-02-18", "--hijri"});
    EXPECT_EQ(day.status, exitDone) << day.err.toStdString();
    EXPECT_FALSE(plain.out.contains("Ramadan"));
    EXPECT_EQ(day.lines()[0],
              QString(plain.lines()[0]).replace("18/02/2026", "18/02/2026 (1 Ramadan 1447)"));
    EXPECT_EQ(day.lines().size(), plain.lines().size() + 3);

    const Result table =
        run({"timetable", "2", "--date", "2026-02-18", "--hijri", "--hijri-correction", "-1"});
    EXPECT_EQ(table.status, exitDone) << table.err.toStdString();
    EXPECT_TRUE(table.lines()[8].startsWith("18/02/2026\t29 Shaban 1447\t"))
        << table.out.toStdString();
    EXPECT_TRUE(table.lines()[9].startsWith("19/02/2026\t1 Ramadan 1447\t"));

    const Result csv = run({"timetable", "2", "--date", "2026-02-18", "--format", "csv",
                            "--hijri-correction", "+1", "--hijri"});
    EXPECT_EQ(csv.status, exitDone) << csv.err.toStdString();
    EXPECT_TRUE(csv.lines()[1].startsWith("2026-02-18,1447-09-02,")) << csv.out.toStdString();
    // The Ramadan Isha follows the corrected Hijri date: with +1 Ramadan
    // begins on the 17th.
    const auto ishaGaps = [this](const QString& correction) {
        const Result r = run({"timetable", "2", "--date", "2026-02-17", "--format", "json",
                              "--method", "makkah-ramadan", "--hijri-correction", correction});
        QList<int> gaps;
        for (const QJsonValue& v : QJsonDocument::fromJson(r.out.toUtf8()).array()) {
            const QTime maghrib = QTime::fromString(v["maghrib"].toString(), "HH:mm");
            const QTime isha = QTime::fromString(v["isha"].toString(), "HH:mm");
            gaps << maghrib.secsTo(isha) / 60;
        }
        return gaps;
    };
    EXPECT_EQ(ishaGaps("0"), (QList<int>{90, 120}));
    EXPECT_EQ(ishaGaps("1"), (QList<int>{120, 120}));

    // Without --hijri a data form has no Hijri field, as the window's file
    // without "Show Hijri Date".
    const Result withoutField = run(
        {"timetable", "2", "--date", "2026-02-18", "--format", "csv", "--hijri-correction", "1"});
    EXPECT_TRUE(withoutField.out.startsWith("Date,N.T.,")) << withoutField.out.toStdString();
    EXPECT_TRUE(withoutField.lines()[1].startsWith("2026-02-18,05:32,"))
        << withoutField.out.toStdString();
}

TEST_F(CommandLineTest, TheLocaleReadsTheNumbersAndWritesTheForms) {
    const Result german = run({"report", "--locale", "de_DE", "--lat", "29,0825"});
    EXPECT_EQ(german.status, exitDone) << german.err.toStdString();
    EXPECT_TRUE(german.lines().value(0).startsWith(
        "Prayer times for date 31.07.2022 using timezone 3 and Latitude 29,0825 and Longitude "
        "48,130278 "));
    // The start values are in the locale's form too; a point is no German
    // decimal separator.
    const Result point = run({"report", "--locale", "de_DE", "--lat", "29.0825"});
    EXPECT_EQ(point.status, exitUsage);
    EXPECT_EQ(point.err,
              "orvanta: The text in Latitude is not a number: enter a value from -90 to 90.\n");

    const Result american = run({"timetable", "1", "--locale", "en_US"});
    EXPECT_TRUE(american.lines().value(8).startsWith("7/31/2022\t"));
    EXPECT_TRUE(american.lines().value(8).endsWith("11:26:00 PM")) << american.out.toStdString();
}

// The seven methods with no adjustment print what the program printed before
// the authorities' methods and the adjustments came: the report, the
// timetable and their data forms, byte for byte. So they do at any elevation,
// which they do not use, and at elevation 0 with the correction ticked.
TEST_F(CommandLineTest, TheSevenMethodsWithoutAdjustmentsPrintExactlyAsBefore) {
    const std::vector<testing::GoldenRun> runs = testing::sevenMethodsGoldenRuns();
    ASSERT_EQ(runs.size(), 56u);
    for (const testing::GoldenRun& golden : runs) {
        SCOPED_TRACE(golden.head.toStdString());
        const QStringList& arguments = golden.arguments;
        const QString& expected = golden.expected;
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitDone);
        for (const QStringList& elevation :
             {QStringList{u"--elevation"_s, u"2500"_s},
              QStringList{u"--elevation"_s, u"0"_s, u"--elevation-correction"_s}}) {
            const Result at = run(arguments + elevation);
            EXPECT_EQ(at.status, exitDone);
            EXPECT_EQ(at.out, r.out) << elevation.join(u' ').toStdString();
        }
        EXPECT_EQ(r.out, expected);
    }
}

TEST_F(CommandLineTest, AnAuthoritysMethodAndAdjustmentsReachEveryForm) {
    const QStringList place{QStringLiteral("--date"),   QStringLiteral("2019-03-15"),
                            QStringLiteral("--lat"),    QStringLiteral("39.939382"),
                            QStringLiteral("--lon"),    QStringLiteral("32.819713"),
                            QStringLiteral("--tz"),     QStringLiteral("3"),
                            QStringLiteral("--method"), QStringLiteral("diyanet")};
    // The Diyanet's own page for Ankara, 15 March 2019, has these four and
    // Maghrib 19:01, Isha 20:19: the program gives a minute later, within the
    // page's rounding (the published-timetable test counts them all).
    const Result plain = run(QStringList{QStringLiteral("report")} + place);
    ASSERT_EQ(plain.status, exitDone) << plain.err.toStdString();
    const QStringList lines = plain.lines();
    EXPECT_TRUE(lines.contains(u"Calculation method: Turkey (Diyanet)"_s));
    for (const char* line : {"Fajr\t: \t05:31", "Sunrise\t: \t06:54", "Dhuhr\t: \t13:03",
                             "Asr\t: \t16:23", "Maghrib\t: \t19:02", "Isha\t: \t20:20"}) {
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
    }
    EXPECT_FALSE(plain.out.contains(u"Adjustments:"_s));

    const QStringList adjust{QStringLiteral("--adjust"), QStringLiteral("ISHA=+2, fajr=-1")};
    const Result moved = run(QStringList{QStringLiteral("report")} + place + adjust);
    ASSERT_EQ(moved.status, exitDone) << moved.err.toStdString();
    const QStringList movedLines = moved.lines();
    const qsizetype method = movedLines.indexOf(u"Calculation method: Turkey (Diyanet)"_s);
    ASSERT_GE(method, 0);
    EXPECT_EQ(movedLines.value(method + 1), u"Adjustments: Fajr -1, Isha +2 minutes"_s);
    EXPECT_TRUE(movedLines.contains(u"Isha\t: \t20:22"_s));
    EXPECT_TRUE(movedLines.contains(u"Fajr\t: \t05:30"_s));
    // The astronomical values and the night stay where they were.
    for (const QString& line : lines) {
        if (line.startsWith(u"N.T."_s) || line.startsWith(u"C.T."_s) ||
            line.startsWith(u"Sunset"_s) || line.startsWith(u"Midnight"_s) ||
            line.startsWith(u"Length of"_s)) {
            EXPECT_TRUE(movedLines.contains(line)) << line.toStdString();
        }
    }

    // The timetable's rows and its CSV carry the moved Isha too.
    const Result table =
        run(QStringList{QStringLiteral("timetable"), QStringLiteral("2")} + place + adjust);
    EXPECT_TRUE(table.out.contains(u"Adjustments: Fajr -1, Isha +2 minutes"_s));
    EXPECT_TRUE(table.out.contains(u"\t20:22\t"_s));
    const Result csv = run(QStringList{QStringLiteral("timetable"), QStringLiteral("1"),
                                       QStringLiteral("--format"), QStringLiteral("csv")} +
                           place + adjust);
    EXPECT_TRUE(csv.out.contains(u"05:30"_s)) << csv.out.toStdString();
    EXPECT_TRUE(csv.out.contains(u"20:22"_s));
    EXPECT_FALSE(csv.out.contains(u"20:20"_s));
}

} // namespace
} // namespace orvanta
