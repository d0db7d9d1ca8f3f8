#include "engine/qibla.h"

#include "engine/earth.h"

#include <cmath>
#include <numbers>

namespace orvanta {

Qibla qiblaFrom(double latitude, double longitude) {
    constexpr double degree = std::numbers::pi / 180.0;
    Qibla q;
    q.distanceKm = earthRadiusKm * centralAngle(latitude, longitude, kaabaLatitude, kaabaLongitude);
    if (q.distanceKm < qiblaNearKm) {
        q.kind = Qibla::Kind::AtKaaba;
        return q;
    }
    if (earthRadiusKm * std::numbers::pi - q.distanceKm < qiblaNearKm) {
        q.kind = Qibla::Kind::Antipode;
        return q;
    }
    // At a pole every meridian is a direction, and "from north" would name a
    // north there is not; the way is the Kaaba's own meridian.
    if (earthRadiusKm * (90.0 - std::abs(latitude)) * degree < qiblaNearKm) {
        q.kind = Qibla::Kind::AtPole;
        q.bearing = latitude > 0 ? 180.0 : 0.0;
        return q;
    }
    const double phi1 = latitude * degree;
    const double phi2 = kaabaLatitude * degree;
    const double deltaLambda = (kaabaLongitude - longitude) * degree;
    const double y = std::sin(deltaLambda) * std::cos(phi2);
    const double x =
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    double bearing = std::atan2(y, x) / degree;
    if (bearing < 0) {
        bearing += 360.0;
    }
    q.bearing = bearing >= 360.0 ? 0.0 : bearing;
    return q;
}

} // namespace orvanta
