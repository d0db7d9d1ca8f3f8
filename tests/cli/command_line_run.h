#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "cli/command_line.h"

namespace orvanta::testing {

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

}  // namespace orvanta::testing
