#include "engine/solar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvanta {
namespace {

TEST(JulianDay, CountsGregorianLeapDays) {
    EXPECT_EQ(toJulianDay(2000, 1, 1), 2451544.5);
    EXPECT_EQ(toJulianDay(2000, 3, 1), 2451544.5 + 60);
    EXPECT_EQ(toJulianDay(2024, 2, 29), toJulianDay(2024, 3, 1) - 1);
    // 1900 is no leap year in the Gregorian calendar.
    EXPECT_EQ(toJulianDay(1900, 3, 1) - toJulianDay(1900, 2, 28), 1.0);
    EXPECT_EQ(toJulianDay(2022, 7, 31), 2459791.5);
}

TEST(Wrap, BringsValuesIntoOneTurn) {
    EXPECT_EQ(wrapHours(-0.25), 24 - 0.25);
    EXPECT_EQ(wrapHours(24.0), 0.0);
    EXPECT_EQ(wrapHours(47.0), 23.0);
    EXPECT_EQ(wrapDegrees(725.0), 5.0);
    EXPECT_EQ(wrapDegrees(-10.0), 350.0);
    EXPECT_TRUE(std::isnan(wrapHours(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Wrap, NeverReturnsTheModulusItself) {
    // -1e-18 + 24 rounds to 24.0 in double arithmetic; the next turn starts at 0.
    EXPECT_EQ(wrapHours(-1e-18), 0.0);
    EXPECT_EQ(wrapDegrees(-1e-15), 0.0);
}

TEST(SolarCoordinates, AtJ2000) {
    const SolarCoordinates sun = solarCoordinates(2451545.0);
    EXPECT_NEAR(sun.declination, -23.0, 0.1);
    EXPECT_NEAR(sun.equationOfTime * 60, -3.3, 0.1);
}

TEST(SolarCoordinates, EquationOfTimeIsNotWrapped) {
    // Near the spring equinox the mean longitude and the right ascension lie on
    // either side of the 0/24 h seam, and the value is off by a whole day.
    const SolarCoordinates sun = solarCoordinates(toJulianDay(2022, 3, 21));
    EXPECT_NEAR(std::abs(sun.equationOfTime), 24.0, 0.2);
}

}  // namespace
}  // namespace orvanta
