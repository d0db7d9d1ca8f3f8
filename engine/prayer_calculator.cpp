#include "engine/prayer_calculator.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

void PrayerCalculator::setCustomParameter(CustomParameter which, double value) {
    EditedParameters e = edited();
    e.set(which, value);
    setEdited(e);
}

double PrayerCalculator::solarNoonAt(double t) const { return noonFrom(sunAt(t)); }

double PrayerCalculator::timeForSunAngle(double g, double t) const {
    return timeForSunAngle(g, sunAt(t));
}

double PrayerCalculator::timeForSunAngle(double g, const SolarCoordinates& sun) const {
    const double z = noonFrom(sun);
    const double phi = toRadians(latitude);
    const double delta = toRadians(sun.declination);
    // Outside [-1, 1] the arc cosine gives NaN: the sun never reaches the
    // angle that day, and the NaN travels on as "no such time".
    const double v = 0.06666666666666667 *
                     toDegrees(std::acos((-std::sin(toRadians(g)) - std::sin(phi) * std::sin(delta)) /
                                         (std::cos(phi) * std::cos(delta))));
    return g > 90 ? z - v : z + v;
}

double PrayerCalculator::asrSunAngle(double factor, double t) const {
    return asrSunAngle(factor, sunAt(t));
}

double PrayerCalculator::asrSunAngle(double factor, const SolarCoordinates& sun) const {
    const double tanDiff = std::tan(toRadians(std::abs(latitude - sun.declination)));
    return -toDegrees(std::atan(1 / (factor + tanDiff)));
}

void PrayerCalculator::computePass(Slots& s) {
    // Every slot starts from the estimate it holds when the pass begins; the
    // twilights use Fajr's.
    const Slots est = s;
    const MethodParams& p = params();
    const SolarCoordinates dawnSun = sunAt(est[FajrSlot]);
    s[CivilTwilightSlot] = timeForSunAngle(174, dawnSun);
    s[NauticalTwilightSlot] = timeForSunAngle(168, dawnSun);
    s[FajrSlot] = timeForSunAngle(180 - p.fajrAngle, dawnSun);
    s[SunriseSlot] = timeForSunAngle(180 - sunriseDepression, est[SunriseSlot]);
    s[DhuhrSlot] = solarNoonAt(est[DhuhrSlot]);
    const SolarCoordinates asrSun = sunAt(est[AsrSlot]);
    s[AsrSlot] = timeForSunAngle(asrSunAngle(shadowFactor(asrJuristic), asrSun), asrSun);
    s[SunsetSlot] = timeForSunAngle(sunriseDepression, est[SunsetSlot]);
    if (const double dip = horizonDip(elevation); dip > 0) {
        raisedSunrise_ = timeForSunAngle(180 - sunriseDepression - dip, est[SunriseSlot]);
        raisedSunset_ = timeForSunAngle(sunriseDepression + dip, est[SunsetSlot]);
    }
    // When Maghrib or Isha is given in minutes these two are replaced by the
    // local corrections.
    s[MaghribSlot] = timeForSunAngle(p.maghribAmount, est[MaghribSlot]);
    s[IshaSlot] = timeForSunAngle(p.ishaAmount, est[IshaSlot]);
}

void PrayerCalculator::applyLocalCorrections(Slots& s) const {
    // The pass yields local mean time at the longitude; this makes it zone time.
    const double shift = timeZone - longitude / 15;
    for (double& t : s) {
        t = t + shift;
    }
    if (authority) {
        applyAuthorityRules(s);
    } else {
        s[DhuhrSlot] = s[DhuhrSlot] + dhuhrMinutes / 60;
        const MethodParams& p = params();
        if (p.maghribInMinutes) {
            s[MaghribSlot] = s[SunsetSlot] + p.maghribAmount / 60;
        }
        if (p.ishaInMinutes) {
            s[IshaSlot] = s[MaghribSlot] + p.ishaAmount / 60;
        }
    }
    if (highLatAdjust != HighLatAdjust::NoAdjustment) {
        applyHighLatitudeRule(s);
    }
    applyElevation(s);
    applyMinuteOffsets(s);
}

void PrayerCalculator::applyAuthorityRules(Slots& s) const {
    const AuthorityMethod& a = *authority;
    // The authority's Dhuhr rule stands for the Dhuhr-Minutes edit: its
    // published times carry their own, and a user's own goes in adjustments.
    s[DhuhrSlot] = s[DhuhrSlot] + a.dhuhrMinutes / 60;
    const MethodParams& p = a.params;
    if (p.maghribInMinutes) {
        s[MaghribSlot] = s[SunsetSlot] + p.maghribAmount / 60;
    }
    if (p.ishaInMinutes) {
        double minutes = p.ishaAmount;
        if (a.ramadanIsha && inRamadan_) {
            minutes = ramadanIshaMinutes;
        }
        s[IshaSlot] = s[MaghribSlot] + minutes / 60;
    }
    if (a.twilight == TwilightRule::Moonsighting) {
        const TwilightMinutes m =
            moonsightingMinutes(latitude, std::chrono::year{year} / month / day);
        s[FajrSlot] = s[SunriseSlot] - m.fajr / 60;
        s[IshaSlot] = s[SunsetSlot] + m.isha / 60;
        // Above 55 degrees the seasons' curves run past what the night holds
        // in summer: the Committee keeps Fajr and Isha within a seventh of the
        // night from sunrise and sunset, and only there.
        if (std::abs(latitude) > 55) {
            const double seventh = wrapHours(s[SunriseSlot] - s[SunsetSlot]) / 7;
            s[FajrSlot] = std::max(s[FajrSlot], s[SunriseSlot] - seventh);
            s[IshaSlot] = std::min(s[IshaSlot], s[SunsetSlot] + seventh);
        }
    }
}

void PrayerCalculator::applyElevation(Slots& s) const {
    if (!(horizonDip(elevation) > 0)) {
        return;
    }
    // Fajr, Isha and the night's rules stay with the sea-level sunrise and
    // sunset: twilight is the sky's, not the observer's horizon's, and the
    // ministry's published times at height show no shift in them.
    const double shift = timeZone - longitude / 15;
    const double seaLevelSunset = s[SunsetSlot];
    s[SunriseSlot] = raisedSunrise_ + shift;
    s[SunsetSlot] = raisedSunset_ + shift;
    if (params().maghribInMinutes) {
        s[MaghribSlot] = s[MaghribSlot] + (s[SunsetSlot] - seaLevelSunset);
    }
}

void PrayerCalculator::applyMinuteOffsets(Slots& s) const {
    constexpr std::array<Slot, prayerCount> slots{FajrSlot,  SunriseSlot, DhuhrSlot,
                                                  AsrSlot,   MaghribSlot, IshaSlot};
    for (std::size_t i = 0; i < prayerCount; ++i) {
        const double minutes = (authority ? authority->safetyMinutes[i] : 0.0) + adjustMinutes[i];
        // Skipped at zero: the seven methods' values stay exactly as computed.
        if (minutes != 0.0) {
            s[slots[i]] = s[slots[i]] + minutes / 60;
        }
    }
    if (authority && authority->rounding == MinuteRounding::Cautious) {
        // Whole minutes here, so that the nearest-minute text shows this very
        // minute.
        for (const Slot slot : slots) {
            const double m = s[slot] * 60;
            s[slot] = (slot == SunriseSlot ? std::floor(m) : std::ceil(m)) / 60;
        }
    }
}

double PrayerCalculator::nightShare(double angle) const {
    switch (highLatAdjust) {
    case HighLatAdjust::MiddleOfNight:
        return 0.5;
    case HighLatAdjust::SeventhOfNight:
        return 0.14285714285714285;
    case HighLatAdjust::AngleOver60:
        return angle / 60;
    case HighLatAdjust::NoAdjustment:
        break;
    }
    return 0.0;
}

void PrayerCalculator::applyHighLatitudeRule(Slots& s) const {
    const MethodParams& p = params();
    const double nightLength = wrapHours(s[SunriseSlot] - s[SunsetSlot]);

    // The comparisons are false when either side is NaN, so a missing time is
    // caught by its own test and a missing limit leaves everything as it is.
    double limit = nightShare(p.fajrAngle) * nightLength;
    if (std::isnan(s[FajrSlot]) || wrapHours(s[SunriseSlot] - s[FajrSlot]) > limit) {
        s[FajrSlot] = s[SunriseSlot] - limit;
    }

    limit = nightShare(p.ishaInMinutes ? 18 : p.ishaAmount) * nightLength;
    if (std::isnan(s[IshaSlot]) || wrapHours(s[IshaSlot] - s[SunsetSlot]) > limit) {
        s[IshaSlot] = s[SunsetSlot] + limit;
    }

    limit = nightShare(p.maghribInMinutes ? 4 : p.maghribAmount) * nightLength;
    if (std::isnan(s[MaghribSlot]) || wrapHours(s[MaghribSlot] - s[SunsetSlot]) > limit) {
        s[MaghribSlot] = s[SunsetSlot] + limit;
    }
}

DayTimes PrayerCalculator::computeDay(std::chrono::year_month_day date, double lat, double lon,
                                      double zone, bool inRamadan) {
    inRamadan_ = inRamadan;
    latitude = lat;
    longitude = lon;
    timeZone = zone;
    year = static_cast<std::uint16_t>(static_cast<int>(date.year()));
    month = static_cast<std::uint16_t>(static_cast<unsigned>(date.month()));
    day = static_cast<std::uint16_t>(static_cast<unsigned>(date.day()));
    baseJulianDate = toJulianDay(year, month, day) - longitude / 360;

    Slots s{};
    for (std::size_t i = 0; i < initialEstimates.size(); ++i) {
        s[i] = initialEstimates[i];
    }
    s[NauticalTwilightSlot] = initialEstimates[FajrSlot];
    s[CivilTwilightSlot] = initialEstimates[FajrSlot];

    computePass(s);
    applyLocalCorrections(s);
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8]};
}

}  // namespace orvanta
