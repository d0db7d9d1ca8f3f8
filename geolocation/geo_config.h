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
    // Where these were read from, for messages that tell the user what to
    // change: QSettings::fileName(), a file or (on Windows) a registry key.
    QString settingsLocation;
    bool settingsInRegistry = false;
};

// Keys geolocation/accessKey, geolocation/serviceUrl, geolocation/flagUrl;
// a missing key keeps its default.
GeoConfig readGeoConfig(const QSettings& settings);
// The same from the user's settings (organisation and application "Orvanta").
GeoConfig readGeoConfig();

// How to set geolocation/<name> to `value` where the settings live, as a
// phrase for a message ("in the file ..., in the section [geolocation], the
// line name=value").
QString settingInstruction(const GeoConfig& config, const QString& name, const QString& value);

// The message for a detection without an access key: where the key goes.
QString noAccessKeyMessage(const GeoConfig& config);

// The service's address with plain HTTP in place of HTTPS.
QString plainHttpServiceUrl(const GeoConfig& config);

// The detection request's address: the service's /check with the key and format=1.
QString geoRequestUrl(const GeoConfig& config);

}  // namespace orvanta
