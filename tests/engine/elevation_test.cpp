#include "engine/prayer_calculator.h"
#include "engine/solar.h"

#include <array>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace std::chrono;

std::array<double, slotCount> slots(const DayTimes& t) {
    return {t.fajr, t.sunrise,          t.dhuhr,        t.asr, t.sunset, t.maghrib,
            t.isha, t.nauticalTwilight, t.civilTwilight};
}

// Identical to the bit: the texts of every surface are made from these.
void expectSameBits(const DayTimes& a, const DayTimes& b) {
    const auto x = slots(a);
    const auto y = slots(b);
    for (std::size_t i = 0; i < slotCount; ++i) {
        EXPECT_EQ(std::memcmp(&x[i], &y[i], sizeof(double)), 0) << slotNames[i];
    }
}

TEST(Elevation, DipGrowsWithTheRootOfTheHeightAndIsNothingAtOrBelowTheSea) {
    EXPECT_EQ(horizonDip(0), 0.0);
    EXPECT_EQ(horizonDip(-430), 0.0); // the Dead Sea's shore: no sea horizon below it
    EXPECT_EQ(horizonDip(std::nan("")), 0.0);
    EXPECT_NEAR(horizonDip(400), 20 * 0.01735, 1e-12);
    EXPECT_NEAR(horizonDip(1648) / horizonDip(412), 2.0, 1e-12);
}

TEST(Elevation, AtSeaLevelOrBelowEveryTimeIsAsWithoutIt) {
    const char16_t* methods[] = {u"Kuwait", u"Morocco", u"Moonsighting Committee",
                                 u"Tehran (Institute of Geophysics)", u"Malaysia (JAKIM)"};
    for (const char16_t* item : methods) {
        PrayerCalculator plain;
        plain.methodFromText(item);
        plain.highLatAdjust = HighLatAdjust::AngleOver60;
        for (const double elevation : {0.0, -0.0, -430.0}) {
            PrayerCalculator at = plain;
            at.elevation = elevation;
            expectSameBits(at.computeDay(2026y / June / 21, 59.91, 10.75, 2),
                           plain.computeDay(2026y / June / 21, 59.91, 10.75, 2));
        }
    }
}

TEST(Elevation, MovesSunriseSunsetAndAMaghribCountedFromSunsetOnly) {
    // On the equator at the equinox the sun climbs straight up at 15 degrees
    // an hour: a dip of 0.7043 degrees (1,648 m) is 2.82 minutes.
    PrayerCalculator sea;
    sea.methodFromText(u"Morocco");
    PrayerCalculator high = sea;
    high.elevation = 1648;
    const DayTimes a = sea.computeDay(2026y / March / 20, 0, 0, 0);
    const DayTimes b = high.computeDay(2026y / March / 20, 0, 0, 0);
    EXPECT_NEAR((a.sunrise - b.sunrise) * 60, 2.82, 0.02);
    EXPECT_NEAR((b.sunset - a.sunset) * 60, 2.82, 0.02);
    EXPECT_NEAR(b.maghrib - a.maghrib, b.sunset - a.sunset, 1e-12);
    for (const auto& [x, y] : {std::pair{a.fajr, b.fajr},
                               {a.dhuhr, b.dhuhr},
                               {a.asr, b.asr},
                               {a.isha, b.isha},
                               {a.nauticalTwilight, b.nauticalTwilight},
                               {a.civilTwilight, b.civilTwilight}}) {
        EXPECT_EQ(x, y);
    }

    // Twilight is the sky's: a Maghrib at an angle below the horizon, and
    // Fajr and Isha counted from sunrise and sunset by the Moonsighting
    // Committee's seasons, stay where they are.
    for (const char16_t* item : {u"Tehran (Institute of Geophysics)", u"Moonsighting Committee"}) {
        PrayerCalculator s;
        s.methodFromText(item);
        PrayerCalculator h = s;
        h.elevation = 1648;
        const DayTimes c = s.computeDay(2026y / March / 20, 35.7, 51.4, 3.5);
        const DayTimes d = h.computeDay(2026y / March / 20, 35.7, 51.4, 3.5);
        EXPECT_LT(d.sunrise, c.sunrise);
        EXPECT_GT(d.sunset, c.sunset);
        EXPECT_EQ(d.fajr, c.fajr);
        EXPECT_EQ(d.isha, c.isha);
        if (item[0] == u'T') {
            EXPECT_EQ(d.maghrib, c.maghrib);
        }
    }
}

} // namespace
} // namespace orvanta
