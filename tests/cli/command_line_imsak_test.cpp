// The command line's --imsak: the report's row, the timetable's column and
// the data forms' field, each N minutes before the Fajr beside it, and
// nothing else changed.

#include "cli/cli_texts.h"
#include "command_line_run.h"

#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

using Result = testing::CommandLineResult;
using testing::CommandLineTest;

// "HH:MM" `minutes` before `fajr`, across midnight as a clock goes.
QString before(const QString& fajr, int minutes) {
    const QTime t = QTime::fromString(fajr, u"HH:mm"_s);
    return t.isValid() ? t.addSecs(-60 * minutes).toString(u"HH:mm"_s) : QString();
}

// A run's output with its Imsak taken out again, each Imsak checked against
// the Fajr of its own row on the way. Whatever the form, what is left must
// be what the program wrote without --imsak.
QString withoutImsak(const QString& out, int minutes) {
    QStringList lines = out.split(u'\n');
    static const QRegularExpression jsonImsak(uR"re(,"imsak":(null|"(\d\d:\d\d)"))re"_s);
    static const QRegularExpression jsonFajr(uR"re("fajr":(null|"(\d\d:\d\d)"))re"_s);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString& line = lines[i];
        if (line.startsWith(u"Imsak\t: \t"_s)) {
            // The row stands right above Fajr.
            const QString fajr = lines.value(i + 1);
            EXPECT_TRUE(fajr.startsWith(u"Fajr\t: \t"_s)) << fajr.toStdString();
            EXPECT_EQ(line.mid(9), before(fajr.mid(8), minutes));
            lines.removeAt(i--);
        } else if (line.startsWith(u"Date \t\t"_s)) {
            EXPECT_TRUE(line.startsWith(u"Date \t\tImsak\tN.T.\t"_s)) << line.toStdString();
            line.remove(7, 6);
        } else if (line.startsWith(u"Date,"_s)) {
            EXPECT_TRUE(line.startsWith(u"Date,Imsak,N.T.,"_s)) << line.toStdString();
            line.remove(4, 6);
        } else if (const auto j = jsonImsak.match(line); j.hasMatch()) {
            const auto fajr = jsonFajr.match(line);
            EXPECT_TRUE(fajr.hasMatch());
            EXPECT_EQ(j.captured(2), before(fajr.captured(2), minutes)) << line.toStdString();
            EXPECT_EQ(j.capturedStart(),
                      line.indexOf(u",\"nauticalTwilight\""_s) - j.capturedLength())
                << "after the date, before N.T.";
            line.remove(j.capturedStart(), j.capturedLength());
        } else if (line.contains(QRegularExpression(u"^\\d\\d[/-]\\d\\d[/-]\\d{4}\t"_s)) ||
                   line.contains(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\d,"_s))) {
            // A timetable row, tab- or comma-separated: date, Imsak, N.T.,
            // C.T., Fajr, ...
            const QChar separator = line.contains(u'\t') ? u'\t' : u',';
            QStringList cells = line.split(separator);
            EXPECT_EQ(cells.value(1), before(cells.value(4), minutes)) << line.toStdString();
            cells.removeAt(1);
            line = cells.join(separator);
        }
    }
    return lines.join(u'\n');
}

// The golden runs of the seven methods, with "Show Imsak" off as at start,
// are byte for byte what the program wrote before Imsak came (the forms test
// holds them to that); with --imsak each has its Imsak, and nothing else
// moves.
TEST_F(CommandLineTest, ImsakIsAddedToEveryFormOfTheGoldenRunsAndNothingElseMoves) {
    const std::vector<testing::GoldenRun> runs = testing::sevenMethodsGoldenRuns();
    ASSERT_EQ(runs.size(), 56u);
    for (const testing::GoldenRun& golden : runs) {
        SCOPED_TRACE(golden.head.toStdString());
        const QStringList& arguments = golden.arguments;
        const QString& expected = golden.expected;
        const Result plain = run(arguments);
        ASSERT_EQ(plain.status, exitDone);
        EXPECT_EQ(plain.out, expected);
        for (const int minutes : {10, 0, 30}) {
            const Result with =
                run(arguments + QStringList{u"--imsak"_s, QString::number(minutes)});
            ASSERT_EQ(with.status, exitDone) << with.err.toStdString();
            EXPECT_NE(with.out, expected);
            EXPECT_EQ(withoutImsak(with.out, minutes), expected) << minutes;
        }
    }
}

TEST_F(CommandLineTest, ImsakFollowsTheAdjustedFajrAndIsEmptyWithoutIt) {
    const QStringList oslo{u"--lat"_s, u"59.913"_s, u"--lon"_s,    u"10.746"_s,
                           u"--tz"_s,  u"2"_s,      u"--method"_s, u"mwl"_s};
    // Fajr moved by the user and by the rounding of an authority's method:
    // Imsak counts from the Fajr shown.
    const Result moved = run(QStringList{u"report"_s, u"--date"_s, u"2022-03-01"_s, u"--adjust"_s,
                                         u"fajr=7"_s, u"--imsak"_s, u"15"_s} +
                             oslo);
    ASSERT_EQ(moved.status, exitDone) << moved.err.toStdString();
    EXPECT_EQ(withoutImsak(moved.out, 15).count(u"Imsak"_s), 0);
    const Result unmoved =
        run(QStringList{u"report"_s, u"--date"_s, u"2022-03-01"_s, u"--imsak"_s, u"15"_s} + oslo);
    const auto rowOf = [](const Result& r, const QString& name) {
        for (const QString& l : r.lines()) {
            if (l.startsWith(name + u"\t: \t"_s)) {
                return l.mid(name.size() + 4);
            }
        }
        return QString();
    };
    EXPECT_EQ(rowOf(moved, u"Imsak"_s), before(rowOf(unmoved, u"Imsak"_s), -7));

    // Midsummer at Oslo without a high-latitude rule: no Fajr, no Imsak, in
    // every form; with a rule Fajr comes back and Imsak with it.
    const QStringList june{u"timetable"_s,  u"3"_s,       u"--date"_s,
                           u"2022-06-20"_s, u"--imsak"_s, u"10"_s};
    const Result csv = run(june + oslo + QStringList{u"--format"_s, u"csv"_s});
    ASSERT_EQ(csv.status, exitMessage) << "the note on the days without a time";
    for (const QString& row : csv.lines().mid(1, 3)) {
        const QStringList cells = row.split(u',');
        EXPECT_EQ(cells.value(4), QString()) << row.toStdString();
        EXPECT_EQ(cells.value(1), QString()) << row.toStdString();
    }
    const Result json = run(june + oslo + QStringList{u"--format"_s, u"json"_s});
    EXPECT_EQ(json.out.count(u"\"imsak\":null,\"nauticalTwilight\""_s), 3)
        << json.out.toStdString();
    const Result text = run(june + oslo);
    EXPECT_EQ(withoutImsak(text.out, 10).count(u"Imsak"_s), 0);
    const Result ruled =
        run(june + oslo + QStringList{u"--high-lat"_s, u"seventh"_s, u"--format"_s, u"csv"_s});
    EXPECT_EQ(withoutImsak(ruled.out, 10).count(u"Imsak"_s), 0);
    for (const QString& row : ruled.lines().mid(1, 3)) {
        const QStringList cells = row.split(u',');
        EXPECT_FALSE(cells.value(4).isEmpty()) << row.toStdString();
        EXPECT_EQ(cells.value(1), before(cells.value(4), 10)) << row.toStdString();
    }
}

TEST_F(CommandLineTest, ImsakMinutesOutsideTheSpinBoxAreAUsageError) {
    for (const char* value : {"31", "-1", "ten", "", "5.5", "99999999999"}) {
        SCOPED_TRACE(value);
        const Result r = run({u"timetable"_s, u"2"_s, u"--imsak"_s, QString::fromLatin1(value)});
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_EQ(r.err, cli_texts::errorPrefix +
                             cli_texts::badImsak.arg(QString::fromLatin1(value)).arg(0).arg(30) +
                             u'\n');
        EXPECT_TRUE(r.out.isEmpty());
    }
}

} // namespace
} // namespace orvanta
