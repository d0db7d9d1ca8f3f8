#include "command_line_bench.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

// "orvanta timetable 36525 > /dev/null" without the process start: a hundred
// years through the command line's views, encoded and written. Target, with
// the start of the program (about 60 ms here): under 0.3 s.
void BM_CommandLineHundredYearTimetable(benchmark::State& state, const char* format) {
    const orvanta::CommandLineContext context{QDate(2000, 1, 1),
                                              QLocale(QLocale::English, QLocale::UnitedKingdom),
                                              QString(), QStringLiteral("0")};
    benchCommandLine(state,
                     {"orvanta", "timetable", QString::number(state.range(0)), "--format",
                      QString::fromLatin1(format)},
                     context, {orvanta::exitDone});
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
