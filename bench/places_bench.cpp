#include "command_line_bench.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

QString worldDbPath() {
    const auto path =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "world.db";
    return QString::fromStdString(path.string());
}

// "orvanta places TEXT > /dev/null" without the process start, on the shipped
// world.db, from opening the file to the last line: one letter (129,000
// matches, the index has no trigram for it, so World is scanned), an accent,
// a name (the trigram index), a name in a country, and a name that matches
// nothing (the nearest names are looked for). Target, with the start of the
// program (about 60 ms here): under 0.2 s each, so under 140 ms here.
void BM_PlacesCommand(benchmark::State& state, const char* text) {
    const QString path = worldDbPath();
    if (!std::filesystem::exists(path.toStdString())) {
        state.SkipWithError("data/world.db is missing; run data/build_world_db.sh");
        return;
    }
    const orvanta::CommandLineContext context{QDate(2026, 1, 1),
                                              QLocale(QLocale::English, QLocale::UnitedKingdom),
                                              path, QStringLiteral("0")};
    benchCommandLine(state, {"orvanta", "places", QString::fromUtf8(text)}, context,
                     {orvanta::exitDone, orvanta::exitUsage});
}
BENCHMARK_CAPTURE(BM_PlacesCommand, one_letter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlacesCommand, accent, "é")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlacesCommand, name, "york")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlacesCommand, name_in_country, "York, US")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlacesCommand, no_match, "zzz")->Unit(benchmark::kMillisecond);

} // namespace
