// The command line: what careful users and attackers type.

#include "calendar/calendar_texts.h"
#include "cli/cli_texts.h"
#include "command_line_run.h"
#include "report/report_texts.h"
#include "settings/locale_text.h"
#include "settings/texts.h"
#include "support/qt_printers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

using Result = testing::CommandLineResult;
using testing::CommandLineTest;
using testing::english;

// What careful users and attackers typed: each answer is the status and the
// lines on standard error, nothing on standard output for a wrong value.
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
        {{"timetable", "-2147483648"},
         exitUsage,
         "orvanta: the number of days '-2147483648' " + days},
        {{"timetable", "2147483648"},
         exitUsage,
         "orvanta: the number of days '2147483648' " + days},
        {{"timetable", "100001"}, exitUsage, "orvanta: the number of days '100001' " + days},
        {{"--tz", "-5", "timetable", "-7"}, exitUsage, "orvanta: the number of days '-7' " + days},
        // The six parameter options: no number is a wrong value.
        {{"report", "--method", "custom", "--fajr-angle", "abc"},
         exitUsage,
         "orvanta: --fajr-angle 'abc'" + notANumber},
        {{"report", "--method", "custom", "--fajr-angle", "nan"},
         exitUsage,
         "orvanta: --fajr-angle 'nan'" + notANumber},
        {{"report", "--isha-angle", "inf"}, exitUsage, "orvanta: --isha-angle 'inf'" + notANumber},
        {{"report", "--dhuhr-minutes", " x"},
         exitUsage,
         "orvanta: --dhuhr-minutes ' x'" + notANumber},
        {{"report", "--maghrib-minutes", "1,5"},
         exitUsage,
         "orvanta: --maghrib-minutes '1,5'" + notANumber},
        // ... and out of its range a message naming the field.
        {{"report", "--dhuhr-minutes", "1000"},
         exitUsage,
         "orvanta: The value 1000 in Dhuhr-Minutes is out of range: enter a value from 0 to 60.\n"},
        {{"report", "--method", "custom", "--dhuhr-minutes", "-1"},
         exitUsage,
         "orvanta: The value -1 in Dhuhr-Minutes is out of range: enter a value from 0 to 60.\n"},
        {{"report", "--method", "custom", "--maghrib-minutes", "61"},
         exitUsage,
         "orvanta: The value 61 in Maghrib-Minutes is out of range: enter a value from 0 to 60.\n"},
        {{"report", "--method", "custom", "--isha-minutes", "180.5"},
         exitUsage,
         "orvanta: The value 180.5 in Isha-Minutes is out of range: enter a value from 0 to "
         "180.\n"},
        {{"report", "--method", "custom", "--fajr-angle", "45"},
         exitUsage,
         "orvanta: The value 45 in Fajr-Angle is out of range: enter a value from 0 to 30.\n"},
        {{"report", "--method", "custom", "--maghrib-angle", "30.01"},
         exitUsage,
         "orvanta: The value 30.01 in Maghrib-Angle is out of range: enter a value from 0 to "
         "30.\n"},
        {{"timetable", "3", "--method", "custom", "--isha-angle", "180"},
         exitUsage,
         "orvanta: The value 180 in Isha-Angle is out of range: enter a value from 0 to 30.\n"},
        // Not a number in a place field: the field and its range, read
        // before anything is written.
        {{"report", "--lat", "nan"},
         exitUsage,
         "orvanta: The text in Latitude is not a number: enter a value from -90 to 90.\n"},
        {{"report", "--lon", "east"},
         exitUsage,
         "orvanta: The text in Longitude is not a number: enter a value from -180 to 180.\n"},
        {{"timetable", "2", "--tz", ""},
         exitUsage,
         "orvanta: The text in Time-Zone is not a number: enter a value from -12 to 14.\n"},
        {{"report", "--lat", "95"},
         exitUsage,
         "orvanta: The latitude 95 is out of range: enter a value from -90 to 90.\n"},
        // A day without a night is no wrong value: why, without the
        // window's "DB Error", and the status of a message.
        {{"report", "--lat", "69.65", "--lon", "18.96", "--tz", "2", "--date", "2022-06-21"},
         exitMessage,
         "orvanta: " + texts::reportDayWithoutTime() + "\n"},
        // A zone this computer does not know is a wrong value.
        {{"report", "--zone", "Mars/Olympus"},
         exitUsage,
         "orvanta: the time zone \"Mars/Olympus\" is not known; orvanta --list-zones lists the "
         "ids this computer knows\n"},
        {{"report", "--zone", " "},
         exitUsage,
         "orvanta: Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta "
         "--list-zones lists the ids)\n"},
        // A timetable may not run past the last date there is.
        {{"timetable", "3", "--date", "9999-12-30"},
         exitUsage,
         "orvanta: a timetable of 3 days from 9999-12-30 would run past 9999-12-31, the last date "
         "there is\n"},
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

// The bounds themselves are sound values; a parameter the method does not
// use is not held against it, but named on standard error, and the times are
// what the window gives for the same edits.
TEST_F(CommandLineTest, ParameterBoundsPassAndUnusedParametersAreNamed) {
    const struct {
        QStringList arguments;
        QString err;
    } cases[] = {
        {{"report", "--dhuhr-minutes", "60"}, ""},
        {{"report", "--dhuhr-minutes", "0"}, ""},
        {{"report", "--method", "custom", "--fajr-angle", "30", "--isha-angle", "0"}, ""},
        {{"timetable", "100000", "--date", "2000-01-01", "--format", "csv", "--lat", "10"}, ""},
        {{"report", "--method", "custom", "--maghrib-minutes", "60", "--isha-minutes", "180"},
         "--maghrib-minutes is not used by Custom Setting while --maghrib-angle holds an angle; "
         "give --maghrib-angle '' to use the minutes\n"
         "--isha-minutes is not used by Custom Setting while --isha-angle holds an angle; give "
         "--isha-angle '' to use the minutes\n"},
        {{"report", "--method", "kuwait", "--fajr-angle", "45"},
         "--fajr-angle is not used by Kuwait\n"},
        {{"report", "--method", "makkah", "--isha-minutes", "30"},
         "--isha-minutes is not used by Umm al-Qura, Makkah\n"},
        {{"report", "--method", "morocco", "--dhuhr-minutes", "5", "--maghrib-angle", "4"},
         "--dhuhr-minutes is not used by Morocco\n--maghrib-angle is not used by Morocco\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitDone);
        EXPECT_EQ(r.err, c.err);
        EXPECT_FALSE(r.out.isEmpty());
    }
    // Named, and kept as the window keeps it: Umm al-Qura's Isha stays at
    // Maghrib + 90.
    EXPECT_EQ(run({"report", "--method", "makkah", "--isha-minutes", "30"}).out,
              run({"report", "--method", "makkah"}).out);
}

// An empty angle is the empty edit: Custom Setting then takes Maghrib and
// Isha by their minutes, as the window does.
TEST_F(CommandLineTest, CustomMaghribAndIshaByMinutes) {
    const Result r = run({"report", "--format", "json", "--method", "custom", "--maghrib-minutes",
                          "3", "--isha-minutes", "75", "--maghrib-angle", "", "--isha-angle", ""});
    ASSERT_EQ(r.status, exitDone) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    const QJsonObject day = QJsonDocument::fromJson(r.out.toUtf8()).array().at(0).toObject();
    const auto minutes = [&](const char* key) {
        const QTime t = QTime::fromString(day[QLatin1String(key)].toString(), "HH:mm");
        EXPECT_TRUE(t.isValid()) << key;
        return t.msecsSinceStartOfDay() / 60000;
    };
    EXPECT_EQ(minutes("maghrib") - minutes("sunset"), 3);
    EXPECT_EQ(minutes("isha") - minutes("maghrib"), 75);
    // A text that is not a number is still wrong.
    EXPECT_EQ(run({"report", "--method", "custom", "--maghrib-angle", "x"}).status, exitUsage);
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
        // A place without a zone of its own: no hint from the computer's zone.
        EXPECT_EQ(r.err, QString());
        const QLocale locale(QString::fromLatin1(name));
        EXPECT_TRUE(
            r.lines().value(0).contains(" using timezone " + formatNumber(-1, locale) + " and "))
            << r.lines().value(0).toStdString();
    }
}

// Escape sequences and other control characters in a city name never reach
// the terminal raw; tabs and line ends of the report stay.
TEST_F(CommandLineTest, ControlCharactersAreNotWrittenRaw) {
    const QString city = QStringLiteral("\x1b[31m\aRed\x9b"
                                        "2J\x7f");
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
    // CSV has no escapes of its own: replaced as in the text.
    const Result csv = run({"report", "--city", city, "--format", "csv"});
    EXPECT_TRUE(csv.out.contains(QStringLiteral(",\uFFFD[31m\uFFFDRed\uFFFD2J\uFFFD,")))
        << csv.out.toStdString();
    // Messages that quote the user's own arguments.
    for (const QStringList& arguments : {QStringList{"report", "--zone", "Lon\x1b]0;pwn\adon"},
                                         QStringList{"report", "--method", "\x1b[2Jkarachi"},
                                         QStringList{"timetable", "\x1b[31m3"}}) {
        const Result bad = run(arguments);
        EXPECT_EQ(bad.status, exitUsage);
        EXPECT_FALSE(bad.err.contains(QChar(0x1b))) << bad.err.toStdString();
        EXPECT_FALSE(bad.err.contains(QChar(0x07))) << bad.err.toStdString();
        EXPECT_TRUE(bad.err.contains(QChar(QChar::ReplacementCharacter))) << bad.err.toStdString();
    }
}

} // namespace
} // namespace orvanta
