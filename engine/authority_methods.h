#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>

#include "engine/calc_params.h"

namespace orvanta {

// The times an authority's safety minutes and the user's adjustments move, in
// this order. N.T., C.T. and sunset are never moved: the night is counted
// from them.
enum class Prayer : std::size_t { Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha };
inline constexpr std::size_t prayerCount = 6;
using PrayerMinutes = std::array<double, prayerCount>;

// How an authority turns Fajr and Isha into clock times.
enum class TwilightRule {
    Angles,        // the row's Fajr angle and its Isha angle or minutes
    Moonsighting,  // minutes before sunrise and after sunset by latitude and season
};

// How an authority prints a time in whole minutes. Cautious: a prayer's start
// rounded up to the next minute and sunrise, the end of Fajr, down, so that
// no printed time lets a prayer begin before its sign or end after it.
enum class MinuteRounding { Nearest, Cautious };

// Where an authority counts the night's middle from.
enum class MidnightRule { SunsetToSunrise, SunsetToFajr };

// One authority's method, as the authority publishes its times. The seven
// rows of the method table keep their own word rule; these are chosen only by
// their exact item text.
struct AuthorityMethod {
    std::u16string_view itemText;
    // Its word on the command line (--method).
    std::u16string_view key;
    MethodParams params;          // Fajr, Maghrib and Isha as the seven rows hold them
    double dhuhrMinutes;          // after the sun's transit, in place of the Dhuhr-Minutes edit
    PrayerMinutes safetyMinutes;  // added to each time after everything else
    TwilightRule twilight = TwilightRule::Angles;
    MidnightRule midnight = MidnightRule::SunsetToSunrise;
    // Isha ramadanIshaMinutes after Maghrib on the days of Ramadan, which the
    // caller of computeDay names, since the engine knows no Hijri calendar.
    bool ramadanIsha = false;
    MinuteRounding rounding = MinuteRounding::Nearest;
    // Sunrise, Sunset and Maghrib at the horizon seen from the place's
    // elevation (PrayerCalculator::elevation), as the authority publishes
    // them for towns at height.
    bool usesElevation = false;
};

namespace authority_rows {
constexpr MethodParams angles(double fajr, double isha) { return {fajr, true, 0.0, false, isha}; }
constexpr MethodParams minutes(double fajr, double ishaAfterMaghrib) {
    return {fajr, true, 0.0, true, ishaAfterMaghrib};
}
constexpr MethodParams maghribAngle(double fajr, double maghrib, double isha) {
    return {fajr, false, maghrib, false, isha};
}
}  // namespace authority_rows

// In the order of the method combo after the seven. Published parameters,
// checked against the authorities' own timetables (tests/support/official-times).
inline constexpr std::array<AuthorityMethod, 17> authorityMethods{{
    {u"Gulf Region", u"gulf", authority_rows::minutes(19.5, 90), 0, {0, 0, 0, 0, 0, 0}},
    {u"Dubai (United Arab Emirates)", u"dubai", authority_rows::angles(18.2, 18.2), 0, {0, -3, 3, 3, 3, 0}},
    {u"Qatar", u"qatar", authority_rows::minutes(18, 90), 0, {0, 0, 0, 0, 0, 0}},
    {u"Moonsighting Committee", u"moonsighting", authority_rows::minutes(18, 0), 5, {0, 0, 0, 0, 3, 0},
     TwilightRule::Moonsighting},
    {u"Singapore (MUIS)", u"singapore", authority_rows::angles(20, 18), 1, {0, 0, 0, 0, 0, 0}},
    {u"Malaysia (JAKIM)", u"jakim", authority_rows::angles(18, 18), 1, {0, 0, 0, 0, 0, 0},
     TwilightRule::Angles, MidnightRule::SunsetToSunrise, false, MinuteRounding::Cautious},
    {u"Indonesia (Kemenag)", u"kemenag", authority_rows::angles(20, 18), 0, {2, -2, 3, 2, 2, 2},
     TwilightRule::Angles, MidnightRule::SunsetToSunrise, false, MinuteRounding::Cautious},
    {u"Turkey (Diyanet)", u"diyanet", authority_rows::angles(18, 17), 0, {0, -7, 5, 4, 7, 0}},
    {u"Tehran (Institute of Geophysics)", u"tehran", authority_rows::maghribAngle(17.7, 4.5, 14), 0,
     {0, 0, 0, 0, 0, 0}, TwilightRule::Angles, MidnightRule::SunsetToFajr},
    {u"Shia Ithna Ashari (Qum)", u"jafari", authority_rows::maghribAngle(16, 4, 14), 0, {0, 0, 0, 0, 0, 0},
     TwilightRule::Angles, MidnightRule::SunsetToFajr},
    {u"France (UOIF, 12 degrees)", u"uoif", authority_rows::angles(12, 12), 0, {0, 0, 0, 0, 0, 0}},
    {u"Russia", u"russia", authority_rows::angles(16, 15), 0, {0, 0, 0, 0, 0, 0}},
    {u"Tunisia", u"tunisia", authority_rows::angles(18, 18), 0, {0, 0, 0, 0, 0, 0}},
    {u"Algeria", u"algeria", authority_rows::angles(18, 17), 0, {0, 0, 0, 0, 0, 0}},
    // Sources differ on Morocco's minutes; its published tables (Agadir,
    // Casablanca, Dakhla) show Sunrise -3, Dhuhr +5 and Maghrib +4 to +5. Its
    // tables for towns at height (Fes, Khenifra, Ifrane) move Sunrise and
    // Maghrib by the horizon seen from the town.
    {u"Morocco", u"morocco", authority_rows::angles(19, 17), 0, {0, -3, 5, 0, 4, 0},
     TwilightRule::Angles, MidnightRule::SunsetToSunrise, false, MinuteRounding::Nearest, true},
    {u"Jordan", u"jordan", authority_rows::angles(18, 18), 0, {0, 0, 0, 0, 5, 0}},
    // The Umm al-Qura row with the authority's Ramadan Isha: 120 minutes after
    // Maghrib on the days of Ramadan by the (corrected) Hijri date, which the
    // caller of computeDay knows. Dhuhr as the
    // Dhuhr-Minutes edit starts, so that outside Ramadan its times are the
    // Umm al-Qura item's.
    {u"Umm al-Qura, Makkah (Ramadan: Isha 120 min)", u"makkah-ramadan", authority_rows::minutes(18.5, 90), 1,
     {0, 0, 0, 0, 0, 0}, TwilightRule::Angles, MidnightRule::SunsetToSunrise, true},
}};
// Its Isha in Ramadan.
inline constexpr double ramadanIshaMinutes = 120.0;

// The authority whose item text this is, compared as the word rule compares
// (Unicode default case folding, never a locale's); null for any other text,
// the seven items included.
const AuthorityMethod* authorityFromItemText(std::u16string_view itemText);

// The Moonsighting Committee's minutes of Fajr before sunrise and of Isha
// after sunset by latitude and date. Above 55 degrees the Committee bounds
// them by a seventh of the night, which takes the day's sunrise and sunset
// (PrayerCalculator::applyAuthorityRules).
struct TwilightMinutes {
    double fajr;
    double isha;
};
TwilightMinutes moonsightingMinutes(double latitude, std::chrono::year_month_day date);

// The day's number counted from the winter solstice of the hemisphere
// (21 December in the north, 21 June in the south), and the count of days to
// the next one.
struct SeasonDay {
    int day;
    int length;
};
SeasonDay seasonDay(double latitude, std::chrono::year_month_day date);

}  // namespace orvanta
