#pragma once

#include "cli/command_line.h"
#include "support/world_db.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>
#include <vector>

namespace orvanta::testing {

inline const QLocale english(QLocale::English, QLocale::UnitedKingdom);

// One run of the command line in this process: its status and what it wrote.
struct CommandLineResult {
    int status;
    QString out;
    QString err;
    QStringList lines() const {
        QStringList l = out.split(QLatin1Char('\n'));
        l.removeLast();  // after the final line end
        return l;
    }
};

inline CommandLineResult runOrvanta(QStringList arguments, const CommandLineContext& context) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    arguments.prepend(QStringLiteral("orvanta"));
    const int status = runCommandLine(arguments, outStream, errStream, context);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// The golden runs of the seven methods at Oslo on 30 December 2022, as the
// program wrote them before the authorities' methods came: each run's head
// (method, rule, then the command), its whole arguments and what it printed.
struct GoldenRun {
    QString head;
    QStringList arguments;
    QString expected;
};

inline std::vector<GoldenRun> sevenMethodsGoldenRuns() {
    QFile file(QStringLiteral(ORVANTA_GOLDEN "/seven_methods.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<GoldenRun> runs;
    const QStringList sections =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("### "), Qt::SkipEmptyParts);
    for (const QString& section : sections) {
        const qsizetype headEnd = section.indexOf(QLatin1Char('\n'));
        const QStringList head = section.left(headEnd).split(QLatin1Char(' '));
        QStringList arguments = head.mid(2);
        arguments << QStringLiteral("--method") << head[0] << QStringLiteral("--high-lat")
                  << head[1] << QStringLiteral("--date") << QStringLiteral("2022-12-30")
                  << QStringLiteral("--locale") << QStringLiteral("en_GB")
                  << QStringLiteral("--city") << QStringLiteral("Oslo")
                  << QStringLiteral("--country") << QStringLiteral("Norway")
                  << QStringLiteral("--lat") << QStringLiteral("59.913") << QStringLiteral("--lon")
                  << QStringLiteral("10.746") << QStringLiteral("--zone")
                  << QStringLiteral("Europe/Oslo");
        runs.push_back({section.left(headEnd), arguments,
                        section.mid(headEnd + 1).chopped(QStringLiteral("status 0\n").size())});
    }
    return runs;
}

// A run against a small world.db of the test's own, on 31 July 2022 in
// British English.
class CommandLineTest : public ::testing::Test {
protected:
    CommandLineResult run(const QStringList& arguments) { return runOrvanta(arguments, context); }

    WorldDb world;
    CommandLineContext context{QDate(2022, 7, 31), english, world.path(),
                               QStringLiteral("1.3.1.97")};
};

}  // namespace orvanta::testing
