// The command line's month: its rows are a timetable's of its days, and its
// wrong values are usage errors before anything is written.

#include "cli/cli_texts.h"
#include "command_line_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using Result = testing::CommandLineResult;
using testing::CommandLineTest;

// Runs each month and its hand-written timetable with the same form and settings, then compares
// the two runs with each other instead of with stored text. A change to the table's layout
// therefore passes as long as both commands change alike.
TEST_F(CommandLineTest, AMonthIsTheTimetableOfItsDaysInEveryForm) {
    const QStringList settings{"--lat",   "59.91",   "--lon", "10.75",    "--zone", "Europe/Oslo",
                               "--hijri", "--imsak", "10",    "--locale", "en_GB"};
    // Both lists must cover the same days, and the day count is worked out by hand: April and May
    // 2027 give 30 + 31 = 61, February of the leap year 2024 gives 29. An option that belongs to
    // one case, such as --iqama, has to stand in both lists or the outputs differ.
    struct Case {
        QStringList month;
        QStringList timetable;
    };
    // March holds the spring change of the clocks; April to May Oslo's first
    // days without N.T.
    const Case cases[] = {
        {{"month", "2027-03"}, {"timetable", "31", "--date", "2027-03-01"}},
        {{"month", "2027-04", "--months", "2"}, {"timetable", "61", "--date", "2027-04-01"}},
        {{"month", "2024-02"}, {"timetable", "29", "--date", "2024-02-01"}},
        // The congregations' columns, Friday's Jumu'ah among them.
        {{"month", "2027-02", "--iqama", "fajr=20,dhuhr=13:30,isha=15"},
         {"timetable", "28", "--date", "2027-02-01", "--iqama", "fajr=20,dhuhr=13:30,isha=15"}},
    };
    for (const Case& c : cases) {
        for (const char* form : {"text", "csv", "json"}) {
            SCOPED_TRACE(c.month.join(' ').toStdString() + " " + form);
            const QStringList formArgs{"--format", form};
            const Result month = run(c.month + formArgs + settings);
            const Result timetable = run(c.timetable + formArgs + settings);
            // Without this check two runs that both failed in the same way, with nothing written,
            // would compare as equal.
            EXPECT_FALSE(month.out.isEmpty());
            EXPECT_EQ(month.out, timetable.out);
            EXPECT_EQ(month.err, timetable.err);
            // Compared with the timetable's status, not with exitDone, because a span that has
            // days without a time may end with a note and another status.
            EXPECT_EQ(month.status, timetable.status);
        }
    }
}

// Each case must give the usage status, an empty standard output and exactly one message, compared
// in full, so a reworded message has to be changed here too.
TEST_F(CommandLineTest, AMonthsWrongValuesAreUsageErrors) {
    struct Case {
        QStringList arguments;
        // The message alone: the prefix and the line end are added where it is compared.
        QString error;
    };
    // Besides malformed months, the cases cover spans and options that don't go together. From
    // 9999-11 two months still fit, November and December; the third would fall in the year 10000,
    // so 3 is refused although it lies within 1 to 1200.
    const Case cases[] = {
        {{"month"}, cli_texts::noMonth},
        {{"month", "2027-13"},
         "the month '2027-13' is not a month written YYYY-MM from 1752-10 "
         "to 9999-12"},
        {{"month", "2027-2"},
         "the month '2027-2' is not a month written YYYY-MM from 1752-10 to "
         "9999-12"},
        {{"month", "Feb"},
         "the month 'Feb' is not a month written YYYY-MM from 1752-10 to 9999-12"},
        // September 1752 begins before the first date the timetable knows.
        {{"month", "1752-09"},
         "the month '1752-09' is not a month written YYYY-MM from 1752-10 "
         "to 9999-12"},
        {{"month", "2027-02", "2027-03"}, "unexpected argument '2027-03'"},
        {{"month", "2027-02", "--months", "0"},
         "--months '0' is not a whole number from 1 to 1200"},
        {{"month", "2027-02", "--months", "two"},
         "--months 'two' is not a whole number from 1 to 1200"},
        {{"month", "9999-11", "--months", "3"},
         "3 months from 9999-11 would run past 9999-12, the last month there is"},
        {{"month", "2027-02", "--format", "pdf"}, cli_texts::pdfNeedsOutput},
        {{"month", "2027-02", "--output", "x.pdf"}, cli_texts::outputPdfOnly},
        {{"month", "2027-02", "--format", "csv", "--output", "x.csv"}, cli_texts::outputPdfOnly},
        {{"month", "2027-02", "--date", "2027-02-01"}, cli_texts::monthTakesNoDate},
        {{"month", "2027-02", "--format", "xml"},
         "--format 'xml' is none of: text, csv, json, pdf"},
        {{"timetable", "3", "--months", "2"}, "--months is for month only: drop it"},
        {{"report", "--output", "x.pdf"}, "--output is for month only: drop it"},
        {{"report", "--format", "pdf"}, "--format pdf is for month only: drop it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, cli_texts::errorPrefix + c.error + "\n");
    }
}

// runCommandLine in a process without Qt Gui (as here) cannot draw: it says so
// and writes nothing, rather than crashing on the fonts.
TEST_F(CommandLineTest, APdfWithoutQtGuiIsAMessageNotACrash) {
    // A fresh directory, so the file can't be there from an earlier run; it is removed with its
    // contents when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("month.pdf");
    // The arguments are complete, with both the form and the output file, so the run gets past the
    // usage checks and ends with exitMessage instead of exitUsage.
    const Result r = run({"month", "2027-02", "--format", "pdf", "--output", path});
    EXPECT_EQ(r.status, exitMessage);
    EXPECT_EQ(r.err, cli_texts::errorPrefix + cli_texts::pdfNeedsGui + "\n");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CommandLineTest, TheHelpNamesTheMonth) {
    const Result help = run({"--help"});
    // Only the start of the usage line is held, up to the bar after month; what follows may change
    // freely.
    EXPECT_TRUE(help.out.startsWith("Usage: orvanta [options] report|timetable N|month YYYY-MM|"))
        << help.out.toStdString();
    for (const char* option : {"--months <N>", "--output <file>"}) {
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    }
}

} // namespace
} // namespace orvanta
