#pragma once

#include "cli/command_line.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <initializer_list>

// "orvanta ARGUMENTS > /dev/null" without the process start, as often as the
// state asks; a status other than those accepted stops the run with its
// messages.
inline void benchCommandLine(benchmark::State& state, const QStringList& arguments,
                             const orvanta::CommandLineContext& context,
                             std::initializer_list<int> accepted) {
    QFile null(QStringLiteral("/dev/null"));
    if (!null.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no /dev/null");
        return;
    }
    QTextStream out(&null);
    QString errors;
    QTextStream err(&errors);
    for (auto _ : state) {
        const int status = orvanta::runCommandLine(arguments, out, err, context);
        if (std::find(accepted.begin(), accepted.end(), status) == accepted.end()) {
            err.flush();
            state.SkipWithError(errors.toStdString().c_str());
            break;
        }
        errors.clear();
    }
}
