#pragma once

namespace orvanta {

// The Kaaba, in degrees north and east.
inline constexpr double kaabaLatitude = 21.4225;
inline constexpr double kaabaLongitude = 39.8262;
// Closer than this to the Kaaba, or to its antipode, there is no one
// direction to give.
inline constexpr double qiblaNearKm = 0.1;

struct Qibla {
    enum class Kind {
        Bearing,  // face `bearing`
        AtKaaba,  // the place is the Kaaba itself
        Antipode, // every direction is a great circle through the Kaaba
        AtPole,   // no north to measure from: along the Kaaba's meridian,
                  // south from the North Pole (bearing 180), north from the
                  // South Pole (bearing 0)
    };
    Kind kind = Kind::Bearing;
    // Degrees clockwise from true north, 0 to less than 360.
    double bearing = 0.0;
    double distanceKm = 0.0;
};

// The initial great-circle bearing to the Kaaba and the distance to it, on
// the sphere of earthRadiusKm.
Qibla qiblaFrom(double latitude, double longitude);

} // namespace orvanta
