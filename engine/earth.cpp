/*
 * Computes the haversine angle from coordinates in degrees.
 */
#include "engine/earth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta {

double centralAngle(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double degree = std::numbers::pi / 180.0;
    const double phi1 = latitude1 * degree;
    const double phi2 = latitude2 * degree;
    // Needs no wrapping at the date line: 179 to -179 gives -358, whose halved sine squared equals
    // that of 2 degrees.
    const double deltaLambda = (longitude2 - longitude1) * degree;
    const double h = std::pow(std::sin((phi2 - phi1) / 2), 2) +
                     std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(deltaLambda / 2), 2);
    // Rounding could push h past 1 near antipodes, making asin NaN.
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

} // namespace orvanta
