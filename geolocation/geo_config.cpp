#include "geolocation/geo_config.h"

#include <QSettings>
#include <QUrl>

namespace orvanta {

GeoConfig readGeoConfig(const QSettings& settings) {
    GeoConfig config;
    const auto read = [&settings](const char* key, const QString& fallback) {
        // Hand-edited files often carry a stray blank around a pasted key.
        return settings.value(QLatin1String(key), fallback).toString().trimmed();
    };
    config.accessKey = read("geolocation/accessKey", config.accessKey);
    config.serviceUrl = read("geolocation/serviceUrl", config.serviceUrl);
    config.flagUrl = read("geolocation/flagUrl", config.flagUrl);
    return config;
}

GeoConfig readGeoConfig() {
    const QSettings settings(QStringLiteral("Orvanta"), QStringLiteral("Orvanta"));
    return readGeoConfig(settings);
}

QString geoRequestUrl(const GeoConfig& config) {
    QString base = config.serviceUrl;
    while (base.endsWith(u'/')) {
        base.chop(1);
    }
    return base + QStringLiteral("/check?access_key=") +
           QString::fromLatin1(QUrl::toPercentEncoding(config.accessKey)) +
           QStringLiteral("&format=1");
}

}  // namespace orvanta
