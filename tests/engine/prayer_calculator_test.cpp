/*
 * Runs computeDay for fixed dates and places and checks the DayTimes it returns, either as clock
 * texts or as raw numbers. Times are fractional hours of the local day: they may pass 24, and a
 * time that does not occur is NaN, which becomes an empty text. Each test sets the calculator's
 * fields first, since computeDay reads the method, Asr rule, Dhuhr minutes and high-latitude rule
 * from them, and it leaves the date and place stored in the calculator for later calls.
 */
#include "engine/prayer_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/time_text.h"

namespace orvanta {
namespace {

using namespace std::chrono;

// The nine time texts in slot order.
std::vector<std::string> texts(const DayTimes& t) {
    // The expected lists below follow this order, with sunset in fifth place and Maghrib in sixth
    // even where the two are equal.
    return {timeToText(t.fajr),    timeToText(t.sunrise), timeToText(t.dhuhr),
            timeToText(t.asr),     timeToText(t.sunset),  timeToText(t.maghrib),
            timeToText(t.isha),    timeToText(t.nauticalTwilight),
            timeToText(t.civilTwilight)};
}

struct KuwaitCase {
    const char* name;
    CalcMethod method;
    AsrJuristic asr;
    double dhuhrMinutes;
    std::vector<std::string> expected;  // Fajr .. C.T.
};

TEST(ComputeDay, KuwaitOn2022_07_31) {
    // The later rows each change one setting of the first, so only the times that depend on it may
    // move. Hanafi moves Asr and the Dhuhr minute moves Dhuhr. UmmAlQura moves Fajr, by its 18.5
    // degrees instead of 18, and Isha, which becomes 18:40 plus 90 minutes, 20:10.
    const KuwaitCase cases[] = {
        {"Kuwait", CalcMethod::Kuwait, AsrJuristic::Shafii, 0.0,
         {"03:39", "05:07", "11:54", "15:29", "18:40", "18:40", "20:06", "04:11", "04:42"}},
        {"Hanafi", CalcMethod::Kuwait, AsrJuristic::Hanafi, 0.0,
         {"03:39", "05:07", "11:54", "16:40", "18:40", "18:40", "20:06", "04:11", "04:42"}},
        {"DhuhrMinute", CalcMethod::Kuwait, AsrJuristic::Shafii, 1.0,
         {"03:39", "05:07", "11:55", "15:29", "18:40", "18:40", "20:06", "04:11", "04:42"}},
        {"UmmAlQura", CalcMethod::UmmAlQura, AsrJuristic::Shafii, 0.0,
         {"03:36", "05:07", "11:54", "15:29", "18:40", "18:40", "20:10", "04:11", "04:42"}},
    };
    for (const KuwaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrayerCalculator calc;
        calc.method = c.method;
        calc.asrJuristic = c.asr;
        calc.dhuhrMinutes = c.dhuhrMinutes;
        const DayTimes t = calc.computeDay(2022y / July / 31d, 29.0825, 48.130278, 3.0);
        EXPECT_EQ(texts(t), c.expected);
    }
}

TEST(ComputeDay, StoresItsInputs) {
    PrayerCalculator calc;
    calc.computeDay(2022y / July / 31d, 29.0825, 48.130278, 3.0);
    EXPECT_EQ(calc.year, 2022);
    EXPECT_EQ(calc.month, 7);
    EXPECT_EQ(calc.day, 31);
    EXPECT_EQ(calc.latitude, 29.0825);
    EXPECT_EQ(calc.longitude, 48.130278);
    EXPECT_EQ(calc.timeZone, 3.0);
    // Julian days begin at noon, so midnight UT at the start of 31 July 2022 ends in .5. The
    // longitude is taken off as a fraction of a day, because local midnight comes earlier in the
    // east: 48.13 / 360 is about 0.134 day, or 3.2 hours.
    EXPECT_EQ(calc.baseJulianDate, 2459791.5 - 48.130278 / 360);
}

TEST(ComputeDay, MaghribIsSunsetForEveryMethod) {
    for (std::size_t m = 0; m < methodCount; ++m) {
        PrayerCalculator calc;
        calc.method = static_cast<CalcMethod>(m);
        const DayTimes t = calc.computeDay(2022y / July / 31d, 29.0825, 48.130278, 3.0);
        // Exact equality holds because every row starts with a Maghrib of zero minutes after
        // sunset.
        EXPECT_EQ(t.maghrib, t.sunset) << m;
    }
}

TEST(ComputeDay, TimesAreNotWrappedIntoADay) {
    // Isha after midnight keeps its value beyond 24 h.
    PrayerCalculator calc;
    calc.method = CalcMethod::Mwl;
    calc.highLatAdjust = HighLatAdjust::MiddleOfNight;
    const DayTimes t = calc.computeDay(2022y / June / 21d, 60.0, 10.7, 2.0);
    // The night from 22:45 to 03:53 lasts 308 minutes; half of it after sunset is 25:19, which
    // only the text turns into 01:19.
    EXPECT_GT(t.isha, 24.0);
    EXPECT_EQ(timeToText(t.isha), "01:19");
}

struct HighLatCase {
    HighLatAdjust rule;
    std::vector<std::string> expected;  // Fajr .. C.T.
};

TEST(ComputeDay, Latitude60AtMidsummerUnderEachHighLatitudeRule) {
    // The sun sinks only about 6.5 degrees below the horizon here, so 18 and 17 degrees are never
    // reached and the rule alone supplies Fajr and Isha. Of the 308 minutes of night, a seventh is
    // 44, giving 03:09 and 23:29. AngleOver60 takes 18/60 for Fajr, 92 minutes, and 17/60 for
    // Isha, 87 minutes.
    const HighLatCase cases[] = {
        {HighLatAdjust::NoAdjustment,
         {"", "03:53", "13:19", "18:01", "22:45", "22:45", "", "", "02:06"}},
        {HighLatAdjust::MiddleOfNight,
         {"01:19", "03:53", "13:19", "18:01", "22:45", "22:45", "01:19", "", "02:06"}},
        {HighLatAdjust::SeventhOfNight,
         {"03:09", "03:53", "13:19", "18:01", "22:45", "22:45", "23:29", "", "02:06"}},
        {HighLatAdjust::AngleOver60,
         {"02:21", "03:53", "13:19", "18:01", "22:45", "22:45", "00:12", "", "02:06"}},
    };
    for (const HighLatCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        PrayerCalculator calc;
        calc.method = CalcMethod::Mwl;
        calc.highLatAdjust = c.rule;
        const DayTimes t = calc.computeDay(2022y / June / 21d, 60.0, 10.7, 2.0);
        EXPECT_EQ(texts(t), c.expected);
        // The rule never invents a nautical twilight.
        EXPECT_TRUE(std::isnan(t.nauticalTwilight));
    }
}

TEST(ComputeDay, PolarDayHasOnlyDhuhrAndAsr) {
    // With no sunrise or sunset there is no night to take a share of, so no rule can supply Fajr
    // or Isha.
    for (HighLatAdjust rule : {HighLatAdjust::NoAdjustment, HighLatAdjust::MiddleOfNight,
                               HighLatAdjust::SeventhOfNight, HighLatAdjust::AngleOver60}) {
        PrayerCalculator calc;
        calc.highLatAdjust = rule;
        const DayTimes t = calc.computeDay(2022y / June / 21d, 70.0, 25.0, 2.0);
        SCOPED_TRACE(static_cast<int>(rule));
        for (double v : {t.sunrise, t.sunset, t.maghrib, t.fajr, t.isha, t.nauticalTwilight,
                         t.civilTwilight}) {
            // NaN is unequal even to itself, so a comparison with EXPECT_EQ could not check this.
            EXPECT_TRUE(std::isnan(v));
        }
        EXPECT_FALSE(std::isnan(t.dhuhr));
        EXPECT_FALSE(std::isnan(t.asr));
    }
}

TEST(ComputeDay, TwilightsUseFajrsEstimateWhateverTheFajrAngle) {
    // Changing the Fajr angle moves Fajr but not the twilights: their one
    // pass starts from the fixed estimate of 5 h, not from Fajr's result.
    PrayerCalculator a;
    PrayerCalculator b;
    a.method = b.method = CalcMethod::Custom;
    // Each calculator has its own table, so a keeps the Custom start value of 12 degrees.
    b.methodTable[indexOf(CalcMethod::Custom)].fajrAngle = 20.0;
    const DayTimes ta = a.computeDay(2022y / July / 31d, 29.0825, 48.130278, 3.0);
    const DayTimes tb = b.computeDay(2022y / July / 31d, 29.0825, 48.130278, 3.0);
    EXPECT_NE(ta.fajr, tb.fajr);
    EXPECT_EQ(ta.nauticalTwilight, tb.nauticalTwilight);
    EXPECT_EQ(ta.civilTwilight, tb.civilTwilight);
}

TEST(AsrSunAngle, IsNegativeAndSteeperForHanafi) {
    PrayerCalculator calc;
    // Needed first: asrSunAngle is given no date or place and works from what computeDay stored.
    calc.computeDay(2022y / July / 31d, 29.0825, 48.130278, 3.0);
    const double shafii = calc.asrSunAngle(1, 13);
    const double hanafi = calc.asrSunAngle(2, 13);
    // Angles count downwards from the horizon, as Fajr's does, so a sun above it is negative and
    // the greater value is the one nearer the horizon.
    EXPECT_LT(shafii, 0);
    EXPECT_LT(hanafi, 0);
    EXPECT_GT(hanafi, shafii);  // a longer shadow: the sun lower
}

}  // namespace
}  // namespace orvanta
