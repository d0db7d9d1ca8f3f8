#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "cli/command_line.h"
#include "support/world_db.h"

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
