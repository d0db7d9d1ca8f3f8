#include "engine/solar.h"

#include <cmath>

namespace orvanta {
namespace {

double wrap(double x, double m) {
    double r = x - m * std::floor(x / m);
    if (r < 0) {
        r = r + m;
    }
    // A value a hair below a multiple of m rounds up to m itself in the
    // subtraction above; that is the start of the next turn, not a value
    // outside the range.
    if (r >= m) {
        r = 0.0;
    }
    return r;
}

}  // namespace

double wrapDegrees(double x) { return wrap(x, 360.0); }
double wrapHours(double x) { return wrap(x, 24.0); }

double toJulianDay(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    double y = year;
    double m = month;
    if (m < 3) {
        y = y - 1;
        m = m + 12;
    }
    const double a = std::floor(y / 100);
    const double b = 2 - a + std::floor(a * 0.25);
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + day + b - 1524.5;
}

double horizonDip(double elevation) {
    if (!(elevation > 0)) {
        return 0.0;
    }
    return horizonDipPerRootMetre * std::sqrt(elevation);
}

SolarCoordinates solarCoordinates(double jd) {
    const double d = jd - 2451545.0;
    const double g = wrapDegrees(357.529 + 0.98560028 * d);
    const double q = wrapDegrees(280.459 + 0.98564736 * d);
    const double l = wrapDegrees((1.915 * std::sin(toRadians(g)) + q) +
                                 0.020 * std::sin(toRadians(2 * g)));
    const double e = 23.439 + -3.6e-07 * d;
    const double declination = toDegrees(std::asin(std::sin(toRadians(e)) * std::sin(toRadians(l))));
    const double ra = wrapHours(
        toDegrees(std::atan2(std::cos(toRadians(e)) * std::sin(toRadians(l)), std::cos(toRadians(l)))) /
        15);
    return {declination, q / 15 - ra};
}

}  // namespace orvanta
