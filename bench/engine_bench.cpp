/*
 * Measures how many days of prayer times the engine computes per second, and how many hour values
 * it turns into text.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/prayer_calculator.h"
#include "engine/time_text.h"

namespace {

using namespace std::chrono;

// A year of consecutive days; items processed = days, so the report shows days/s.
void BM_ComputeDayYear(benchmark::State& state) {
    // The two arguments are the latitude in whole degrees and the number of a HighLatAdjust rule;
    // five latitudes with two rules make ten runs.
    const double latitude = static_cast<double>(state.range(0));
    orvanta::PrayerCalculator calc;
    calc.method = orvanta::CalcMethod::Mwl;
    calc.highLatAdjust = static_cast<orvanta::HighLatAdjust>(state.range(1));
    const sys_days start = sys_days{2024y / January / 1d};
    for (auto _ : state) {
        for (int i = 0; i < 365; ++i) {
            // Days are added to a sys_days, which carries over month ends; year_month_day has no
            // such addition.
            const orvanta::DayTimes t =
                calc.computeDay(year_month_day{start + days{i}}, latitude, 10.7, 1.0);
            benchmark::DoNotOptimize(t);
        }
    }
    state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_ComputeDayYear)
    ->ArgNames({"lat", "rule"})
    ->ArgsProduct({{0, 29, 52, 60, 70}, {0, 1}});

void BM_TimeToText(benchmark::State& state) {
    double h = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvanta::timeToText(h));
        // The small step varies the input from call to call, and the sweep from -2 to 30 takes in
        // hours below 0 and above 24.
        h += 0.0137;
        if (h > 30) {
            h = -2;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimeToText);

}  // namespace
