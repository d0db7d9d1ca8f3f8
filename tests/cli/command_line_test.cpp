/*
 * Runs the command line inside the test process and checks its exit status and what lands on
 * standard output and standard error. The fixture's run() hands over the arguments with a fixed
 * context (31 July 2022, British English, a small world.db), so exact lines and times can be
 * expected. Three statuses matter here: exitDone for a complete answer, exitUsage for arguments
 * refused before anything is written, and exitMessage for output followed by a message. The last
 * test runs no command: it asks isCommandLine whether an argument list belongs to the command line
 * or to the windows.
 */
#include "command_line_run.h"

#include <gtest/gtest.h>

#include "cli/cli_texts.h"
#include "calendar/calendar_texts.h"
#include "report/report_texts.h"
#include "settings/texts.h"
#include "support/qt_printers.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

using Result = testing::CommandLineResult;
using testing::CommandLineTest;
using testing::english;

TEST_F(CommandLineTest, AWrongOptionOrValueIsOneLineNamingItAndNothingElse) {
    // The arguments, then how the error begins after "orvanta: ". Some entries stop early on
    // purpose: the one for Atlantis City ends before the database's path, which is not fixed text.
    const std::pair<QStringList, QString> cases[] = {
        {{}, "give a command: report, timetable N, month YYYY-MM or qibla"},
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
        {{"report", "--place", "Atlantis City, Kuwait"},
         "--place 'Atlantis City, Kuwait' "
         "matches no place in "},
    };
    // The table goes through one loop, so a new refusal needs just a new row. The trace names the
    // arguments of the row that failed.
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Result r = run(arguments);
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith("orvanta: " + error)) << r.err.toStdString();
        // One line end in the whole text, and that at its very end, means exactly one line: a
        // usage text or a second error after it would fail here.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith('\n'));
    }
}

// Help and version are answers, not errors: they end with exitDone, and help leaves standard error
// empty.
TEST_F(CommandLineTest, HelpAndVersionGoToStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        const Result r = run({QString::fromLatin1(help)});
        EXPECT_EQ(r.status, exitDone);
        EXPECT_TRUE(r.out.startsWith(
            "Usage: orvanta [options] report|timetable N|month YYYY-MM|places TEXT|qibla\n"))
            << r.out.toStdString();
        // A sample of the options, not the full list: a new option is not missed here unless it is
        // added.
        for (const char* option :
             {"--date", "--method", "--place", "--no-round-tz", "--format", "--isha-angle",
              "--locale", "--hijri", "--hijri-correction", "--imsak", "--iqama"}) {
            EXPECT_TRUE(r.out.contains(QString::fromLatin1(option))) << option;
        }
        EXPECT_TRUE(r.err.isEmpty());
    }
    // The number comes from the fixture's context, not from the build, so a release does not
    // change this test.
    const Result v = run({"--version"});
    EXPECT_EQ(v.status, exitDone);
    EXPECT_EQ(v.out, "Orvanta 1.3.1.97\n");
}

TEST_F(CommandLineTest, TheReportAndTheTimetableAsTheMemoShowsThem) {
    const Result day = run({"report"});
    EXPECT_EQ(day.status, exitDone);
    EXPECT_TRUE(day.err.isEmpty());
    const QStringList lines = day.lines();
    // An assertion rather than an expectation, because the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0], "Prayer times for date 31/07/2022 using timezone 3 and Latitude 29.0825 "
                        "and Longitude 48.130278 for the city of Al-Fahaheel in the country of "
                        "Kuwait");
    EXPECT_EQ(lines[8], "Dhuhr\t: \t11:54");
    EXPECT_EQ(lines[15], "Midnight\t: \t23:26:00");

    const Result table = run({"timetable", "3", "--date", "2022-12-30"});
    EXPECT_EQ(table.status, exitDone);
    // Three day rows and twelve lines around them. The memo's empty last line is one of the
    // twelve, since lines() drops just the piece after the final line end.
    ASSERT_EQ(table.lines().size(), 3 + 12);
    EXPECT_TRUE(table.out.startsWith("Prayer times for dates from 30/12/2022 to 01/01/2023 "));
    // The third day from 30 December 2022, at index 10, falls in the next year.
    EXPECT_TRUE(table.lines()[10].startsWith("01/01/2023\t"));
    // The memo's last line is empty, and every line ends.
    EXPECT_TRUE(table.out.endsWith(texts::timetableCtLegend + "\n\n"));
    EXPECT_FALSE(table.out.contains('\r'));
}

// The options feed the engine as the window's controls do: the six
// parameter edits and the method reach it only by a change, so a start text
// given again changes nothing while the Dhuhr minutes stay the engine's 0.
TEST_F(CommandLineTest, OptionsChangeTheSettingsAsTheWindowsControlsDo) {
    // Runs a report with the options and returns its Dhuhr row, index 8. value() gives an empty
    // string when the report is too short, so the comparison fails instead of the test crashing.
    const auto dhuhr = [this](const QStringList& options) {
        const Result r = run(QStringList{"report"} + options);
        EXPECT_EQ(r.status, exitDone) << r.err.toStdString();
        return r.lines().value(8);
    };
    EXPECT_EQ(dhuhr({}), "Dhuhr\t: \t11:54");
    EXPECT_EQ(dhuhr({"--dhuhr-minutes", "1.0"}), "Dhuhr\t: \t11:54");
    // A changed text does reach the engine: 11:54 with its 0 minutes becomes 11:56 with 2.
    EXPECT_EQ(dhuhr({"--dhuhr-minutes", "2"}), "Dhuhr\t: \t11:56");
    // Choosing another method applies the edits as they stand: 1.0 minute.
    EXPECT_EQ(dhuhr({"--method", "MWL"}), "Dhuhr\t: \t11:55");
    // A method may be given by its short name in either case or by its full title; both must
    // choose the same one.
    EXPECT_EQ(dhuhr({"--method", "Muslim World League (MWL)"}), "Dhuhr\t: \t11:55");
    // Kuwait is the method already in force, so naming it is no change: the 1.0 minute is not
    // applied and the time stays 11:54, unlike with MWL.
    EXPECT_EQ(dhuhr({"--method", "kuwait"}), "Dhuhr\t: \t11:54");

    // The same angle is given twice, with the Custom method and with the default one. The Fajr
    // rows, index 6, must differ, and the default's must keep its own time.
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
    // A latitude out of range is a wrong value: nothing computed.
    const Result bad = run({"report", "--lat", "95"});
    EXPECT_EQ(bad.status, exitUsage);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_EQ(bad.err, "orvanta: The latitude 95 is out of range: enter a value from -90 to 90.\n");

    // No nautical twilight at 65 N in June: the report stops after line 15.
    const Result night =
        run({"report", "--lat", "65", "--lon", "25.5", "--tz", "2", "--date", "2023-06-21"});
    // Not exitUsage as above: the arguments are valid and part of the report is already written
    // when the missing time is met.
    EXPECT_EQ(night.status, exitMessage);
    // In the full report of 35 lines Midnight stands at index 15, so it is the first line this run
    // lacks.
    EXPECT_EQ(night.lines().size(), 15);
    EXPECT_EQ(night.err, "orvanta: " + texts::reportDayWithoutTime() + "\n");

    // 100000 is itself an allowed number of days. What is refused is the end date, some 273 years
    // after a start in the last year allowed, and that before the first row is written.
    const Result tooLong = run({"timetable", "100000", "--date", "9999-01-01"});
    EXPECT_EQ(tooLong.status, exitUsage);
    EXPECT_TRUE(tooLong.out.isEmpty());
    EXPECT_TRUE(tooLong.err.startsWith("orvanta: a timetable of 100000 days from 9999-01-01 would "
                                       "run past 9999-12-31"))
        << tooLong.err.toStdString();
}

// A finished timetable's note on its empty cells is a message like any other:
// the table is all on standard output, the note on standard error.
TEST_F(CommandLineTest, AWholeTimetableWithDaysWithoutATimeEndsOnItsMessage) {
    const Result r = run({"timetable", "3", "--lat", "65", "--lon", "25.5", "--tz", "2", "--date",
                          "2023-06-20"});
    // The table is whole, yet the status is not exitDone, so a calling script can tell that cells
    // are empty.
    EXPECT_EQ(r.status, exitMessage);
    EXPECT_EQ(r.lines().size(), 3 + 12);
    // The note takes the number of days without a time, then the first and the last of them: here
    // all three, 20 to 22 June.
    EXPECT_EQ(r.err, texts::timetableDaysWithoutTime().arg("3", "20/06/2023", "22/06/2023") + "\n");
}

// The rule the table fixes: a word that is not an option's value, or an option such as --help that
// is answered in text, means the command line. Options alone open the windows. So "--place report"
// is false, because report is the place's value, while the misspelt "timetabel" is true and gets
// its error in the terminal.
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
        // The vectors have no closing null pointer as main's argv has, so isCommandLine must stop
        // at the count it is given.
        EXPECT_EQ(isCommandLine(static_cast<int>(argv.size()), argv.data()), commandLine)
            << argv.back();
    }
}

}  // namespace
}  // namespace orvanta
