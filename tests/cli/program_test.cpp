// The built program run as a user runs it, with no display at all.

#include "support/qt_printers.h"
#include "support/world_db.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace orvanta {
namespace {

#ifdef ORVANTA_PROGRAM

struct Finished {
    int status = -1;
    QString out;
    QString err;
};

// The program's run with the user's locale settings as given (en_GB alone by
// default) and no display.
Finished runProgram(const QStringList& arguments, const QString& workingDir = QString(),
                    const QStringList& localeSettings = {"LC_ALL=en_GB.UTF-8"}) {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "cli_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
    // Neither a display nor a platform plugin: a window would abort here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
          "LANG", "LC_ALL", "LC_NUMERIC", "LC_TIME", "LANGUAGE", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : localeSettings) {
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty()) {
        process.setWorkingDirectory(workingDir);
    }
    process.start(QStringLiteral(ORVANTA_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << process.errorString().toStdString();
    Finished f;
    f.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    f.out = QString::fromUtf8(process.readAllStandardOutput());
    f.err = QString::fromUtf8(process.readAllStandardError());
    return f;
}

TEST(Program, PrintsATimetableWithoutADisplay) {
    const Finished f = runProgram({"timetable", "3", "--date", "2022-12-30", "--locale", "en_GB"});
    EXPECT_EQ(f.status, 0) << f.err.toStdString();
    EXPECT_EQ(f.out.count('\n'), 3 + 12);
    EXPECT_TRUE(f.out.startsWith("Prayer times for dates from 30/12/2022 to 01/01/2023 "));
    EXPECT_TRUE(f.out.contains(QStringLiteral("Al-Isfar الإسفار\n\n"))) << "UTF-8 out";
    EXPECT_TRUE(f.err.isEmpty()) << f.err.toStdString();
}

TEST(Program, ExitStatusesTellWhatWentWrong) {
    const Finished usage = runProgram({"report", "--lat"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.out.isEmpty());
    EXPECT_EQ(usage.err.count('\n'), 1) << usage.err.toStdString();

    const Finished wrong = runProgram({"report", "--lat", "95"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_EQ(wrong.err,
              "orvanta: The latitude 95 is out of range: enter a value from -90 to 90.\n");

    // A day without Isha is no wrong value: status 1, after the lines written.
    const Finished message = runProgram(
        {"report", "--lat", "69.65", "--lon", "18.96", "--tz", "2", "--date", "2022-06-21"});
    EXPECT_EQ(message.status, 1);
    EXPECT_FALSE(message.out.isEmpty());
    EXPECT_TRUE(message.err.startsWith("orvanta: This day has no time"))
        << message.err.toStdString();
}

// The user's locale, also where its categories differ: dates and times of
// one locale, numbers of another.
TEST(Program, WritesInTheUsersLocale) {
    const struct {
        QStringList settings;
        const char* row;
    } cases[] = {
        {{"LANG=en_GB.UTF-8"}, "31/07/2022\t04:11\t"},
        {{"LANG=en_US.UTF-8"}, "7/31/2022\t04:11\t"},
        {{"LANG=en_US.UTF-8", "LC_TIME=en_GB.UTF-8"}, "31/07/2022\t04:11\t"},
        {{"LANG=de_DE.UTF-8"}, "31.07.2022\t04:11\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.join(' ').toStdString());
        // The start values are written in the locale's number form, so
        // every one of these reads them.
        const Finished f = runProgram({"timetable", "1", "--date", "2022-07-31"}, {}, c.settings);
        EXPECT_EQ(f.status, 0) << f.err.toStdString();
        EXPECT_TRUE(f.out.section('\n', 8, 8).startsWith(QString::fromLatin1(c.row)))
            << f.out.section('\n', 8, 8).toStdString();
    }
}

TEST(Program, FindsWorldDbInTheWorkingFolder) {
    testing::WorldDb world;
    const QString folder = QFileInfo(world.path()).absolutePath();
    const Finished f =
        runProgram({"report", "--place", "Kuwait City, Kuwait", "--format", "csv"}, folder);
    EXPECT_EQ(f.status, 0) << f.err.toStdString();
    EXPECT_TRUE(f.out.section('\n', 1, 1).endsWith(",Kuwait City,Kuwait,29.37,47.978,3"))
        << f.out.toStdString();
}

// Options before the command, and no command where no window can open.
TEST(Program, TheCommandMayFollowItsOptionsAndNoDisplayIsOneLine) {
    testing::WorldDb world;
    const QString folder = QFileInfo(world.path()).absolutePath();
    const Finished report = runProgram({"--place", "Kuwait City, Kuwait", "--date", "2022-07-31",
                                        "report", "--locale", "en_GB"},
                                       folder);
    EXPECT_EQ(report.status, 0) << report.err.toStdString();
    EXPECT_TRUE(report.out.startsWith("Prayer times for date 31/07/2022 using timezone 3 "));

    for (const QStringList& arguments : {QStringList{}, QStringList{"--place", "Oslo, Norway"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Finished windows = runProgram(arguments);
        EXPECT_EQ(windows.status, 2);
        EXPECT_TRUE(windows.out.isEmpty());
        EXPECT_EQ(windows.err,
                  "orvanta: there is no display to open the windows on; give a command to print "
                  "the times here, as in: orvanta report (orvanta --help lists the options)\n");
    }
}

// A display that does not answer (a stale DISPLAY, X11 asked for without a
// display, a Wayland socket that is gone): one line naming it and status 2,
// as without a display, never the toolkit's abort.
TEST(Program, ADisplayThatDoesNotAnswerIsOneLineNamingIt) {
    int number = 93;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
        ++number;
    }
    const QString x = QStringLiteral(":%1").arg(number);
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString wayland = runtime.filePath(QStringLiteral("wayland-0"));
    const QString tail = QStringLiteral(
        " to open the windows on; give a command to print the times here, as in: orvanta "
        "report (orvanta --help lists the options)\n");
    const struct {
        QStringList environment;
        QStringList arguments;
        QString named; // empty: there is no display at all
    } cases[] = {
        {{"DISPLAY=" + x}, {}, '"' + x + '"'},
        {{"QT_QPA_PLATFORM=xcb"}, {}, {}},
        {{"QT_QPA_PLATFORM=xcb"}, {"-display", x}, '"' + x + '"'},
        {{"DISPLAY=" + x}, {"-platform", "xcb"}, '"' + x + '"'},
        {{"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=" + runtime.path()},
         {},
         '"' + wayland + '"'},
        {{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=" + x, "XDG_RUNTIME_DIR=" + runtime.path()},
         {},
         '"' + wayland + "\", \"" + x + '"'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.environment + c.arguments).join(' ').toStdString());
        const Finished f =
            runProgram(c.arguments, {}, QStringList{"LC_ALL=en_GB.UTF-8"} + c.environment);
        EXPECT_EQ(f.status, 2);
        EXPECT_TRUE(f.out.isEmpty());
        EXPECT_EQ(f.err,
                  c.named.isEmpty()
                      ? QStringLiteral("orvanta: there is no display to open the windows on; "
                                       "give a command to print the times here, as in: "
                                       "orvanta report (orvanta --help lists the options)\n")
                      : "orvanta: cannot open the display " + c.named + tail);
    }
}

// A machine whose own zone is one of those Qt's zone list leaves out.
TEST(Program, SummerTimeTakesTheComputersOwnZone) {
    for (const char* zone : {"TZ=Etc/UTC", "TZ=GMT", "TZ=EST5EDT"}) {
        SCOPED_TRACE(zone);
        const Finished f = runProgram({"report", "--summer-time", "--date", "2022-01-15"}, {},
                                      {"LC_ALL=en_GB.UTF-8", zone});
        EXPECT_EQ(f.status, 0) << f.err.toStdString();
        EXPECT_TRUE(f.err.isEmpty());
        EXPECT_TRUE(f.out.section('\n', 0, 0).contains(
            QString::fromLatin1(zone).mid(3) + QLatin1Char(')')))
            << f.out.section('\n', 0, 0).toStdString();
    }
}

// A full disk or a closed standard output is a message and status 1, never
// a silent success.
TEST(Program, AFailedWriteIsAMessageAndStatusOne) {
    const QStringList commands[] = {
        {"/dev/full", "timetable 1000 --format csv"},
        {"/dev/full", "report"},
        {"closed", "timetable 3"},
    };
    for (const QStringList& c : commands) {
        SCOPED_TRACE(c.join(' ').toStdString());
        const QString redirect = c[0] == "closed" ? QStringLiteral(">&-") : "> " + c[0];
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.insert("LC_ALL", "en_GB.UTF-8");
        process.setProcessEnvironment(environment);
        process.start("/bin/sh", {"-c", QStringLiteral("exec %1 %2 %3")
                                            .arg(QStringLiteral(ORVANTA_PROGRAM), c[1], redirect)});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(err.startsWith("orvanta: cannot write the output: ")) << err.toStdString();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    }
}

// What a poppler tool prints about a file; fails the test where it cannot run.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000))
        << tool.toStdString() << " (poppler-utils, installed by scripts/setup.sh test): "
        << process.errorString().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The month's PDF is made without a display: a page a month, and its text,
// read back from the file, holds every day's times in the order of the CSV
// of the same days (an empty cell is no text).
TEST(Program, WritesTheMonthsPdfWithoutADisplay) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("oslo.pdf"));
    // March to June at Oslo: the spring change of the clocks, and days
    // without N.T. or Midnight.
    const QStringList settings{"--lat",  "59.91", "--lon",     "10.75",  "--zone", "Europe/Oslo",
                               "--city", "Oslo",  "--country", "Norway", "--hijri"};
    const Finished made = runProgram(
        QStringList{"month", "2027-03", "--months", "4", "--format", "pdf", "--output", pdf} +
        settings);
    // The empty cells are said as a timetable says them.
    EXPECT_EQ(made.status, 1) << made.err.toStdString();
    EXPECT_TRUE(made.err.contains(" days of this timetable have no time"))
        << made.err.toStdString();
    EXPECT_EQ(made.err.count('\n'), made.err.count(QStringLiteral("\n\n")) * 2 + 1)
        << "no remark of the toolkit: " << made.err.toStdString();
    EXPECT_EQ(made.out, "");

    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    const Finished csv = runProgram(
        QStringList{"timetable", "122", "--date", "2027-03-01", "--format", "csv"} + settings);
    QStringList expected;
    const QStringList rows = csv.out.split('\n', Qt::SkipEmptyParts).mid(1);
    ASSERT_EQ(rows.size(), 122);
    for (const QString& row : rows) {
        // N.T. to Isha, after the date and the Hijri date.
        for (const QString& time : row.split(',').mid(2, 9)) {
            if (!time.isEmpty()) {
                expected << time;
            }
        }
    }
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    QStringList found;
    // Hour and minute alone: the long Midnight ("23:59:00") is not one.
    const QRegularExpression hourMinute(QStringLiteral("(?<![:\\d])\\d\\d:\\d\\d(?![:\\d])"));
    for (auto it = hourMinute.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    EXPECT_EQ(found, expected);
    const Finished unwritable = runProgram(
        {"month", "2027-03", "--format", "pdf", "--output", dir.filePath("none/oslo.pdf")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.startsWith("orvanta: cannot write the PDF " +
                                          dir.filePath("none/oslo.pdf") + ": "))
        << unwritable.err.toStdString();

    for (const char* title : {"March 2027", "June 2027", "Oslo, Norway", "Ramadan 1448",
                              "timezone-boundary-builder", "Time zone: 1, 2 (Europe/Oslo)"}) {
        EXPECT_TRUE(text.contains(QLatin1String(title))) << title;
    }
}

// An Urdu page reads right to left: the legend and the data's attribution
// stand at the right edge, the date it was made at the left, apart.
TEST(Program, WritesAnUrduMonthRightToLeft) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ur.pdf"));
    const Finished made =
        runProgram({"month", "2027-02", "--language", "ur", "--format", "pdf", "--output", pdf});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    // Each word's box: <word xMin=".." yMin=".." xMax=".." yMax="..">text</word>.
    const QString boxes = popplerOutput(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"[\\d.]+\">([^<]*)</word>"));
    const auto box = [&](const QString& text) {
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(4) == text) {
                return std::array<double, 3>{m.captured(1).toDouble(), m.captured(3).toDouble(),
                                             m.captured(2).toDouble()};
            }
        }
        ADD_FAILURE() << text.toStdString() << " not found";
        return std::array<double, 3>{0, 0, 0};
    };
    const auto attribution = box(QStringLiteral("ODbL"));
    const auto madeBy = box(QStringLiteral("Orvanta"));
    EXPECT_NEAR(attribution[2], madeBy[2], 1.0) << "on one line";
    EXPECT_LT(madeBy[1], attribution[0]) << "the date made at the left, the attribution after it";
    // No word of that line over another.
    std::vector<std::pair<double, double>> line;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        if (std::abs(m.captured(2).toDouble() - madeBy[2]) < 1.0) {
            line.emplace_back(m.captured(1).toDouble(), m.captured(3).toDouble());
        }
    }
    std::sort(line.begin(), line.end());
    for (std::size_t i = 1; i < line.size(); ++i) {
        EXPECT_GE(line[i].first, line[i - 1].second - 0.5) << "word " << i << " of the line";
    }
}

// The language comes from the environment as for any program: LC_ALL over
// LANG, LANGUAGE's list first, and a C locale stays English.
TEST(Program, SpeaksTheEnvironmentsLanguage) {
    const struct {
        QStringList environment;
        const char* titleStart;
    } cases[] = {
        {{"LANG=ar_SA.UTF-8"}, "مواقيت الصلاة"},
        {{"LANG=fr_FR.UTF-8", "LC_ALL=tr_TR.UTF-8"}, "Namaz vakitleri"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=de:ms:fr"}, "Waktu solat"},
        {{"LANG=C.UTF-8", "LANGUAGE=fr"}, "Prayer times"},
        {{"LANG=de_DE.UTF-8"}, "Prayer times"},
    };
    for (const auto& c : cases) {
        const Finished f =
            runProgram({"report", "--date", "2022-12-30", "--locale", "en_GB"}, {}, c.environment);
        EXPECT_EQ(f.status, 0) << f.err.toStdString();
        EXPECT_TRUE(f.out.startsWith(QString::fromUtf8(c.titleStart)))
            << c.environment.join(' ').toStdString() << ": " << f.out.left(60).toStdString();
    }
}

#else

TEST(Program, NeedsTheWindowsBuild) {
    GTEST_SKIP() << "the program is built only with ORVANTA_BUILD_UI";
}

#endif

}  // namespace
}  // namespace orvanta
