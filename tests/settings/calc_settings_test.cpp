#include "settings/calc_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/prayer_calculator.h"
#include "settings/locale_text.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

TEST(ReadCalcSettings, StartValues) {
    testing::FakeSettings view;
    PrayerCalculator calc;
    const CalcSettings s = readCalcSettings(view, calc, english);
    EXPECT_EQ(s.latitude, 29.0825);
    EXPECT_EQ(s.longitude, 48.130278);
    EXPECT_EQ(s.timeZone, 3.0);
    EXPECT_EQ(s.calcMethod, CalcMethod::Kuwait);
    EXPECT_EQ(s.asrJuristic, AsrJuristic::Shafii);
    EXPECT_EQ(s.highLatAdjust, HighLatAdjust::NoAdjustment);
    EXPECT_EQ(s.calcMethodText, "Kuwait");
    EXPECT_EQ(s.asrJuristicText, "Shafii (standard)");
    EXPECT_EQ(s.highLatAdjustText, "No adjustment");
    EXPECT_EQ(s.cityName, "Al-Fahaheel");
    EXPECT_EQ(s.countryName, "Kuwait");
    // The mapped conventions are stored in the engine; the Dhuhr minutes keep
    // the engine's own start value whatever eDM shows.
    EXPECT_EQ(calc.method, CalcMethod::Kuwait);
    EXPECT_EQ(calc.dhuhrMinutes, 0.0);
    EXPECT_EQ(view.reads, (QStringList{"latitude", "longitude", "timeZone", "asr", "highLat",
                                       "calcMethod", "city", "country"}));
}

// With "Summer Time" the zone is read where the time zone edit was, and that
// edit not at all: a text there that is no number stops nothing.
TEST(ReadCalcSettings, SummerTimeReadsTheZoneInsteadOfTheTimeZoneEdit) {
    testing::FakeSettings view;
    view.summer = true;
    view.zone = QStringLiteral("Europe/Oslo");
    view.timeZone = QStringLiteral("not a number");
    PrayerCalculator calc;
    CalcSettings s;
    s.timeZone = 7.0;
    readCalcSettings(view, calc, s, english);
    EXPECT_TRUE(s.summerTime);
    EXPECT_EQ(s.zoneText, "Europe/Oslo");
    EXPECT_EQ(s.timeZone, 7.0) << "left for the report, which knows the date";
    EXPECT_EQ(view.reads, (QStringList{"latitude", "longitude", "zone", "asr", "highLat",
                                       "calcMethod", "city", "country"}));
}

TEST(ReadCalcSettings, StopsAtTheFirstNumberThatDoesNotConvert) {
    testing::FakeSettings view;
    view.longitude = QStringLiteral("east");
    PrayerCalculator calc;
    CalcSettings s;
    EXPECT_THROW(readCalcSettings(view, calc, s, english), ConversionError);
    EXPECT_EQ(s.latitude, 29.0825);  // read before the failure
    EXPECT_EQ(view.reads, (QStringList{"latitude", "longitude"}));

    view.latitude.clear();
    view.reads.clear();
    EXPECT_THROW(readCalcSettings(view, calc, english), ConversionError);
    EXPECT_EQ(view.reads, QStringList{"latitude"});
}

// The parameter edits are checked when the values are used, not while they
// are typed: each out of its range stops the reading with a message naming
// the field; a text that is no number stays the edits' silent stop. Only
// what the method uses counts: Dhuhr-Minutes always, the rest with Custom.
TEST(ReadCalcSettings, ParametersOutOfTheirRangeStopWithAMessageNamingTheField) {
    const struct {
        CustomParameter which;
        const char* method;
        const char* text;
        const char* message;  // nullptr: read without error
    } cases[] = {
        {CustomParameter::DhuhrMinutes, "Kuwait", "1000",
         "The value 1000 in Dhuhr-Minutes is out of range: enter a value from 0 to 60."},
        {CustomParameter::DhuhrMinutes, "Kuwait", "60", nullptr},
        {CustomParameter::DhuhrMinutes, "Kuwait", "-0.5",
         "The value -0.5 in Dhuhr-Minutes is out of range: enter a value from 0 to 60."},
        {CustomParameter::MaghribMinutes, "Custom Setting", "60.5",
         "The value 60.5 in Maghrib-Minutes is out of range: enter a value from 0 to 60."},
        {CustomParameter::IshaMinutes, "Custom Setting", "181",
         "The value 181 in Isha-Minutes is out of range: enter a value from 0 to 180."},
        {CustomParameter::FajrAngle, "Custom Setting", "31",
         "The value 31 in Fajr-Angle is out of range: enter a value from 0 to 30."},
        {CustomParameter::MaghribAngle, "Custom Setting", "-1",
         "The value -1 in Maghrib-Angle is out of range: enter a value from 0 to 30."},
        {CustomParameter::IshaAngle, "Custom Setting", "90",
         "The value 90 in Isha-Angle is out of range: enter a value from 0 to 30."},
        {CustomParameter::IshaAngle, "Custom Setting", "30", nullptr},
        {CustomParameter::FajrAngle, "Kuwait", "90", nullptr},
        {CustomParameter::FajrAngle, "Custom Setting", "1e", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.text);
        testing::FakeSettings view;
        view.calcMethod = QString::fromLatin1(c.method);
        view.parameters[static_cast<std::size_t>(c.which)] = QString::fromLatin1(c.text);
        PrayerCalculator calc;
        if (!c.message) {
            EXPECT_NO_THROW(readCalcSettings(view, calc, english));
            continue;
        }
        try {
            readCalcSettings(view, calc, english);
            ADD_FAILURE() << "no RangeError";
        } catch (const RangeError& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), QString::fromLatin1(c.message));
        }
    }
    // After a text that is no number nothing more is checked, as nothing
    // more was applied.
    testing::FakeSettings view;
    view.calcMethod = QStringLiteral("Custom Setting");
    view.parameters = {u"2"_s, u"x"_s, u"999"_s, u"99"_s, u"99"_s, u"99"_s};
    PrayerCalculator calc;
    EXPECT_NO_THROW(readCalcSettings(view, calc, english));
}

// A place field that is no number: the reader's message and a line naming
// the field and its range.
TEST(ReadCalcSettings, ANumberThatDoesNotConvertNamesItsField) {
    const struct {
        const char* latitude;
        const char* longitude;
        const char* timeZone;
        const char* line;
    } cases[] = {
        {"nan", "48", "3", "The text in Latitude is not a number: enter a value from -90 to 90."},
        {"29", "", "3", "The text in Longitude is not a number: enter a value from -180 to 180."},
        {"29", "48", "3,0", "The text in Time-Zone is not a number: enter a value from -12 to 14."},
    };
    for (const auto& c : cases) {
        testing::FakeSettings view;
        view.setPlace(c.latitude, c.longitude, c.timeZone);
        PrayerCalculator calc;
        try {
            readCalcSettings(view, calc, english);
            ADD_FAILURE() << "no error";
        } catch (const FieldConversionError& e) {
            EXPECT_EQ(e.fieldLine(), QString::fromLatin1(c.line));
            EXPECT_TRUE(std::string(e.what()).ends_with("is not a valid floating point value"));
        }
    }
}

TEST(ReadCalcSettings, ADecimalCommaLocaleRefusesPointTexts) {
    testing::FakeSettings view;
    PrayerCalculator calc;
    EXPECT_THROW(readCalcSettings(view, calc, german), ConversionError);
    view.latitude = QStringLiteral("29,0825");
    view.longitude = QStringLiteral("48,130278");
    view.timeZone = QStringLiteral("3");
    EXPECT_EQ(readCalcSettings(view, calc, german).latitude, 29.0825);
}

TEST(ReadCalcSettings, APlaceOrTimeZoneOutOfRangeStopsWithItsOwnMessage) {
    struct Case {
        const char* latitude;
        const char* longitude;
        const char* timeZone;
        RangeError::Field field;
        const char* message;
        QStringList reads;
    };
    const QStringList upToLatitude{"latitude"};
    const QStringList upToLongitude{"latitude", "longitude"};
    const QStringList upToTimeZone{"latitude", "longitude", "timeZone"};
    const Case cases[] = {
        {"95", "0", "0", RangeError::Field::Latitude,
         "The latitude 95 is out of range: enter a value from -90 to 90.", upToLatitude},
        {"-90.5", "0", "0", RangeError::Field::Latitude,
         "The latitude -90.5 is out of range: enter a value from -90 to 90.", upToLatitude},
        {"1e300", "0", "0", RangeError::Field::Latitude,
         "The latitude 1e300 is out of range: enter a value from -90 to 90.", upToLatitude},
        {"10", "180.01", "0", RangeError::Field::Longitude,
         "The longitude 180.01 is out of range: enter a value from -180 to 180.", upToLongitude},
        {"10", "-200", "0", RangeError::Field::Longitude,
         "The longitude -200 is out of range: enter a value from -180 to 180.", upToLongitude},
        {"10", "0", "15", RangeError::Field::TimeZone,
         "The time zone 15 is out of range: enter a value from -12 to 14.", upToTimeZone},
        {"10", "0", " -12.5 ", RangeError::Field::TimeZone,
         "The time zone -12.5 is out of range: enter a value from -12 to 14.", upToTimeZone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        testing::FakeSettings view;
        view.setPlace(c.latitude, c.longitude, c.timeZone);
        PrayerCalculator calc;
        CalcSettings s;
        s.latitude = s.longitude = s.timeZone = 7.0;
        try {
            readCalcSettings(view, calc, s, english);
            ADD_FAILURE() << "no range error";
        } catch (const RangeError& e) {
            EXPECT_EQ(e.field(), c.field);
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromLatin1(c.message));
        }
        EXPECT_EQ(view.reads, c.reads);
        // The value out of range is not taken; those before it are.
        EXPECT_EQ(s.latitude, c.field == RangeError::Field::Latitude ? 7.0 : 10.0);
        EXPECT_EQ(s.timeZone, 7.0);
    }

    // The bounds themselves are places and zones.
    const std::array<const char*, 3> bounds[] = {{"90", "180", "14"}, {"-90", "-180", "-12"}};
    for (const auto& [latitude, longitude, timeZone] : bounds) {
        testing::FakeSettings view;
        view.setPlace(latitude, longitude, timeZone);
        PrayerCalculator calc;
        const CalcSettings s = readCalcSettings(view, calc, english);
        EXPECT_EQ(s.latitude, std::stod(latitude));
        EXPECT_EQ(s.longitude, std::stod(longitude));
        EXPECT_EQ(s.timeZone, std::stod(timeZone));
    }

    // The range is written in the user's form.
    testing::FakeSettings view;
    view.latitude = QStringLiteral("29,0825");
    view.longitude = QStringLiteral("-180,5");
    PrayerCalculator calc;
    try {
        readCalcSettings(view, calc, german);
        ADD_FAILURE() << "no range error";
    } catch (const RangeError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "The longitude -180,5 is out of range: enter a value from -180 to 180.");
    }
}

TEST(ReadCalcSettings, CombosWithoutSelectionTakeTheFallbacks) {
    testing::FakeSettings view;
    view.calcMethod.clear();
    view.asrJuristic.clear();
    view.highLat.clear();
    PrayerCalculator calc;
    calc.method = CalcMethod::Egypt;
    calc.asrJuristic = AsrJuristic::Hanafi;
    calc.highLatAdjust = HighLatAdjust::AngleOver60;
    const CalcSettings s = readCalcSettings(view, calc, english);
    EXPECT_EQ(s.calcMethod, CalcMethod::Kuwait);
    EXPECT_EQ(s.asrJuristic, AsrJuristic::Shafii);
    EXPECT_EQ(s.highLatAdjust, HighLatAdjust::NoAdjustment);
    EXPECT_EQ(calc.method, CalcMethod::Kuwait);
    EXPECT_TRUE(s.calcMethodText.isEmpty());
}

TEST(ApplyCustomParameters, WritesTheEditsInOrder) {
    testing::FakeSettings view;
    view.parameters = {"2", "3", "75", "16", "4", "14"};
    PrayerCalculator calc;
    applyCustomParameters(view, calc, english);
    const MethodParams& custom = calc.methodTable[indexOf(CalcMethod::Custom)];
    EXPECT_EQ(calc.dhuhrMinutes, 2.0);
    EXPECT_EQ(custom.fajrAngle, 16.0);
    // Angles are written after minutes, so a complete run leaves angles.
    EXPECT_FALSE(custom.maghribInMinutes);
    EXPECT_EQ(custom.maghribAmount, 4.0);
    EXPECT_FALSE(custom.ishaInMinutes);
    EXPECT_EQ(custom.ishaAmount, 14.0);
}

TEST(ApplyCustomParameters, StopsSilentlyAtTheFirstBadText) {
    struct Case {
        std::size_t bad;  // index of the edit holding "abc"
        double dhuhr;
        MethodParams custom;
    };
    const MethodParams start = defaultMethodTable[indexOf(CalcMethod::Custom)];
    const Case cases[] = {
        {0, 0.0, start},
        {2, 2.0, {start.fajrAngle, true, 3.0, start.ishaInMinutes, start.ishaAmount}},
        {3, 2.0, {start.fajrAngle, true, 3.0, true, 75.0}},
        // A bad Maghrib angle leaves the minute values in place.
        {4, 2.0, {16.0, true, 3.0, true, 75.0}},
        {5, 2.0, {16.0, false, 4.0, true, 75.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        testing::FakeSettings view;
        view.parameters = {"2", "3", "75", "16", "4", "14"};
        view.parameters[c.bad] = QStringLiteral("abc");
        PrayerCalculator calc;
        applyCustomParameters(view, calc, english);
        const MethodParams& custom = calc.methodTable[indexOf(CalcMethod::Custom)];
        EXPECT_EQ(calc.dhuhrMinutes, c.dhuhr);
        EXPECT_EQ(custom.fajrAngle, c.custom.fajrAngle);
        EXPECT_EQ(custom.maghribInMinutes, c.custom.maghribInMinutes);
        EXPECT_EQ(custom.maghribAmount, c.custom.maghribAmount);
        EXPECT_EQ(custom.ishaInMinutes, c.custom.ishaInMinutes);
        EXPECT_EQ(custom.ishaAmount, c.custom.ishaAmount);
    }
}

TEST(ApplyCustomParameters, UmmAlQuraSetsIshaMinutesAndRunsAgain) {
    testing::FakeSettings view;
    view.calcMethod = QStringLiteral("Umm al-Qura, Makkah");
    PrayerCalculator calc;
    int runs = 0;
    view.onIshaMinutesChanged = [&] {
        ++runs;
        applyCustomParameters(view, calc, english);
    };
    applyCustomParameters(view, calc, english);
    EXPECT_EQ(view.parameters[2], "90.0");
    EXPECT_EQ(runs, 1);  // the second run finds the text unchanged
    EXPECT_EQ(calc.dhuhrMinutes, 1.0);

    // In the user's number form, so that it reads back.
    testing::FakeSettings inGerman;
    inGerman.calcMethod = QStringLiteral("Umm al-Qura, Makkah");
    applyCustomParameters(inGerman, calc, german);
    EXPECT_EQ(inGerman.parameters[2], "90,0");

    // Any other method leaves eIM alone.
    testing::FakeSettings other;
    other.calcMethod = QStringLiteral("Custom Setting");
    applyCustomParameters(other, calc, english);
    EXPECT_EQ(other.parameters[2], "1.0");
}

}  // namespace
}  // namespace orvanta
