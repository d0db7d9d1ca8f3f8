#pragma once

#include <QString>

class QSettings;

namespace orvanta {

// Where the geolocation service and the flag picture live, and the user's own
// access key. Read from the user's settings; the key is never built in.
struct GeoConfig {
    QString accessKey;
    QString serviceUrl = QStringLiteral("https://api.ipstack.com");
    QString flagUrl = QStringLiteral("https://assets.ipstack.com/flags/kw.svg");
};

// Keys geolocation/accessKey, geolocation/serviceUrl, geolocation/flagUrl;
// a missing key keeps its default.
GeoConfig readGeoConfig(const QSettings& settings);
// The same from the user's settings (organisation and application "Orvanta").
GeoConfig readGeoConfig();

// NHTTPReq's address: the service's /check with the key and format=1.
QString geoRequestUrl(const GeoConfig& config);

}  // namespace orvanta
