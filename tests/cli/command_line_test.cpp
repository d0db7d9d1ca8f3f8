#include "cli/command_line.h"
#include "command_line_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "cli/cli_texts.h"
#include "report/report_texts.h"
#include "settings/locale_text.h"
#include "settings/texts.h"
#include "support/qt_printers.h"
#include "support/world_db.h"
#include "places/places_texts.h"
#include "calendar/calendar_texts.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);

using Result = testing::CommandLineResult;

class CommandLineTest : public ::testing::Test {
protected:
    Result run(const QStringList& arguments) { return testing::runOrvanta(arguments, context); }

    testing::WorldDb world;
    CommandLineContext context{QDate(2022, 7, 31), english, world.path(),
                               QStringLiteral("1.3.1.97")};
};

TEST_F(CommandLineTest, AWrongOptionOrValueIsOneLineNamingItAndNothingElse) {
    const std::pair<QStringList, QString> cases[] = {
        {{}, "give a command: report, timetable N or qibla"},
        {{"timetabel", "3"}, "unknown command 'timetabel'"},
        {{"report", "--bogus"}, "Unknown option 'bogus'."},
        {{"report", "--lat"}, "Missing value after '--lat'."},
        {{"timetable"}, "timetable needs a number of days"},
        {{"timetable", "0"}, "the number of days '0' is not"},
        {{"timetable", "-3"}, "the number of days '-3' is not a whole number from 1 to 100000"},
        {{"timetable", "x"}, "the number of days 'x' is not"},
        {{"timetable", "99999999999"}, "the number of days '99999999999' is not"},
        {{"report", "5"}, "unexpected argument '5'"},
        {{"timetable", "3", "4"}, "unexpected argument '4'"},
        {{"report", "--date", "31/07/2022"}, "--date '31/07/2022' is not a date"},
        {{"report", "--date", "2022-02-30"}, "--date '2022-02-30' is not a date"},
        {{"report", "--date", "1700-01-01"}, "--date '1700-01-01' is not a date"},
        {{"report", "--method", "hanbali"},
         "--method 'hanbali' is none of: karachi, isna, mwl, makkah, egypt, kuwait, custom, gulf, "
         "dubai, qatar, moonsighting, singapore, jakim, kemenag, diyanet, tehran, jafari, uoif, "
         "russia, tunisia, algeria, morocco, jordan"},
        {{"report", "--adjust", "isha"}, "--adjust: \"isha\" is not a list"},
        {{"report", "--adjust", "isha=60"}, "--adjust: \"isha=60\" is not a list"},
        {{"report", "--adjust", "isha=1.5"}, "--adjust: \"isha=1.5\" is not a list"},
        {{"report", "--adjust", "isha=1,isha=2"}, "--adjust: \"isha=1,isha=2\" is not a list"},
        {{"report", "--adjust", "witr=1"}, "--adjust: \"witr=1\" is not a list"},
        {{"report", "--asr", "maliki"}, "--asr 'maliki' is none of: shafii, hanafi"},
        {{"report", "--high-lat", "polar"},
         "--high-lat 'polar' is none of: none, midnight, seventh, angle"},
        {{"report", "--format", "xml"}, "--format 'xml' is none of: text, csv, json"},
        {{"report", "--hijri-correction", "3"},
         "--hijri-correction '3' is not a whole number from -2 to 2"},
        {{"report", "--hijri-correction", "1.5"}, "--hijri-correction '1.5' is not"},
        {{"report", "--hijri-correction", "one"}, "--hijri-correction 'one' is not"},
        {{"qibla", "--format", "csv"}, "qibla is written as text only"},
        {{"qibla", "north"}, "unexpected argument 'north'"},
        {{"report", "--locale", "xx_YY"}, "--locale 'xx_YY' is not the name of a locale"},
        {{"report", "--place", "Kuwait City"}, "--place 'Kuwait City' is not written"},
        {{"report", "--place", ", Kuwait"}, "--place ', Kuwait' is not written"},
        {{"report", "--place", "Atlantis City, Kuwait"}, "--place 'Atlantis City, Kuwait' "
                                                         "matches no place in "},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith("orvanta: " + error)) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith('\n'));
    }
}

TEST_F(CommandLineTest, HelpAndVersionGoToStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        const Result r = run({QString::fromLatin1(help)});
        EXPECT_EQ(r.status, exitDone);
        EXPECT_TRUE(r.out.startsWith("Usage: orvanta [options] report|timetable N|qibla\n"))
            << r.out.toStdString();
        for (const char* option : {"--date", "--method", "--place", "--no-round-tz", "--format",
                                   "--isha-angle", "--locale", "--hijri", "--hijri-correction"}) {
            EXPECT_TRUE(r.out.contains(QString::fromLatin1(option))) << option;
        }
        EXPECT_TRUE(r.err.isEmpty());
    }
    const Result v = run({"--version"});
    EXPECT_EQ(v.status, exitDone);
    EXPECT_EQ(v.out, "Orvanta 1.3.1.97\n");
}

TEST_F(CommandLineTest, TheReportAndTheTimetableAsTheMemoShowsThem) {
    const Result day = run({"report"});
    EXPECT_EQ(day.status, exitDone);
    EXPECT_TRUE(day.err.isEmpty());
    const QStringList lines = day.lines();
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0], "Prayer times for date 31/07/2022 using timezone 3 and Latitude 29.0825 "
                        "and Longitude 48.130278 for the city of Al-Fahaheel in the country of "
                        "Kuwait");
    EXPECT_EQ(lines[8], "Dhuhr\t: \t11:54");
    EXPECT_EQ(lines[15], "Midnight\t: \t23:26:00");

    const Result table = run({"timetable", "3", "--date", "2022-12-30"});
    EXPECT_EQ(table.status, exitDone);
    ASSERT_EQ(table.lines().size(), 3 + 12);
    EXPECT_TRUE(table.out.startsWith("Prayer times for dates from 30/12/2022 to 01/01/2023 "));
    EXPECT_TRUE(table.lines()[10].startsWith("01/01/2023\t"));
    // The memo's last line is empty, and every line ends.
    EXPECT_TRUE(table.out.endsWith(texts::timetableCtLegend + "\n\n"));
    EXPECT_FALSE(table.out.contains('\r'));
}

// The options feed the engine as the window's controls do: the six
// parameter edits and the method reach it only by a change, so a start text
// given again changes nothing while the Dhuhr minutes stay the engine's 0.
TEST_F(CommandLineTest, OptionsChangeTheSettingsAsTheWindowsControlsDo) {
    const auto dhuhr = [this](const QStringList& options) {
        const Result r = run(QStringList{"report"} + options);
        EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
        return r.lines().value(8);
    };
    EXPECT_EQ(dhuhr({}), "Dhuhr\t: \t11:54");
    EXPECT_EQ(dhuhr({"--dhuhr-minutes", "1.0"}), "Dhuhr\t: \t11:54");
    EXPECT_EQ(dhuhr({"--dhuhr-minutes", "2"}), "Dhuhr\t: \t11:56");
    // Choosing another method applies the edits as they stand: 1.0 minute.
    EXPECT_EQ(dhuhr({"--method", "MWL"}), "Dhuhr\t: \t11:55");
    EXPECT_EQ(dhuhr({"--method", "Muslim World League (MWL)"}), "Dhuhr\t: \t11:55");
    EXPECT_EQ(dhuhr({"--method", "kuwait"}), "Dhuhr\t: \t11:54");

    const Result custom = run({"report", "--method", "custom", "--fajr-angle", "15"});
    EXPECT_EQ(custom.lines().value(4), "Calculation method: Custom Setting");
    const Result kuwait = run({"report", "--fajr-angle", "15"});
    EXPECT_NE(custom.lines().value(6), kuwait.lines().value(6)) << "Fajr";
    EXPECT_EQ(kuwait.lines().value(6), "Fajr\t: \t03:39") << "Kuwait ignores the Custom row";

    const Result rules = run({"report", "--asr", "hanafi", "--high-lat", "seventh"});
    EXPECT_EQ(rules.lines().value(2), "High Lat. method: Seventh Of Night");
    EXPECT_EQ(rules.lines().value(3), "Asr method: Hanafi");
    EXPECT_NE(rules.lines().value(9), "Asr\t: \t15:29");
}

TEST_F(CommandLineTest, AMessageGoesToStandardErrorAfterWhatWasWritten) {
    // A latitude out of range: nothing computed, as in the window.
    const Result bad = run({"report", "--lat", "95"});
    EXPECT_EQ(bad.status, exitMessage);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_EQ(bad.err, "The latitude 95 is out of range: enter a value from -90 to 90.\n");

    // No nautical twilight at 65 N in June: the report stops after line 15.
    const Result night =
        run({"report", "--lat", "65", "--lon", "25.5", "--tz", "2", "--date", "2023-06-21"});
    EXPECT_EQ(night.status, exitMessage);
    EXPECT_EQ(night.lines().size(), 15);
    EXPECT_EQ(night.err,
              texts::calcError + "'' is not a valid time\n" + texts::reportDayWithoutTime + "\n");

    const Result tooLong = run({"timetable", "100000", "--date", "9999-01-01"});
    EXPECT_EQ(tooLong.status, exitMessage);
    EXPECT_TRUE(tooLong.out.isEmpty());
    EXPECT_TRUE(tooLong.err.startsWith("A timetable can cover at most 100000 days"));
}

// A finished timetable's note on its empty cells is a message like any other:
// the table is all on standard output, the note on standard error.
TEST_F(CommandLineTest, AWholeTimetableWithDaysWithoutATimeEndsOnItsMessage) {
    const Result r = run({"timetable", "3", "--lat", "65", "--lon", "25.5", "--tz", "2", "--date",
                          "2023-06-20"});
    EXPECT_EQ(r.status, exitMessage);
    EXPECT_EQ(r.lines().size(), 3 + 12);
    EXPECT_EQ(r.err, texts::timetableDaysWithoutTime.arg("3", "20/06/2023", "22/06/2023") + "\n");
}

TEST_F(CommandLineTest, APlaceSetsWhatADoubleClickOnItsGridRowSets) {
    const Result r = run({"report", "--place", "kuwait city, KUWAIT"});
    EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
    // The coordinates as the grid shows them; the zone from the longitude.
    EXPECT_EQ(r.lines().value(0),
              "Prayer times for date 31/07/2022 using timezone 3 and Latitude 29.37 and "
              "Longitude 47.978 for the city of Kuwait City in the country of Kuwait");

    const Result west = run({"report", "--place", "Cote D'Ivoire (Ivory Coast) , Abidjan"});
    EXPECT_EQ(west.status, exitUsage) << "city and country the wrong way round";

    const Result abidjan = run({"report", "--place", "Abidjan, Cote D'Ivoire (Ivory Coast)"});
    EXPECT_TRUE(abidjan.lines().value(0).contains("using timezone 0 and Latitude 5.31 and "
                                                  "Longitude -4.013"));
    const Result unrounded =
        run({"report", "--place", "Abidjan, Cote D'Ivoire (Ivory Coast)", "--no-round-tz"});
    EXPECT_TRUE(unrounded.lines().value(0).contains("using timezone -0.267533333333333 "))
        << unrounded.lines().value(0).toStdString();

    // A city named with commas splits at the last one; given values win.
    const Result warton = run({"report", "--place",
                               "Warton (England, 54.147, -2.764), Great Britain (UK)", "--tz",
                               "1", "--city", "Warton"});
    EXPECT_TRUE(warton.lines().value(0).endsWith(
        "using timezone 1 and Latitude 54.147 and Longitude -2.764 for the city of Warton in the "
        "country of Great Britain (UK)"))
        << warton.lines().value(0).toStdString();
}

TEST_F(CommandLineTest, APlaceFoundTwiceIsListedToChooseFrom) {
    const Result r = run({"report", "--place", "Salmiya, Kuwait"});
    EXPECT_EQ(r.status, exitUsage);
    EXPECT_TRUE(r.out.isEmpty());
    const QStringList lines = r.err.split('\n');
    ASSERT_EQ(lines.size(), 4) << r.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith("orvanta: --place 'Salmiya, Kuwait' matches 2 places in "));
    EXPECT_EQ(lines[1], "  Salmiya, Kuwait\t29.334\t48.076");
    EXPECT_EQ(lines[2], "  Salmiya, Kuwait\t29.342\t48.071");
}

TEST_F(CommandLineTest, APlaceWithoutADatabaseIsAMessage) {
    context.worldDbPath.clear();
    Result r = run({"report", "--place", "Kuwait City, Kuwait"});
    EXPECT_EQ(r.status, exitMessage);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("orvanta: --place needs world.db")) << r.err.toStdString();

    // The kept text, then the file and SQLite's reason.
    context.worldDbPath = world.file("world.db.txt", "not a database");
    r = run({"report", "--place", "Kuwait City, Kuwait"});
    EXPECT_EQ(r.status, exitMessage);
    EXPECT_EQ(r.err, texts::cityDbError + context.worldDbPath + ": file is not a database\n");

    // A place whose latitude the file lacks is left out, and counted.
    context.worldDbPath = world.path();
    r = run({"report", "--place", "Hawalli, Kuwait"});
    EXPECT_EQ(r.status, exitUsage);
    EXPECT_EQ(r.err, "orvanta: --place 'Hawalli, Kuwait' matches no place in " + world.path() +
                         " (1 row(s) of that name left out: their latitude or longitude is not a "
                         "number on Earth)\n");
}

// --summer-time takes the place's zone from world.db; --zone names one and
// ticks the box; each day then has its own offset.
TEST_F(CommandLineTest, SummerTimeTakesEachDaysOffsetFromTheZone) {
    context.worldDbPath = world.database(QStringLiteral("zoned.db"), testing::WorldDb::zonedSql);
    const auto offsets = [](const Result& r) {
        QStringList zones;
        for (const QString& row : r.lines().mid(1)) {
            zones << row.section(QLatin1Char(','), -1);
        }
        return zones;
    };
    const QStringList oslo{"timetable", "3", "--date", "2026-03-28", "--format", "csv",
                           "--place", "Oslo, Norway"};
    const Result fromPlace = run(oslo + QStringList{"--summer-time"});
    EXPECT_EQ(fromPlace.status, exitDone) << fromPlace.err.toStdString();
    EXPECT_EQ(offsets(fromPlace), (QStringList{"1", "2", "2"}));

    const Result named = run(oslo + QStringList{"--zone", "America/New_York"});
    EXPECT_EQ(offsets(named), (QStringList{"-4", "-4", "-4"}));

    // Without the box the longitude rule gives Oslo's place the zone 0, as a
    // double click on its row does.
    EXPECT_EQ(offsets(run(oslo)), (QStringList{"0", "0", "0"}));

    const Result unknown = run({"report", "--zone", "Mars/Olympus"});
    EXPECT_EQ(unknown.status, exitMessage);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_EQ(unknown.err, cli_texts::zoneUnknown.arg("Mars/Olympus") + "\n");
}

TEST_F(CommandLineTest, CsvAndJsonHoldTheSameDays) {
    const QStringList place{"--place", "Warton (England, 54.147, -2.764), Great Britain (UK)",
                            "--date", "2024-06-20"};
    const Result csv = run(QStringList{"timetable", "3", "--format", "csv"} + place);
    EXPECT_EQ(csv.status, exitMessage);
    // No Isha at 54 N in midsummer with the Kuwait method: an empty cell,
    // summed up on standard error.
    EXPECT_TRUE(csv.err.startsWith("3 days of this timetable have no time")) << csv.err.toStdString();
    const QStringList rows = csv.lines();
    ASSERT_EQ(rows.size(), 1 + 3);
    // The Hijri date is always the second field.
    EXPECT_TRUE(rows[0].startsWith("Date,Hijri,N.T.,C.T.,Fajr,"));
    EXPECT_TRUE(rows[1].startsWith("2024-06-20,1445-12-14,")) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].endsWith(",\"Warton (England, 54.147, -2.764)\",Great Britain (UK),"
                                 "54.147,-2.764,0"))
        << rows[1].toStdString();
    const QString isha = rows[1].section(',', 10, 10);
    EXPECT_TRUE(isha.isEmpty()) << rows[1].toStdString();

    const Result text = run(QStringList{"timetable", "3"} + place);
    const Result json = run(QStringList{"timetable", "3", "--format", "json"} + place);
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
    EXPECT_EQ(failed.status, exitMessage);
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
        {{"qibla", "--lat", "-21.4225", "--lon", "-140.1738"},
         texts::qiblaAntipode.arg("20,015")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
        EXPECT_EQ(r.out, c.line + "\n");
        EXPECT_TRUE(r.err.isEmpty());
    }
    const Result off = run({"qibla", "--lat", "95"});
    EXPECT_EQ(off.status, exitMessage);
    EXPECT_TRUE(off.out.isEmpty());
    EXPECT_EQ(off.err, texts::latitudeOutOfRange.arg("95", "-90", "90") + "\n");
    const Result unreadable = run({"qibla", "--lon", "east"});
    EXPECT_EQ(unreadable.status, exitMessage);
    EXPECT_TRUE(unreadable.err.contains("'east'")) << unreadable.err.toStdString();
}

// --hijri and --hijri-correction do for the text what the window's options
// do; the data forms carry the corrected date with or without --hijri.
TEST_F(CommandLineTest, HijriOptionsForTheTextAndTheDataForms) {
    const Result plain = run({"report", "--date", "2026-02-18"});
    const Result day = run({"report", "--date", "2026-02-18", "--hijri"});
    EXPECT_EQ(day.status, exitDone) << day.err.toStdString();
    EXPECT_FALSE(plain.out.contains("Ramadan"));
    EXPECT_EQ(day.lines()[0], QString(plain.lines()[0])
                                  .replace("18/02/2026", "18/02/2026 (1 Ramadan 1447)"));
    EXPECT_EQ(day.lines().size(), plain.lines().size() + 3);

    const Result table = run({"timetable", "2", "--date", "2026-02-18", "--hijri",
                              "--hijri-correction", "-1"});
    EXPECT_EQ(table.status, exitDone) << table.err.toStdString();
    EXPECT_TRUE(table.lines()[8].startsWith("18/02/2026\t29 Shaban 1447\t")) << table.out.toStdString();
    EXPECT_TRUE(table.lines()[9].startsWith("19/02/2026\t1 Ramadan 1447\t"));

    const Result csv = run({"timetable", "2", "--date", "2026-02-18", "--format", "csv",
                            "--hijri-correction", "+1"});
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

    // --hijri changes nothing in a data form.
    EXPECT_EQ(run({"timetable", "2", "--date", "2026-02-18", "--format", "csv",
                   "--hijri-correction", "1", "--hijri"})
                  .out,
              csv.out);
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
    EXPECT_EQ(point.status, exitMessage);
    EXPECT_EQ(point.err, texts::calcError +
                             "'29.0825' is not a valid floating point value\n"
                             "The text in Latitude is not a number: enter a value from -90 to 90.\n");

    const Result american = run({"timetable", "1", "--locale", "en_US"});
    EXPECT_TRUE(american.lines().value(8).startsWith("7/31/2022\t"));
    EXPECT_TRUE(american.lines().value(8).endsWith("11:26:00 PM")) << american.out.toStdString();
}

// What careful users and attackers typed: each answer is the status and the
// lines on standard error, nothing on standard output for a wrong value.
// Where an older message is kept, a line follows it, and both are asserted.
TEST_F(CommandLineTest, HostileInputsGetTheirStatusAndAMessageNamingTheField) {
    const QString days = QStringLiteral("is not a whole number from 1 to 100000\n");
    const QString notANumber = QStringLiteral(" is not a number in the form of --locale, such as "
                                              "15 or 17.5\n");
    const struct {
        QStringList arguments;
        int status;
        QString err;
    } cases[] = {
        // Day counts, negative ones no short options.
        {{"timetable", "-1"}, exitUsage, "orvanta: the number of days '-1' " + days},
        {{"timetable", "-2147483648"}, exitUsage, "orvanta: the number of days '-2147483648' " + days},
        {{"timetable", "2147483648"}, exitUsage, "orvanta: the number of days '2147483648' " + days},
        {{"timetable", "100001"}, exitUsage, "orvanta: the number of days '100001' " + days},
        {{"--tz", "-5", "timetable", "-7"}, exitUsage, "orvanta: the number of days '-7' " + days},
        // The six parameter options: no number is a wrong value.
        {{"report", "--method", "custom", "--fajr-angle", "abc"}, exitUsage,
         "orvanta: --fajr-angle 'abc'" + notANumber},
        {{"report", "--method", "custom", "--fajr-angle", "nan"}, exitUsage,
         "orvanta: --fajr-angle 'nan'" + notANumber},
        {{"report", "--isha-angle", "inf"}, exitUsage, "orvanta: --isha-angle 'inf'" + notANumber},
        {{"report", "--dhuhr-minutes", ""}, exitUsage, "orvanta: --dhuhr-minutes ''" + notANumber},
        {{"report", "--maghrib-minutes", "1,5"}, exitUsage,
         "orvanta: --maghrib-minutes '1,5'" + notANumber},
        // ... and out of its range a message naming the field.
        {{"report", "--dhuhr-minutes", "1000"}, exitMessage,
         "The value 1000 in Dhuhr-Minutes is out of range: enter a value from 0 to 60.\n"},
        {{"report", "--method", "custom", "--dhuhr-minutes", "-1"}, exitMessage,
         "The value -1 in Dhuhr-Minutes is out of range: enter a value from 0 to 60.\n"},
        {{"report", "--method", "custom", "--maghrib-minutes", "61"}, exitMessage,
         "The value 61 in Maghrib-Minutes is out of range: enter a value from 0 to 60.\n"},
        {{"report", "--method", "custom", "--isha-minutes", "180.5"}, exitMessage,
         "The value 180.5 in Isha-Minutes is out of range: enter a value from 0 to 180.\n"},
        {{"report", "--method", "custom", "--fajr-angle", "45"}, exitMessage,
         "The value 45 in Fajr-Angle is out of range: enter a value from 0 to 30.\n"},
        {{"report", "--method", "custom", "--maghrib-angle", "30.01"}, exitMessage,
         "The value 30.01 in Maghrib-Angle is out of range: enter a value from 0 to 30.\n"},
        {{"timetable", "3", "--method", "custom", "--isha-angle", "180"}, exitMessage,
         "The value 180 in Isha-Angle is out of range: enter a value from 0 to 30.\n"},
        // Not a number in a place field: the kept text, then the field.
        {{"report", "--lat", "nan"}, exitMessage,
         texts::calcError + "'nan' is not a valid floating point value\n"
                            "The text in Latitude is not a number: enter a value from -90 to 90.\n"},
        {{"report", "--lon", "east"}, exitMessage,
         texts::calcError + "'east' is not a valid floating point value\n"
                            "The text in Longitude is not a number: enter a value from -180 to "
                            "180.\n"},
        {{"timetable", "2", "--tz", ""}, exitMessage,
         texts::calcError + "'' is not a valid floating point value\n"
                            "The text in Time-Zone is not a number: enter a value from -12 to "
                            "14.\n"},
        // A day without a night: the kept text, then why.
        {{"report", "--lat", "69.65", "--lon", "18.96", "--tz", "2", "--date", "2022-06-21"},
         exitMessage,
         texts::calcError + "'' is not a valid time\n" + texts::reportDayWithoutTime + "\n"},
        // A zone this computer does not know, in the command line's words.
        {{"report", "--zone", "Mars/Olympus"}, exitMessage,
         "The time zone \"Mars/Olympus\" is not known. orvanta --list-zones lists the ids this "
         "computer knows.\n"},
        {{"report", "--zone", " "}, exitMessage,
         "Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones "
         "lists the ids).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        if (c.status == exitUsage || !c.arguments.contains("--date")) {
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        }
    }
}

// The bounds themselves are sound values, and a parameter the method does
// not use is not held against it.
TEST_F(CommandLineTest, ParameterBoundsAndUnusedParametersPass) {
    const QStringList cases[] = {
        {"report", "--dhuhr-minutes", "60"},
        {"report", "--dhuhr-minutes", "0"},
        {"report", "--method", "custom", "--maghrib-minutes", "60", "--isha-minutes", "180"},
        {"report", "--method", "custom", "--fajr-angle", "30", "--isha-angle", "0"},
        {"report", "--method", "kuwait", "--fajr-angle", "45"},
        {"timetable", "100000", "--date", "2000-01-01", "--format", "csv", "--lat", "10"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitDone);
        EXPECT_EQ(r.err, QString());
        EXPECT_FALSE(r.out.isEmpty());
    }
}

// Every id of the computer's time-zone database is a zone, also those Qt's
// list leaves out; --list-zones names them.
TEST_F(CommandLineTest, EtcAndOldZonesAreZonesAndAreListed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Etc/UTC", "using timezone 0 (Etc/UTC)"},
        {"GMT", "using timezone 0 (GMT)"},
        {"EST5EDT", "using timezone -5 (EST5EDT)"},
        {"Etc/GMT-3", "using timezone 3 (Etc/GMT-3)"},
        {"etc/gmt-3", "using timezone 3 (etc/gmt-3)"},
    };
    for (const auto& [zone, title] : cases) {
        SCOPED_TRACE(zone);
        const Result r = run({"report", "--zone", zone, "--date", "2022-01-15"});
        EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
        EXPECT_TRUE(r.lines().value(0).contains(QString::fromLatin1(title)))
            << r.lines().value(0).toStdString();
    }
    const Result list = run({"--list-zones"});
    EXPECT_EQ(list.status, exitDone);
    const QStringList ids = list.out.split('\n', Qt::SkipEmptyParts);
    for (const char* id : {"Etc/UTC", "GMT", "EST5EDT", "Etc/GMT-3", "Europe/Oslo"}) {
        EXPECT_TRUE(ids.contains(QString::fromLatin1(id))) << id;
    }
    EXPECT_FALSE(ids.contains("posix/Europe/Oslo"));
}

// A right-to-left locale writes a direction mark before the minus of a
// western longitude; the zone from the longitude reads past it.
TEST_F(CommandLineTest, RightToLeftLocalesDeriveTheZoneOfAWesternPlace) {
    for (const char* name : {"ar_SA", "ar_EG", "fa_IR", "he_IL", "ur_PK"}) {
        SCOPED_TRACE(name);
        const Result r = run({"report", "--place", "Poseidonia, Atlantis", "--locale", name});
        EXPECT_EQ(r.status, exitDone);
        EXPECT_EQ(r.err, QString());
        const QLocale locale(QString::fromLatin1(name));
        EXPECT_TRUE(r.lines().value(0).contains(" using timezone " + formatNumber(-1, locale) +
                                                " and "))
            << r.lines().value(0).toStdString();
    }
}

// Escape sequences and other control characters in a city name never reach
// the terminal raw; tabs and line ends of the report stay.
TEST_F(CommandLineTest, ControlCharactersAreNotWrittenRaw) {
    const QString city = QStringLiteral("\x1b[31m\aRed\x9b" "2J\x7f");
    const Result r = run({"report", "--city", city});
    EXPECT_EQ(r.status, exitDone);
    for (const QChar c : r.out) {
        const char16_t u = c.unicode();
        EXPECT_FALSE((u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7f && u <= 0x9f))
            << "U+" << std::hex << static_cast<int>(u);
    }
    EXPECT_TRUE(r.lines().value(0).endsWith(
        QStringLiteral("city of \uFFFD[31m\uFFFDRed\uFFFD2J\uFFFD in the country of Kuwait")));
    EXPECT_TRUE(r.out.contains("Dhuhr\t: \t"));
    // The data forms escape them as they always have.
    const Result json = run({"report", "--city", city, "--format", "json"});
    EXPECT_TRUE(json.out.contains("\\u001b[31m\\u0007Red")) << json.out.toStdString();
}

// The seven methods with no adjustment print what the program printed before
// the authorities' methods and the adjustments came: the report, the
// timetable and their data forms, byte for byte.
TEST_F(CommandLineTest, TheSevenMethodsWithoutAdjustmentsPrintExactlyAsBefore) {
    QFile file(QStringLiteral(ORVANTA_GOLDEN "/seven_methods.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList sections =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("### "), Qt::SkipEmptyParts);
    ASSERT_EQ(sections.size(), 56);
    for (const QString& section : sections) {
        const qsizetype headEnd = section.indexOf(QLatin1Char('\n'));
        const QStringList head = section.left(headEnd).split(QLatin1Char(' '));
        const QString expected = section.mid(headEnd + 1).chopped(QStringLiteral("status 0\n").size());
        SCOPED_TRACE(section.left(headEnd).toStdString());
        QStringList arguments = head.mid(2);
        arguments << QStringLiteral("--method") << head[0] << QStringLiteral("--high-lat") << head[1]
                  << QStringLiteral("--date") << QStringLiteral("2022-12-30")
                  << QStringLiteral("--locale") << QStringLiteral("en_GB")
                  << QStringLiteral("--city") << QStringLiteral("Oslo")
                  << QStringLiteral("--country") << QStringLiteral("Norway")
                  << QStringLiteral("--lat") << QStringLiteral("59.913")
                  << QStringLiteral("--lon") << QStringLiteral("10.746")
                  << QStringLiteral("--zone") << QStringLiteral("Europe/Oslo");
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitDone);
        // The data forms gained the Hijri field after the date on purpose;
        // without it they are as before.
        QString out = r.out;
        if (arguments.contains(QStringLiteral("csv"))) {
            QStringList lines = out.split(QLatin1Char('\n'));
            for (QString& line : lines) {
                if (!line.isEmpty()) {
                    QStringList fields = line.split(QLatin1Char(','));
                    EXPECT_TRUE(fields.value(1) == QStringLiteral("Hijri") ||
                                QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"))
                                    .match(fields.value(1))
                                    .hasMatch())
                        << line.toStdString();
                    fields.removeAt(1);
                    line = fields.join(QLatin1Char(','));
                }
            }
            out = lines.join(QLatin1Char('\n'));
        } else if (arguments.contains(QStringLiteral("json"))) {
            const QRegularExpression hijri(QStringLiteral(",\"hijri\":\"\\d{4}-\\d{2}-\\d{2}\""));
            EXPECT_TRUE(out.contains(hijri));
            out.remove(hijri);
        }
        EXPECT_EQ(out, expected);
    }
}

TEST_F(CommandLineTest, AnAuthoritysMethodAndAdjustmentsReachEveryForm) {
    const QStringList place{QStringLiteral("--date"), QStringLiteral("2019-03-15"),
                            QStringLiteral("--lat"), QStringLiteral("39.939382"),
                            QStringLiteral("--lon"), QStringLiteral("32.819713"),
                            QStringLiteral("--tz"), QStringLiteral("3"),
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
    const Result table = run(QStringList{QStringLiteral("timetable"), QStringLiteral("2")} +
                             place + adjust);
    EXPECT_TRUE(table.out.contains(u"Adjustments: Fajr -1, Isha +2 minutes"_s));
    EXPECT_TRUE(table.out.contains(u"\t20:22\t"_s));
    const Result csv = run(QStringList{QStringLiteral("timetable"), QStringLiteral("1"),
                                       QStringLiteral("--format"), QStringLiteral("csv")} +
                           place + adjust);
    EXPECT_TRUE(csv.out.contains(u"05:30"_s)) << csv.out.toStdString();
    EXPECT_TRUE(csv.out.contains(u"20:22"_s));
    EXPECT_FALSE(csv.out.contains(u"20:20"_s));
}

TEST(IsCommandLine, WordsAndHelpRunItTheToolkitsOptionsOpenTheWindows) {
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{"orvanta"}, false},
        {{"orvanta", "report"}, true},
        {{"orvanta", "timetable", "3"}, true},
        {{"orvanta", "timetabel"}, true},
        {{"orvanta", "--help"}, true},
        {{"orvanta", "-h"}, true},
        {{"orvanta", "--version"}, true},
        {{"orvanta", "-v"}, true},
        {{"orvanta", "-platform", "offscreen"}, false},
        {{"orvanta", "--date", "2024-01-01"}, false},
        // The command wherever it stands among the options.
        {{"orvanta", "--place", "Oslo, Norway", "report"}, true},
        {{"orvanta", "--tz", "-5", "--no-round-tz", "timetable", "3"}, true},
        {{"orvanta", "--date=2024-01-01", "report"}, true},
        {{"orvanta", "-platform", "offscreen", "report"}, true},
        {{"orvanta", "-style", "fusion", "-reverse"}, false},
        {{"orvanta", "--place", "report"}, false},
        {{"orvanta", "--locale", "de_DE", "--list-zones"}, true},
    };
    for (const auto& [argv, commandLine] : cases) {
        EXPECT_EQ(isCommandLine(static_cast<int>(argv.size()), argv.data()), commandLine)
            << argv.back();
    }
}

}  // namespace
}  // namespace orvanta
