#include <benchmark/benchmark.h>

#include <QFile>
#include <QLocale>
#include <QTextStream>

#include "cli/command_line.h"

namespace {

// "orvanta timetable 36525 > /dev/null" without the process start: a hundred
// years through the command line's views, encoded and written. Target, with
// the start of the program (about 60 ms here): under 0.3 s.
void BM_CommandLineHundredYearTimetable(benchmark::State& state, const char* format) {
    QFile null(QStringLiteral("/dev/null"));
    if (!null.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no /dev/null");
        return;
    }
    QTextStream out(&null);
    QString errors;
    QTextStream err(&errors);
    const orvanta::CommandLineContext context{QDate(2000, 1, 1),
                                              QLocale(QLocale::English, QLocale::UnitedKingdom),
                                              QString(), QStringLiteral("0")};
    const QStringList arguments{"orvanta", "timetable", QString::number(state.range(0)),
                                "--format", QString::fromLatin1(format)};
    for (auto _ : state) {
        if (orvanta::runCommandLine(arguments, out, err, context) != orvanta::exitDone) {
            state.SkipWithError(errors.toStdString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_CommandLineHundredYearTimetable, text, "text")
    ->Arg(36525)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CommandLineHundredYearTimetable, csv, "csv")
    ->Arg(36525)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CommandLineHundredYearTimetable, json, "json")
    ->Arg(36525)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
