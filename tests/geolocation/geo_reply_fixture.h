#pragma once

// A reply of the geolocation service for one place, as it arrives with
// format=1, and the entries it must give.

#include <QByteArray>
#include <QString>

#include "geolocation/geo_location.h"

namespace orvanta::testing {

inline const char* const arabicOnly =
    R"([{"code": "ar", "name": "Arabic", "native": "العربية"}])";

// `languages` is put in as the value of location.languages.
inline QByteArray placeReply(const char* languages = arabicOnly) {
    QByteArray reply = R"({
    "ip": "37.231.0.1",
    "type": "ipv4",
    "continent_code": "AS",
    "continent_name": "Asia",
    "country_code": "KW",
    "country_name": "Kuwait",
    "region_code": "AH",
    "region_name": "Al Ahmadi",
    "city": "Al Fahahil",
    "zip": "64000",
    "latitude": 29.0825,
    "longitude": 48.130278,
    "location": {
        "geoname_id": 285787,
        "capital": "Kuwait City",
        "languages": LANGUAGES,
        "country_flag": "https://assets.ipstack.com/flags/kw.svg",
        "country_flag_emoji": "🇰🇼",
        "country_flag_emoji_unicode": "U+1F1F0 U+1F1FC",
        "calling_code": "965",
        "is_eu": false
    }
})";
    return reply.replace("LANGUAGES", languages);
}

// The entries of placeReply() with one language, the time zone rounded.
inline GeoLocation placeEntries() {
    const char* const texts[] = {
        "37.231.0.1", "ipv4", "AS", "Asia", "KW", "Kuwait", "AH", "Al Ahmadi",
        "Al Fahahil", "64000", "29.0825", "48.130278", "285787", "Kuwait City",
        "ar", "Arabic", "العربية", "https://assets.ipstack.com/flags/kw.svg", "🇰🇼",
        "U+1F1F0 U+1F1FC", "965", "False", "3",
    };
    GeoLocation entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = QString::fromUtf8(texts[i]);
    }
    return entries;
}

inline GeoLocation filled(const char* text) {
    GeoLocation entries;
    entries.fill(QString::fromUtf8(text));
    return entries;
}

}  // namespace orvanta::testing
