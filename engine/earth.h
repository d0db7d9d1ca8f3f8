#pragma once

namespace orvanta {

// The values a quantity can take, bounds included.
struct ValueRange {
    double least;
    double greatest;
};

// Where a place can be. Beyond these the engine still gives times, but times
// that contradict each other.
inline constexpr ValueRange latitudeRange{-90, 90};
inline constexpr ValueRange longitudeRange{-180, 180};

// A sphere of the mean Earth radius: its initial great-circle bearing is the
// Qibla as the authorities publish it (to a hundredth of a degree for the
// places in our tests), which an ellipsoid's geodesic is not.
inline constexpr double earthRadiusKm = 6371.0;

// The angle at the Earth's centre between two points (degrees north and east
// positive), in radians. Haversine: well-conditioned for short distances,
// where the cosine rule loses its digits.
double centralAngle(double latitude1, double longitude1, double latitude2, double longitude2);

} // namespace orvanta
