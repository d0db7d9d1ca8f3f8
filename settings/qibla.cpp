/*
 * Finds the direction and distance of the Kaaba from a place on a sphere and words them for the
 * user. readQibla parses and range-checks both texts before qiblaFrom does the trigonometry, and
 * qiblaText chooses the wording by the kind of the result. qiblaLine chains the two and turns a
 * failure into an empty line, while readQibla lets the exception through.
 */
#include "settings/qibla.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/texts.h"

namespace orvanta {
namespace {

constexpr double degree = std::numbers::pi / 180.0;

double readCoordinate(const QString& text, RangeError::Field field, SettingRange range,
                      const QString& outOfRange, const QLocale& locale) {
    const double value = parseNumber(text, locale);
    // NaN would pass both comparisons, but parseNumber has already refused it.
    if (value < range.least || value > range.greatest) {
        throw RangeError(field, outOfRange.arg(text.trimmed(), formatNumber(range.least, locale),
                                               formatNumber(range.greatest, locale)));
    }
    return value;
}

// A distance as the line shows it: tenths close by, whole kilometres with
// the locale's group separator beyond.
QString distanceText(double km, const QLocale& locale) {
    // The choice is made before rounding, so 9.96 km shows as 10.0 and 10.4 km as 10.
    if (km < 10.0) {
        return locale.toString(km, 'f', 1);
    }
    return locale.toString(static_cast<qlonglong>(std::llround(km)));
}

}  // namespace

Qibla qiblaFrom(double latitude, double longitude) {
    const double phi1 = latitude * degree;
    const double phi2 = kaabaLatitude * degree;
    // This needs no wrapping into -180..180, because sine and cosine repeat every turn: longitude
    // -170 gives 209.8262, which works as -150.1738.
    const double deltaLambda = (kaabaLongitude - longitude) * degree;

    // Haversine: well-conditioned for short distances, where the cosine rule
    // loses its digits.
    const double h = std::pow(std::sin((phi2 - phi1) / 2), 2) +
                     std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(deltaLambda / 2), 2);
    // Rounding can push h just above 1 near the antipode, where asin would give NaN.
    const double central = 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));

    Qibla q;
    q.distanceKm = earthRadiusKm * central;
    // The two early returns leave the bearing at 0, so a caller must look at the kind before using
    // it.
    if (q.distanceKm < qiblaNearKm) {
        q.kind = Qibla::Kind::AtKaaba;
        return q;
    }
    // Half the circumference, about 20,015 km, is the greatest distance possible on this sphere.
    if (earthRadiusKm * std::numbers::pi - q.distanceKm < qiblaNearKm) {
        q.kind = Qibla::Kind::Antipode;
        return q;
    }
    const double y = std::sin(deltaLambda) * std::cos(phi2);
    const double x = std::cos(phi1) * std::sin(phi2) -
                     std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    // With y first, atan2 measures clockwise from north, from -180 to 180: due west comes out as
    // -90 and becomes 270 below.
    double bearing = std::atan2(y, x) / degree;
    if (bearing < 0) {
        bearing += 360.0;
    }
    // A tiny negative angle plus 360 can round to exactly 360.0, which the range of the bearing
    // excludes.
    q.bearing = bearing >= 360.0 ? 0.0 : bearing;
    return q;
}

Qibla readQibla(const QString& latitudeText, const QString& longitudeText, const QLocale& locale) {
    const double latitude = readCoordinate(latitudeText, RangeError::Field::Latitude, latitudeRange,
                                           texts::latitudeOutOfRange, locale);
    const double longitude = readCoordinate(longitudeText, RangeError::Field::Longitude,
                                            longitudeRange, texts::longitudeOutOfRange, locale);
    return qiblaFrom(latitude, longitude);
}

QString qiblaText(const Qibla& qibla, const QLocale& locale) {
    switch (qibla.kind) {
    case Qibla::Kind::AtKaaba:
        return texts::qiblaAtKaaba;
    case Qibla::Kind::Antipode:
        return texts::qiblaAntipode.arg(distanceText(qibla.distanceKm, locale));
    case Qibla::Kind::Bearing:
        break;
    }
    // 359.96 shows as 0.0, not as 360.0.
    double shown = std::round(qibla.bearing * 10.0) / 10.0;
    if (shown >= 360.0) {
        shown -= 360.0;
    }
    return texts::qiblaBearing.arg(locale.toString(shown, 'f', 1),
                                   distanceText(qibla.distanceKm, locale));
}

QString qiblaLine(const QString& latitudeText, const QString& longitudeText,
                  const QLocale& locale) {
    try {
        return qiblaText(readQibla(latitudeText, longitudeText, locale), locale);
    } catch (const std::exception&) {
        // Half-typed coordinates are normal while the user edits.
        return {};
    }
}

}  // namespace orvanta
