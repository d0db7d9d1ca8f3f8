/*
 * Checks the settings that PrayerCalculator works from, without computing any times: the values a
 * new calculator starts with, the functions that turn an item's text into a method, an Asr rule or
 * a high-latitude rule, and the writes of custom parameters. The mapping functions need no
 * calculator and answer unmatched text with a fallback value. The table tests reach a method's row
 * through indexOf and read it from the calculator's own methodTable.
 */
#include "engine/calc_params.h"

#include <gtest/gtest.h>

#include "engine/prayer_calculator.h"

namespace orvanta {
namespace {

TEST(MethodTable, StartValues) {
    const PrayerCalculator calc;
    EXPECT_EQ(calc.method, CalcMethod::Karachi);
    EXPECT_EQ(calc.asrJuristic, AsrJuristic::Shafii);
    EXPECT_EQ(calc.highLatAdjust, HighLatAdjust::NoAdjustment);
    EXPECT_EQ(calc.dhuhrMinutes, 0.0);

    // ishaMin says how to read isha: false makes it an angle in degrees, true makes it minutes
    // after Maghrib. The 90.0 of UmmAlQura is therefore an hour and a half, not an angle.
    struct Row { CalcMethod m; double fajr; bool ishaMin; double isha; };
    const Row rows[] = {
        {CalcMethod::Karachi, 18.0, false, 18.0}, {CalcMethod::Isna, 15.0, false, 15.0},
        {CalcMethod::Mwl, 18.0, false, 17.0},     {CalcMethod::UmmAlQura, 18.5, true, 90.0},
        {CalcMethod::Egypt, 19.5, false, 17.5},   {CalcMethod::Kuwait, 18.0, false, 17.5},
        {CalcMethod::Custom, 12.0, false, 18.0},
    };
    for (const Row& r : rows) {
        const MethodParams& p = calc.methodTable[indexOf(r.m)];
        SCOPED_TRACE(static_cast<int>(r.m));
        EXPECT_EQ(p.fajrAngle, r.fajr);
        EXPECT_TRUE(p.maghribInMinutes);
        // Zero minutes after sunset: Maghrib coincides with sunset until a caller changes the row.
        EXPECT_EQ(p.maghribAmount, 0.0);
        EXPECT_EQ(p.ishaInMinutes, r.ishaMin);
        EXPECT_EQ(p.ishaAmount, r.isha);
    }
    EXPECT_EQ(shadowFactor(AsrJuristic::Shafii), 1.0);
    EXPECT_EQ(shadowFactor(AsrJuristic::Hanafi), 2.0);
}

TEST(TextMapping, MethodMatchesWordsAnywhereInListOrder) {
    const std::pair<std::u16string_view, CalcMethod> cases[] = {
        {u"University of Islamic Sciences, Karachi", CalcMethod::Karachi},
        {u"Islamic Society of North America (ISNA)", CalcMethod::Isna},
        {u"Muslim World League (MWL)", CalcMethod::Mwl},
        {u"Umm al-Qura, Makkah", CalcMethod::UmmAlQura},
        {u"Egyptian General Authority of Survey", CalcMethod::Egypt},
        {u"Kuwait", CalcMethod::Kuwait},
        {u"Custom Setting", CalcMethod::Custom},
        {u"", CalcMethod::Kuwait},
        {u"anything else", CalcMethod::Kuwait},
        // Several words: the first in list order wins.
        {u"custom karachi", CalcMethod::Karachi},
        {u"MWL or ISNA", CalcMethod::Isna},
        // Unicode default folding, not a Turkish locale's: the Kelvin sign is a k.
        {u"\u212Auwait custom", CalcMethod::Kuwait},
    };
    // The Kelvin sign case needs its second word: without the folding only "custom" would match
    // and the result would be Custom, whereas a text with no match at all gives Kuwait anyway.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(methodFromItemText(text), expected);
    }
}

TEST(TextMapping, AsrMatchesWordsAnywhere) {
    EXPECT_EQ(asrFromItemText(u"Shafii (standard)"), AsrJuristic::Shafii);
    EXPECT_EQ(asrFromItemText(u"Hanafi"), AsrJuristic::Hanafi);
    EXPECT_EQ(asrFromItemText(u"HANAFI school"), AsrJuristic::Hanafi);
    // A text without a known word falls back to Shafii, as the empty one does.
    EXPECT_EQ(asrFromItemText(u"Maliki"), AsrJuristic::Shafii);
    EXPECT_EQ(asrFromItemText(u""), AsrJuristic::Shafii);
    // Capital I with dot above folds to i plus a combining dot, which still
    // ends "hanafi".
    EXPECT_EQ(asrFromItemText(u"HANAF\u0130"), AsrJuristic::Hanafi);
}

TEST(TextMapping, HighLatitudeComparesWholeTexts) {
    EXPECT_EQ(highLatFromItemText(u"No adjustment"), HighLatAdjust::NoAdjustment);
    EXPECT_EQ(highLatFromItemText(u"Middle Of Night"), HighLatAdjust::MiddleOfNight);
    EXPECT_EQ(highLatFromItemText(u"Seventh Of Night"), HighLatAdjust::SeventhOfNight);
    EXPECT_EQ(highLatFromItemText(u"Angle/60th Of Night"), HighLatAdjust::AngleOver60);
    EXPECT_EQ(highLatFromItemText(u"MIDDLE OF NIGHT"), HighLatAdjust::MiddleOfNight);
    // One trailing space is enough to miss, and a miss means no adjustment.
    EXPECT_EQ(highLatFromItemText(u"Middle Of Night "), HighLatAdjust::NoAdjustment);
    EXPECT_EQ(highLatFromItemText(u""), HighLatAdjust::NoAdjustment);
}

TEST(CustomParameters, WriteOnlyTheirOwnValues) {
    PrayerCalculator calc;
    // A reference into calc's table, so the checks below see each write; a copy would keep the
    // start values.
    const MethodParams& custom = calc.methodTable[indexOf(CalcMethod::Custom)];

    calc.setCustomParameter(CustomParameter::DhuhrMinutes, 2.0);
    calc.setCustomParameter(CustomParameter::MaghribMinutes, 3.0);
    calc.setCustomParameter(CustomParameter::IshaMinutes, 75.0);
    // This value is a field of the calculator, not of the Custom row.
    EXPECT_EQ(calc.dhuhrMinutes, 2.0);
    EXPECT_TRUE(custom.maghribInMinutes);
    EXPECT_EQ(custom.maghribAmount, 3.0);
    EXPECT_TRUE(custom.ishaInMinutes);
    EXPECT_EQ(custom.ishaAmount, 75.0);

    // Maghrib and Isha each hold one amount and one flag, so an angle replaces the minutes written
    // above: Isha goes from 75 minutes to 14 degrees. Fajr has no such flag.
    calc.setCustomParameter(CustomParameter::FajrAngle, 16.0);
    calc.setCustomParameter(CustomParameter::MaghribAngle, 4.0);
    calc.setCustomParameter(CustomParameter::IshaAngle, 14.0);
    EXPECT_EQ(custom.fajrAngle, 16.0);
    EXPECT_FALSE(custom.maghribInMinutes);
    EXPECT_EQ(custom.maghribAmount, 4.0);
    EXPECT_FALSE(custom.ishaInMinutes);
    EXPECT_EQ(custom.ishaAmount, 14.0);

    // The other six rows never change.
    for (std::size_t i = 0; i < indexOf(CalcMethod::Custom); ++i) {
        // Custom has the highest index, 6, so the loop covers rows 0 to 5.
        EXPECT_EQ(calc.methodTable[i].fajrAngle, defaultMethodTable[i].fajrAngle);
        EXPECT_EQ(calc.methodTable[i].ishaAmount, defaultMethodTable[i].ishaAmount);
    }
}

}  // namespace
}  // namespace orvanta
