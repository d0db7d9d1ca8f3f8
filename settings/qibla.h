#pragma once

#include <QLocale>
#include <QString>

namespace orvanta {

// The Kaaba, in degrees north and east.
inline constexpr double kaabaLatitude = 21.4225;
inline constexpr double kaabaLongitude = 39.8262;
// A sphere of the mean Earth radius: its initial great-circle bearing is the
// Qibla as the authorities publish it (to a hundredth of a degree for the
// places in our tests), which an ellipsoid's geodesic is not.
inline constexpr double earthRadiusKm = 6371.0;
// Closer than this to the Kaaba, or to its antipode, there is no one
// direction to give.
inline constexpr double qiblaNearKm = 0.1;

struct Qibla {
    enum class Kind {
        Bearing,   // face `bearing`
        AtKaaba,   // the place is the Kaaba itself
        Antipode,  // every direction is a great circle through the Kaaba
    };
    Kind kind = Kind::Bearing;
    // Degrees clockwise from true north, 0 to less than 360. At a pole,
    // where every direction is south (or north), it is the formula's answer
    // for the longitude given: measured from the meridian of that longitude.
    double bearing = 0.0;
    double distanceKm = 0.0;
};

Qibla qiblaFrom(double latitude, double longitude);

// Reads the two coordinates as the calculation reads them and gives their
// Qibla. Throws ConversionError for a text that is no number and RangeError
// for a coordinate off the Earth, with the calculation's messages.
Qibla readQibla(const QString& latitudeText, const QString& longitudeText,
                const QLocale& locale = QLocale());

// "Qibla 58.5° from north, 10,306 km" in the locale's number forms, or the
// line for the Kaaba or its antipode.
QString qiblaText(const Qibla& qibla, const QLocale& locale = QLocale());

// The settings window's line: empty while a coordinate cannot be read.
QString qiblaLine(const QString& latitudeText, const QString& longitudeText,
                  const QLocale& locale = QLocale());

}  // namespace orvanta
