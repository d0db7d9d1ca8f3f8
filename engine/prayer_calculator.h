#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/authority_methods.h"
#include "engine/calc_params.h"
#include "engine/solar.h"

namespace orvanta {

// Hours of local clock time, not wrapped into a day (an Isha after midnight is
// 25.3, not 1.3); NaN where the sun never reaches the angle that day.
struct DayTimes {
    double fajr;
    double sunrise;
    double dhuhr;
    double asr;
    double sunset;
    double maghrib;
    double isha;
    double nauticalTwilight;  // morning, sun 12 degrees below the horizon
    double civilTwilight;     // morning, sun 6 degrees below the horizon
};

inline constexpr std::size_t slotCount = 9;
enum Slot : std::size_t {
    FajrSlot,
    SunriseSlot,
    DhuhrSlot,
    AsrSlot,
    SunsetSlot,
    MaghribSlot,
    IshaSlot,
    NauticalTwilightSlot,
    CivilTwilightSlot,
};

// The names shown to the user, in slot order.
inline constexpr std::array<std::string_view, slotCount> slotNames{
    "Fajr", "Sunrise", "Dhuhr", "Asr", "Sunset", "Maghrib", "Isha", "N.T.", "C.T.",
};

// The calculation conventions, a plain value that reading the settings fills
// whole, and the inputs of its latest computation. A copy computes on its own.
struct PrayerCalculator {
    using Slots = std::array<double, slotCount>;

    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    MethodTable methodTable = defaultMethodTable;
    CalcMethod method = CalcMethod::Karachi;
    AsrJuristic asrJuristic = AsrJuristic::Shafii;
    HighLatAdjust highLatAdjust = HighLatAdjust::NoAdjustment;
    double dhuhrMinutes = 0.0;
    double latitude = 0.0;
    double longitude = 0.0;
    double timeZone = 0.0;
    double baseJulianDate = 0.0;
    // The authority's method chosen by its item text, or null while one of
    // the seven rows is (then `method` says which).
    const AuthorityMethod* authority = nullptr;
    // The user's own minutes on top of the method's, per prayer.
    PrayerMinutes adjustMinutes{};
    // Metres above sea level of the observer whose horizon Sunrise, Sunset and
    // a Maghrib counted from sunset are taken at; 0 or below keeps the
    // sea-level horizon, and every other time stays as at sea level.
    double elevation = 0.0;

    // `inRamadan`: the date falls in Ramadan by the Hijri date the settings
    // correct, for an authority whose Isha follows it (ramadanIsha); the caller
    // knows the calendar, the engine does not.
    DayTimes computeDay(std::chrono::year_month_day date, double latitude, double longitude,
                        double timeZone, bool inRamadan = false);

    // Set the selections from the item texts of the settings window's combos.
    // An authority's exact item text first, so that no authority is ever
    // taken for one of the seven by a word it contains.
    void methodFromText(std::u16string_view itemText) {
        authority = authorityFromItemText(itemText);
        if (!authority) {
            method = methodFromItemText(itemText);
        }
    }
    void asrFromText(std::u16string_view itemText) { asrJuristic = asrFromItemText(itemText); }
    void highLatFromText(std::u16string_view itemText) {
        highLatAdjust = highLatFromItemText(itemText);
    }

    // Writes one value of the Dhuhr minutes or of the Custom row.
    void setCustomParameter(CustomParameter which, double value);
    // The Dhuhr minutes and the Custom row, as the parameter edits left them.
    EditedParameters edited() const {
        return {dhuhrMinutes, methodTable[indexOf(CalcMethod::Custom)]};
    }
    void setEdited(const EditedParameters& e) {
        dhuhrMinutes = e.dhuhrMinutes;
        methodTable[indexOf(CalcMethod::Custom)] = e.custom;
    }

    const MethodParams& params() const {
        return authority ? authority->params : methodTable[indexOf(method)];
    }

    double solarNoonAt(double t) const;
    double timeForSunAngle(double g, double t) const;
    double asrSunAngle(double shadowFactor, double t) const;
    void computePass(Slots& slots);
    void applyLocalCorrections(Slots& slots) const;
    void applyHighLatitudeRule(Slots& slots) const;
    // Sunrise, Sunset and a Maghrib counted from sunset moved to the raised
    // observer's horizon; nothing at elevation 0.
    void applyElevation(Slots& slots) const;
    // The authority's own rules after the zone shift; nothing with the seven.
    void applyAuthorityRules(Slots& slots) const;
    // Safety minutes and the user's adjustments, last of all.
    void applyMinuteOffsets(Slots& slots) const;
    double nightShare(double angle) const;

private:
    bool inRamadan_ = false;  // of the day being computed
    // Local mean time of sunrise and sunset at the raised observer's horizon.
    double raisedSunrise_ = 0.0;
    double raisedSunset_ = 0.0;
    SolarCoordinates sunAt(double t) const { return solarCoordinates(baseJulianDate + t / 24); }
    static double noonFrom(const SolarCoordinates& sun) { return wrapHours(12 - sun.equationOfTime); }
    double timeForSunAngle(double g, const SolarCoordinates& sun) const;
    double asrSunAngle(double shadowFactor, const SolarCoordinates& sun) const;
};

// Seeds of the single pass, hours, for the slots Fajr to Isha. The twilight
// slots have none of their own and start from Fajr's.
inline constexpr std::array<double, 7> initialEstimates{5, 6, 12, 13, 18, 18, 18};

}  // namespace orvanta
