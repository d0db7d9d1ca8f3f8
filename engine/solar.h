#pragma once

#include <cstdint>

namespace orvanta {

inline constexpr double pi = 3.141592653589793;

constexpr double toRadians(double degrees) { return degrees * pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / pi; }

// x brought into [0, 360) and [0, 24). A NaN stays NaN.
double wrapDegrees(double x);
double wrapHours(double x);

// Julian day at 0 h Universal Time of a Gregorian calendar date (ends in .5).
// The Gregorian correction is applied to every date, however early.
double toJulianDay(std::uint16_t year, std::uint16_t month, std::uint16_t day);

struct SolarCoordinates {
    double declination;     // degrees, north positive
    double equationOfTime;  // hours; not wrapped, so it can be off by a whole day
};

// The sun's altitude at sunrise and sunset at sea level, degrees below the
// horizon: refraction and the sun's half diameter.
inline constexpr double sunriseDepression = 0.833;

// How far the horizon seen from `elevation` metres lies below the level one,
// in degrees; 0 at and below sea level. The dip grows with the square root of
// the height, as a sea horizon's does (0.0347 degrees per root metre with
// refraction), but at half that rate: a town at height looks out over land
// that rises toward it, not over the sea. Half is the rate that fits the
// Moroccan ministry's timetables from 6 m (Dakhla) to 1,648 m (Ifrane).
inline constexpr double horizonDipPerRootMetre = 0.0347 / 2;
double horizonDip(double elevation);

// The sun's position for a Julian date, from the low-precision model of the
// U.S. Naval Observatory's approximate solar coordinates.
SolarCoordinates solarCoordinates(double jd);

}  // namespace orvanta
