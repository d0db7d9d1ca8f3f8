// The command line's --iqama: a congregation column after each prayer in the
// timetable and a field after each prayer's in CSV and JSON, each from the
// call beside it, nothing else changed; and every wrong list refused before
// anything is written.

#include "cli/cli_texts.h"
#include "command_line_run.h"

#include <QRegularExpression>
#include <QTime>
#include <functional>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

using Result = testing::CommandLineResult;
using testing::CommandLineTest;

// What a congregation must read beside its call ("Fajr", "05:11").
using Rule = std::function<QString(const QString& prayer, const QString& call)>;

// A run's output with its congregations taken out again, each checked on the
// way against the call of its own row. Whatever the form, what is left must
// be what the program wrote without --iqama.
QString withoutIqama(const QString& out, const Rule& rule) {
    QStringList lines = out.split(u'\n');
    static const QRegularExpression jsonIqama(uR"re(,"(\w+)Iqama":(null|"(\d\d:\d\d)"))re"_s);
    QList<qsizetype> columns; // of the table being read, last first
    QStringList names;
    QChar separator;
    for (QString& line : lines) {
        if (line.startsWith(u"Date \t\t"_s) || line.startsWith(u"Date,"_s)) {
            separator = line.startsWith(u"Date,"_s) ? u',' : u'\t';
            names = line.split(separator);
            // The text's header has two tabs after "Date ", its rows one.
            const bool text = separator == u'\t';
            if (text) {
                names.removeAt(1);
            }
            columns.clear();
            for (qsizetype i = names.size() - 1; i > 0; --i) {
                if (names[i].endsWith(u"Iqama"_s)) {
                    // Right after its prayer, named after it in CSV.
                    EXPECT_TRUE(names[i] == u"Iqama"_s || names[i] == names[i - 1] + u"Iqama"_s)
                        << line.toStdString();
                    columns << i;
                }
            }
            EXPECT_EQ(columns.size(), 5) << line.toStdString();
            QStringList rest = names;
            for (const qsizetype c : columns) {
                rest.removeAt(c);
            }
            if (text) {
                rest.insert(1, QString());
            }
            line = rest.join(separator);
        } else if (line.contains(u"Iqama\""_s)) {
            QRegularExpressionMatch j;
            while ((j = jsonIqama.match(line)).hasMatch()) {
                const QRegularExpression call(
                    u"\"%1\":(null|\"(\\d\\d:\\d\\d)\")"_s.arg(j.captured(1)));
                const QRegularExpressionMatch c = call.match(line);
                EXPECT_TRUE(c.hasMatch());
                EXPECT_EQ(c.capturedEnd(), j.capturedStart()) << "right after its prayer";
                EXPECT_EQ(j.captured(3), rule(j.captured(1), c.captured(2))) << line.toStdString();
                line.remove(j.capturedStart(), j.capturedLength());
            }
        } else if (!columns.isEmpty() && line.contains(QRegularExpression(u"^\\d"_s))) {
            QStringList cells = line.split(separator);
            for (const qsizetype c : columns) {
                EXPECT_EQ(cells.value(c).toStdString(),
                          rule(names.value(c - 1).toLower(), cells.value(c - 1)).toStdString())
                    << line.toStdString();
                cells.removeAt(c);
            }
            line = cells.join(separator);
        } else if (!line.startsWith(u"-"_s)) {
            columns.clear(); // the table has ended
        }
    }
    return lines.join(u'\n');
}

QString later(const QString& call, int minutes) {
    const QTime t = QTime::fromString(call, u"HH:mm"_s);
    return t.isValid() ? t.addSecs(60 * minutes).toString(u"HH:mm"_s) : QString();
}

// The golden runs of the seven methods are byte for byte what the program
// wrote before the option came, with it off as at start (the forms test holds
// them to that). With --iqama each has its congregations, and nothing else
// moves: after the call, and as fixed times that every call has passed, which
// stand at the call itself.
TEST_F(CommandLineTest, CongregationsAreAddedToEveryFormOfTheGoldenRunsAndNothingElseMoves) {
    const std::vector<testing::GoldenRun> runs = testing::sevenMethodsGoldenRuns();
    ASSERT_EQ(runs.size(), 56u);
    const std::map<QString, int> after{
        {u"fajr"_s, 20}, {u"dhuhr"_s, 15}, {u"asr"_s, 15}, {u"maghrib"_s, 5}, {u"isha"_s, 15}};
    const struct {
        QString list;
        Rule rule;
    } variants[] = {
        // Jumu'ah as Dhuhr, so that a Friday row reads as every other.
        {u"jumuah=15"_s,
         [&](const QString& prayer, const QString& call) { return later(call, after.at(prayer)); }},
        {u"fajr=00:00,dhuhr=0:00,asr=00:00,maghrib=00:00,isha=00:00,jumuah=00:00"_s,
         [](const QString&, const QString& call) { return call; }},
    };
    for (const testing::GoldenRun& golden : runs) {
        SCOPED_TRACE(golden.head.toStdString());
        const Result plain = run(golden.arguments);
        ASSERT_EQ(plain.status, exitDone);
        EXPECT_EQ(plain.out, golden.expected);
        for (const auto& v : variants) {
            SCOPED_TRACE(v.list.toStdString());
            const Result with = run(golden.arguments + QStringList{u"--iqama"_s, v.list});
            ASSERT_EQ(with.status, exitDone) << with.err.toStdString();
            // The single-day text report has no congregation rows.
            if (golden.head.endsWith(u" report"_s)) {
                EXPECT_EQ(with.out, golden.expected);
                continue;
            }
            EXPECT_NE(with.out, golden.expected);
            EXPECT_EQ(withoutIqama(with.out, v.rule), golden.expected);
        }
    }
}

TEST_F(CommandLineTest, FridaysDhuhrTakesJumuahsAndADayWithoutTheCallHasNone) {
    // Thursday 16 to Saturday 18 June 2022 at Oslo without a high-latitude
    // rule: no Fajr and no Isha those days.
    const QStringList june{u"timetable"_s, u"3"_s,
                           u"--date"_s,    u"2022-06-16"_s,
                           u"--lat"_s,     u"59.913"_s,
                           u"--lon"_s,     u"10.746"_s,
                           u"--tz"_s,      u"2"_s,
                           u"--method"_s,  u"mwl"_s,
                           u"--iqama"_s,   u"DHUHR=10, Jumuah = 13:30"_s};
    const Result csv = run(june + QStringList{u"--format"_s, u"csv"_s});
    ASSERT_EQ(csv.status, exitMessage) << "the note on the days without a time";
    const QStringList header = csv.lines().value(0).split(u',');
    const qsizetype dhuhr = header.indexOf(u"DhuhrIqama"_s);
    const qsizetype fajr = header.indexOf(u"FajrIqama"_s);
    const qsizetype isha = header.indexOf(u"IshaIqama"_s);
    ASSERT_GT(dhuhr, 0);
    const QStringList rows = csv.lines().mid(1, 3);
    ASSERT_EQ(rows.size(), 3);
    for (const QString& row : rows) {
        const QStringList cells = row.split(u',');
        EXPECT_EQ(cells.value(fajr), QString()) << row.toStdString();
        EXPECT_EQ(cells.value(isha), QString()) << row.toStdString();
        const bool friday = cells[0] == u"2022-06-17"_s;
        EXPECT_EQ(cells.value(dhuhr), friday ? u"13:30"_s : later(cells.value(dhuhr - 1), 10))
            << row.toStdString();
    }
    const Result json = run(june + QStringList{u"--format"_s, u"json"_s});
    EXPECT_EQ(json.out.count(u"\"fajr\":null,\"fajrIqama\":null,"_s), 3) << json.out.toStdString();
    EXPECT_EQ(json.out.count(u"\"dhuhrIqama\":\"13:30\""_s), 1);
}

TEST_F(CommandLineTest, AWrongCongregationListIsAUsageError) {
    for (const char* part :
         {"fajr", "fajr=", "fajr=121", "fajr=-1", "fajr=5.5", "fajr=twenty", "fajr=24:00",
          "fajr=12:60", "fajr=1230", "juma=13:30", "sunrise=5", "=5", "fajr=5,", "fajr=5,fajr=6"}) {
        SCOPED_TRACE(part);
        const Result r = run({u"timetable"_s, u"2"_s, u"--iqama"_s, QString::fromLatin1(part)});
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_TRUE(r.out.isEmpty());
        // The message names the part that does not read.
        const QString value = QString::fromLatin1(part);
        const QString wrong = value == u"fajr=5,"_s         ? QString()
                              : value == u"fajr=5,fajr=6"_s ? u"fajr=6"_s
                                                            : value;
        EXPECT_EQ(r.err, cli_texts::errorPrefix + cli_texts::badIqama.arg(wrong) + u'\n');
    }
    // An empty list ticks the box with every start value.
    const Result start = run({u"timetable"_s, u"1"_s, u"--date"_s, u"2026-12-17"_s, u"--format"_s,
                              u"csv"_s, u"--iqama"_s, QString()});
    ASSERT_EQ(start.status, exitDone) << start.err.toStdString();
    EXPECT_TRUE(start.lines().value(0).contains(u",Fajr,FajrIqama,"_s));
}

} // namespace
} // namespace orvanta
