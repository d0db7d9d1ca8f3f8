/*
 * Reads the geolocation settings and builds from them the request address and the texts that tell
 * the user which setting to change. A GeoConfig starts with its built-in defaults, readGeoConfig
 * overlays what the settings hold, and the other functions only read the result. The place the
 * settings came from travels along in it, so that a message can point there.
 */
#include "geolocation/geo_config.h"

#include <QSettings>
#include <QUrl>

#include "geolocation/geo_texts.h"

namespace orvanta {

GeoConfig readGeoConfig(const QSettings& settings) {
    GeoConfig config;
    const auto read = [&settings](const char* key, const QString& fallback) {
        // Hand-edited files often carry a stray blank around a pasted key.
        return settings.value(QLatin1String(key), fallback).toString().trimmed();
    };
    // The field's current value is the fallback, so a missing key keeps the default, while a key
    // present with an empty value replaces it.
    config.accessKey = read("geolocation/accessKey", config.accessKey);
    config.serviceUrl = read("geolocation/serviceUrl", config.serviceUrl);
    config.flagUrl = read("geolocation/flagUrl", config.flagUrl);
    config.settingsLocation = settings.fileName();
#ifdef Q_OS_WIN
    config.settingsInRegistry = settings.format() == QSettings::NativeFormat;
#endif
    return config;
}

GeoConfig readGeoConfig() {
    const QSettings settings(QStringLiteral("Orvanta"), QStringLiteral("Orvanta"));
    return readGeoConfig(settings);
}

QString settingInstruction(const GeoConfig& config, const QString& name, const QString& value) {
    const QString& form = config.settingsInRegistry ? texts::settingInRegistry : texts::settingInFile;
    return form.arg(config.settingsLocation, name, value);
}

QString noAccessKeyMessage(const GeoConfig& config) {
    return texts::noAccessKey.arg(
        settingInstruction(config, QStringLiteral("accessKey"), texts::accessKeyPlaceholder));
}

QString plainHttpServiceUrl(const GeoConfig& config) {
    static const QLatin1String https("https://");
    // Only the scheme is exchanged, in whatever case it was typed; an address that does not start
    // with it comes back unchanged.
    if (config.serviceUrl.startsWith(https, Qt::CaseInsensitive)) {
        return QStringLiteral("http://") + config.serviceUrl.mid(https.size());
    }
    return config.serviceUrl;
}

QString geoRequestUrl(const GeoConfig& config) {
    QString base = config.serviceUrl;
    // Trailing slashes go first, so that a base ending in "//" still gives a single slash before
    // "check".
    while (base.endsWith(u'/')) {
        base.chop(1);
    }
    return base + QStringLiteral("/check?access_key=") +
           QString::fromLatin1(QUrl::toPercentEncoding(config.accessKey)) +
           QStringLiteral("&format=1");
}

}  // namespace orvanta
