#include "places/city_database.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// The bench runs from its build folder; the database is generated into data/.
QString worldDbPath() {
    const auto path =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "world.db";
    return QString::fromStdString(path.string());
}

// The largest country lookup, and what the settings grid does with each row:
// the two coordinate texts. Items processed = rows, so the report shows rows/s.
void BM_LoadCountryIntoGrid(benchmark::State& state) {
    const QString path = worldDbPath();
    if (!std::filesystem::exists(path.toStdString())) {
        state.SkipWithError("data/world.db is missing; run data/build_world_db.sh");
        return;
    }
    orvanta::CityDatabase db(path);
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QString country = QStringLiteral("United States of America");
    db.findByCountry(country); // the connection is opened once per run, not per lookup
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto records = db.findByCountry(country);
        for (const auto& r : records) {
            QString latitude = orvanta::coordinateText(r.latitude, locale);
            QString longitude = orvanta::coordinateText(r.longitude, locale);
            benchmark::DoNotOptimize(latitude);
            benchmark::DoNotOptimize(longitude);
        }
        rows = records.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * rows));
}
BENCHMARK(BM_LoadCountryIntoGrid)->Unit(benchmark::kMillisecond);

// The zone of a detected location, in one of the densest parts of the file
// (central Germany) and far out at sea, where the search finds nothing. The
// search scans the table, which has no index on the coordinates.
void BM_NearestTimeZone(benchmark::State& state, double latitude, double longitude) {
    const QString path = worldDbPath();
    if (!std::filesystem::exists(path.toStdString())) {
        state.SkipWithError("data/world.db is missing; run data/build_world_db.sh");
        return;
    }
    orvanta::CityDatabase db(path);
    db.nearestTimeZone(latitude, longitude);
    for (auto _ : state) {
        QString zone = db.nearestTimeZone(latitude, longitude);
        benchmark::DoNotOptimize(zone);
    }
}
BENCHMARK_CAPTURE(BM_NearestTimeZone, dense, 50.11, 8.68)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestTimeZone, sea, 0.0, -30.0)->Unit(benchmark::kMillisecond);

} // namespace
