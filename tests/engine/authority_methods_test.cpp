#include "engine/authority_methods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/prayer_calculator.h"
#include "engine/time_text.h"

namespace orvanta {
namespace {

using namespace std::chrono;

TEST(AuthorityMethods, EveryItemMapsToItselfAndNeverToOneOfTheSeven) {
    for (const AuthorityMethod& m : authorityMethods) {
        SCOPED_TRACE(std::string(m.itemText.begin(), m.itemText.end()));
        EXPECT_EQ(authorityFromItemText(m.itemText), &m);
        PrayerCalculator calc;
        calc.method = CalcMethod::Egypt;
        calc.methodFromText(m.itemText);
        EXPECT_EQ(calc.authority, &m);
        EXPECT_EQ(&calc.params(), &m.params);
    }
    // The seven keep their word rule: none of them is an authority's item,
    // and choosing one clears an authority chosen before.
    const std::u16string_view seven[] = {
        u"University of Islamic Sciences, Karachi", u"Islamic Society of North America (ISNA)",
        u"Muslim World League (MWL)",               u"Umm al-Qura, Makkah",
        u"Egyptian General Authority of Survey",    u"Kuwait",
        u"Custom Setting"};
    PrayerCalculator calc;
    for (std::size_t i = 0; i < std::size(seven); ++i) {
        calc.methodFromText(u"Qatar");
        calc.methodFromText(seven[i]);
        EXPECT_EQ(calc.authority, nullptr);
        EXPECT_EQ(calc.method, static_cast<CalcMethod>(i));
    }
    // Only whole texts: a text that merely contains an item's words is not it.
    EXPECT_EQ(authorityFromItemText(u"Qatar, Kuwait"), nullptr);
    EXPECT_EQ(authorityFromItemText(u"Morocco "), nullptr);
    EXPECT_EQ(authorityFromItemText(u""), nullptr);
}

TEST(AuthorityMethods, CaseFoldingIsNeverTurkish) {
    // A Turkish lower-casing would make the I of these a dotless i, and the
    // item would fall through to the word rule.
    EXPECT_EQ(authorityFromItemText(u"SHIA ITHNA ASHARI (QUM)"), &authorityMethods[9]);
    EXPECT_EQ(authorityFromItemText(u"TURKEY (DIYANET)"), &authorityMethods[7]);
    EXPECT_EQ(authorityFromItemText(u"turkey (d\u0131yanet)"), nullptr);
}

// Each method has one word on the command line, and no word is taken twice.
TEST(AuthorityMethods, EachHasItsOwnCommandLineWord) {
    std::vector<std::u16string_view> words(methodKeys.begin(), methodKeys.end());
    for (const AuthorityMethod& m : authorityMethods) {
        words.push_back(m.key);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(words[i].empty());
        for (const char16_t c : words[i]) {
            EXPECT_TRUE((c >= u'a' && c <= u'z') || c == u'-') << "a word the shell keeps whole";
        }
        for (std::size_t k = i + 1; k < words.size(); ++k) {
            EXPECT_NE(words[i], words[k]);
        }
    }
}

TEST(Moonsighting, SeasonDayCountsFromTheHemispheresWinterSolstice) {
    const struct {
        double latitude;
        year_month_day date;
        int day;
        int length;
    } cases[] = {
        {51.5, 2015y / December / 21, 0, 366},  {51.5, 2016y / January / 1, 11, 366},
        {51.5, 2016y / March / 21, 91, 366},    {51.5, 2016y / December / 20, 365, 366},
        {51.5, 2016y / December / 21, 0, 365},  {-33.9, 2016y / June / 21, 0, 365},
        {-33.9, 2016y / June / 20, 365, 366},   {-33.9, 2016y / January / 1, 194, 366},
    };
    for (const auto& c : cases) {
        const SeasonDay s = seasonDay(c.latitude, c.date);
        EXPECT_EQ(s.day, c.day) << c.latitude << ' ' << static_cast<int>(c.date.year());
        EXPECT_EQ(s.length, c.length);
    }
}

TEST(Moonsighting, MinutesRunBetweenTheSeasonsValues) {
    // At 55 degrees the four values are the constants plus 75.
    const double fA = 103.65, fB = 94.44, fC = 107.74, fD = 123.1;
    const double iA = 100.6, iB = 77.05, iC = 65.79, iD = 81.14;
    const struct {
        double latitude;
        year_month_day date;
        double fajr;
        double isha;
    } cases[] = {
        {55, 2015y / December / 21, fA, iA},
        {55, 2016y / March / 21, fB, iB},   // day 91
        {55, 2016y / May / 6, fC, iC},      // 137
        {55, 2016y / June / 21, fD, iD},    // 183
        {55, 2016y / August / 6, fC, iC},   // 229
        {55, 2016y / September / 21, fB, iB},  // 275
        // Half-way from 275 to the year's end (366 days in 2016).
        {55, 2016y / November / 5, fB + (fA - fB) * 45 / 91.0, iB + (iA - iB) * 45 / 91.0},
        // The south counts from 21 June: 21 December is its summer's 183.
        {-55, 2016y / December / 21, fD, iD},
        // London's 1 January 2016, day 11: worked from the rule.
        {51.5, 2016y / January / 1, 100.78437, 96.30541},
    };
    for (const auto& c : cases) {
        const TwilightMinutes m = moonsightingMinutes(c.latitude, c.date);
        SCOPED_TRACE(static_cast<unsigned>(c.date.month()));
        EXPECT_NEAR(m.fajr, c.fajr, 1e-4);
        EXPECT_NEAR(m.isha, c.isha, 1e-4);
    }
}

TEST(Moonsighting, DayTimesFollowTheSeasonsUpTo55) {
    PrayerCalculator calc;
    calc.methodFromText(u"Moonsighting Committee");
    const DayTimes t = calc.computeDay(2016y / January / 1, 51.507194, -0.116711, 0);
    const TwilightMinutes m = moonsightingMinutes(51.507194, 2016y / January / 1);
    EXPECT_NEAR(t.fajr, t.sunrise - m.fajr / 60, 1e-9);
    EXPECT_NEAR(t.isha, t.sunset + m.isha / 60, 1e-9);
    EXPECT_NEAR(t.maghrib, t.sunset + 3.0 / 60, 1e-9);
    PrayerCalculator noon;
    const DayTimes plain = noon.computeDay(2016y / January / 1, 51.507194, -0.116711, 0);
    EXPECT_NEAR(t.dhuhr, plain.dhuhr + 5.0 / 60, 1e-9);
    // London's published 1 January: Fajr 06:25, Dhuhr 12:09, Maghrib 16:05, Isha 17:38.
    EXPECT_EQ(timeToText(t.fajr), "06:25");
    EXPECT_EQ(timeToText(t.dhuhr), "12:09");
    EXPECT_EQ(timeToText(t.maghrib), "16:05");
    EXPECT_EQ(timeToText(t.isha), "17:38");
}

// Above 55 degrees a seventh of the night bounds the seasons' Fajr and Isha:
// in winter the seasons' times stand (the night is long), in summer the
// bound does. Oslo's side (60 N) and Tierra del Fuego's (56 S), whose
// seasons are the other way round.
TEST(Moonsighting, ASeventhOfTheNightBoundsFajrAndIshaAbove55) {
    struct Case {
        const char* name;
        double latitude, longitude, zone;
        year_month_day date;
        bool bound;
        const char* fajr;
        const char* isha;
    };
    // Sunrise and sunset: 09:19 and 15:11, 03:53 and 22:45, 10:03 and 17:00,
    // 04:40 and 22:17; a seventh of the night 155, 44, 146 and 55 minutes.
    const Case cases[] = {
        {"60 N winter", 60, 10.75, 1, 2025y / December / 21, false, "07:33", "16:54"},
        {"60 N summer", 60, 10.75, 2, 2026y / June / 21, true, "03:09", "23:29"},
        {"56 S winter", -56, -67.5, -3, 2026y / June / 21, false, "08:19", "18:41"},
        {"56 S summer", -56, -67.5, -3, 2025y / December / 21, true, "03:45", "23:12"},
    };
    PrayerCalculator calc;
    calc.methodFromText(u"Moonsighting Committee");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DayTimes t = calc.computeDay(c.date, c.latitude, c.longitude, c.zone);
        const double seventh = (24 - (t.sunset - t.sunrise)) / 7;
        const TwilightMinutes m = moonsightingMinutes(c.latitude, c.date);
        const double seasonsFajr = t.sunrise - m.fajr / 60;
        const double seasonsIsha = t.sunset + m.isha / 60;
        if (c.bound) {
            EXPECT_LT(seasonsFajr, t.sunrise - seventh);
            EXPECT_GT(seasonsIsha, t.sunset + seventh);
            EXPECT_NEAR(t.fajr, t.sunrise - seventh, 1e-9);
            EXPECT_NEAR(t.isha, t.sunset + seventh, 1e-9);
        } else {
            // A seventh of a winter's night lies more than half an hour
            // further out than the seasons' times.
            EXPECT_GT(seasonsFajr - (t.sunrise - seventh), 0.5);
            EXPECT_GT(t.sunset + seventh - seasonsIsha, 0.5);
            EXPECT_NEAR(t.fajr, seasonsFajr, 1e-9);
            EXPECT_NEAR(t.isha, seasonsIsha, 1e-9);
        }
        EXPECT_EQ(timeToText(t.fajr), c.fajr);
        EXPECT_EQ(timeToText(t.isha), c.isha);
    }
}

TEST(Adjustments, MoveTheSixTimesAndNothingElse) {
    PrayerCalculator plain;
    plain.methodFromText(u"Turkey (Diyanet)");
    PrayerCalculator adjusted = plain;
    adjusted.adjustMinutes = {2, -1, 3, -4, 5, -59};
    const auto date = 2019y / March / 15;
    const DayTimes a = plain.computeDay(date, 39.94, 32.82, 3);
    const DayTimes b = adjusted.computeDay(date, 39.94, 32.82, 3);
    EXPECT_NEAR(b.fajr - a.fajr, 2.0 / 60, 1e-12);
    EXPECT_NEAR(b.sunrise - a.sunrise, -1.0 / 60, 1e-12);
    EXPECT_NEAR(b.dhuhr - a.dhuhr, 3.0 / 60, 1e-12);
    EXPECT_NEAR(b.asr - a.asr, -4.0 / 60, 1e-12);
    EXPECT_NEAR(b.maghrib - a.maghrib, 5.0 / 60, 1e-12);
    EXPECT_NEAR(b.isha - a.isha, -59.0 / 60, 1e-12);
    EXPECT_EQ(b.sunset, a.sunset);
    EXPECT_EQ(b.nauticalTwilight, a.nauticalTwilight);
    EXPECT_EQ(b.civilTwilight, a.civilTwilight);
}

TEST(AuthorityRules, SafetyMinutesDhuhrRuleAndCautiousRounding) {
    const auto date = 2019y / March / 15;
    PrayerCalculator mwl;
    mwl.methodFromText(u"Muslim World League (MWL)");
    mwl.dhuhrMinutes = 1.0;  // the Dhuhr-Minutes edit: not the authority's
    PrayerCalculator diyanet = mwl;
    diyanet.methodFromText(u"Turkey (Diyanet)");
    const DayTimes a = mwl.computeDay(date, 39.94, 32.82, 3);
    const DayTimes b = diyanet.computeDay(date, 39.94, 32.82, 3);
    EXPECT_NEAR(b.fajr, a.fajr, 1e-12);  // both 18 degrees
    EXPECT_NEAR(b.sunrise - a.sunrise, -7.0 / 60, 1e-12);
    EXPECT_NEAR(b.dhuhr - a.dhuhr, 5.0 / 60 - 1.0 / 60, 1e-12);
    EXPECT_NEAR(b.asr - a.asr, 4.0 / 60, 1e-12);
    EXPECT_NEAR(b.maghrib - a.maghrib, 7.0 / 60, 1e-12);
    EXPECT_NEAR(b.isha, a.isha, 1e-12);  // both 17 degrees

    // Kemenag prints a prayer's minute rounded up and sunrise's down.
    PrayerCalculator kemenag;
    kemenag.methodFromText(u"Indonesia (Kemenag)");
    const DayTimes k = kemenag.computeDay(2026y / January / 1, 5.5503, 95.3178, 7);
    for (const double v : {k.fajr, k.sunrise, k.dhuhr, k.asr, k.maghrib, k.isha}) {
        EXPECT_NEAR(v * 60, std::round(v * 60), 1e-9);
    }
    kemenag.authority = nullptr;
    kemenag.method = CalcMethod::Custom;
    kemenag.methodTable[indexOf(CalcMethod::Custom)] = authorityMethods[6].params;
    const DayTimes raw = kemenag.computeDay(2026y / January / 1, 5.5503, 95.3178, 7);
    EXPECT_EQ(k.fajr * 60, std::ceil((raw.fajr + 2.0 / 60) * 60));
    EXPECT_EQ(k.sunrise * 60, std::floor((raw.sunrise - 2.0 / 60) * 60));
}

TEST(AuthorityRules, RamadanIshaOnTheDaysTheCallerNamesRamadan) {
    // An item with ramadanIsha takes 120 minutes on the days said to be Ramadan.
    static constexpr AuthorityMethod ramadan{u"test", u"test", {18.5, true, 0.0, true, 90.0}, 0,
                                             {0, 0, 0, 0, 0, 0}, TwilightRule::Angles,
                                             MidnightRule::SunsetToSunrise, true};
    PrayerCalculator calc;
    calc.authority = &ramadan;
    const auto date = 2026y / March / 1;
    const DayTimes usual = calc.computeDay(date, 21.42, 39.83, 3);
    EXPECT_NEAR(usual.isha - usual.maghrib, 90.0 / 60, 1e-12);
    const DayTimes fasting = calc.computeDay(date, 21.42, 39.83, 3, true);
    EXPECT_NEAR(fasting.isha - fasting.maghrib, 120.0 / 60, 1e-12);
    const DayTimes after = calc.computeDay(2026y / March / 31, 21.42, 39.83, 3, false);
    EXPECT_NEAR(after.isha - after.maghrib, 90.0 / 60, 1e-12);
    // The seven rows and the other authorities never change with it.
    PrayerCalculator qatar;
    qatar.methodFromText(u"Qatar");
    EXPECT_EQ(qatar.computeDay(date, 21.42, 39.83, 3, true).isha,
              qatar.computeDay(date, 21.42, 39.83, 3, false).isha);
}

}  // namespace
}  // namespace orvanta
