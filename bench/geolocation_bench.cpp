/*
 * Times the reading of one fixed geolocation reply held in memory, so that no network delay enters
 * the figure.
 */
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QLocale>

#include "geolocation/geo_reply_reader.h"

namespace {

// A reply of the service for one place, as it arrives with format=1.
const QByteArray placeReply = R"({
    "ip": "37.231.0.1", "type": "ipv4", "continent_code": "AS", "continent_name": "Asia",
    "country_code": "KW", "country_name": "Kuwait", "region_code": "AH",
    "region_name": "Al Ahmadi", "city": "Al Fahahil", "zip": "64000",
    "latitude": 29.0825, "longitude": 48.130278,
    "location": {
        "geoname_id": 285787, "capital": "Kuwait City",
        "languages": [{"code": "ar", "name": "Arabic", "native": "العربية"}],
        "country_flag": "https://assets.ipstack.com/flags/kw.svg",
        "country_flag_emoji": "🇰🇼", "country_flag_emoji_unicode": "U+1F1F0 U+1F1FC",
        "calling_code": "965", "is_eu": false
    }
})";

void BM_ReadGeoReply(benchmark::State& state) {
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    orvanta::GeoLocation entries;
    for (auto _ : state) {
        // One GeoLocation serves all iterations, so it is reset before each reading and no entry
        // of the last one is carried over. The reset lies inside the timed loop and counts in the
        // result.
        orvanta::resetGeoLocation(entries);
        // The result is handed to DoNotOptimize so that the compiler can't drop it as unused.
        benchmark::DoNotOptimize(
            orvanta::readGeoReply(placeReply, QStringLiteral("application/json"), locale, entries));
    }
}
BENCHMARK(BM_ReadGeoReply);

}  // namespace
