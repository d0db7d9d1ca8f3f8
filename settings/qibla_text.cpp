#include "settings/qibla_text.h"

#include "settings/calc_settings.h"
#include "settings/texts.h"

#include <cmath>

namespace orvanta {
namespace {

// A distance as the line shows it: tenths close by, whole kilometres with
// the locale's group separator beyond, also where the locale's own options
// would leave it out (the C locale), so that the window and the command line
// write one form.
QString distanceText(double km, const QLocale& locale) {
    if (km < 10.0) {
        return locale.toString(km, 'f', 1);
    }
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(static_cast<qlonglong>(std::llround(km)));
}

} // namespace

Qibla readQibla(const QString& latitudeText, const QString& longitudeText, const QLocale& locale) {
    const double latitude = readNumberField(latitudeText, RangeError::Field::Latitude, locale);
    const double longitude = readNumberField(longitudeText, RangeError::Field::Longitude, locale);
    return qiblaFrom(latitude, longitude);
}

QString qiblaText(const Qibla& qibla, const QLocale& locale) {
    switch (qibla.kind) {
    case Qibla::Kind::AtKaaba:
        return texts::qiblaAtKaaba;
    case Qibla::Kind::Antipode:
        return texts::qiblaAntipode.arg(distanceText(qibla.distanceKm, locale));
    case Qibla::Kind::AtPole:
        return (qibla.bearing > 90.0 ? texts::qiblaFromNorthPole : texts::qiblaFromSouthPole)
            .arg(texts::meridianEast.arg(locale.toString(kaabaLongitude, 'f', 1)),
                 distanceText(qibla.distanceKm, locale));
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

} // namespace orvanta
