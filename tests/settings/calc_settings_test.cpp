#include "settings/calc_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "settings/locale_text.h"
#include "support/fake_views.h"

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

TEST(ReadCalcSettings, StartValues) {
    testing::FakeSettings view;
    const CalcSettings s = readCalcSettings(view, english);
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
    // The mapped conventions are in the value; the Dhuhr minutes keep the
    // engine's own start value whatever eDM shows.
    EXPECT_EQ(s.calculator.method, CalcMethod::Kuwait);
    EXPECT_EQ(s.calculator.authority, nullptr);
    EXPECT_EQ(s.calculator.dhuhrMinutes, 0.0);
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
    CalcSettings s;
    s.timeZone = 7.0;
    readCalcSettings(view, s, english);
    EXPECT_TRUE(s.summerTime);
    EXPECT_EQ(s.zoneText, "Europe/Oslo");
    EXPECT_EQ(s.timeZone, 7.0) << "left for the report, which knows the date";
    EXPECT_EQ(view.reads, (QStringList{"latitude", "longitude", "zone", "asr", "highLat",
                                       "calcMethod", "city", "country"}));
}

TEST(ReadCalcSettings, StopsAtTheFirstNumberThatDoesNotConvert) {
    testing::FakeSettings view;
    view.longitude = QStringLiteral("east");
    CalcSettings s;
    EXPECT_THROW(readCalcSettings(view, s, english), ConversionError);
    EXPECT_EQ(s.latitude, 29.0825);  // read before the failure
    EXPECT_EQ(view.reads, (QStringList{"latitude", "longitude"}));

    view.latitude.clear();
    view.reads.clear();
    EXPECT_THROW(readCalcSettings(view, english), ConversionError);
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
        if (!c.message) {
            EXPECT_NO_THROW(readCalcSettings(view, english));
            continue;
        }
        try {
            readCalcSettings(view, english);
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
    EXPECT_NO_THROW(readCalcSettings(view, english));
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
        try {
            readCalcSettings(view, english);
            ADD_FAILURE() << "no error";
        } catch (const FieldConversionError& e) {
            EXPECT_EQ(e.fieldLine(), QString::fromLatin1(c.line));
            EXPECT_TRUE(std::string(e.what()).ends_with("is not a valid floating point value"));
        }
    }
}

TEST(ReadCalcSettings, ADecimalCommaLocaleRefusesPointTexts) {
    testing::FakeSettings view;
    EXPECT_THROW(readCalcSettings(view, german), ConversionError);
    view.latitude = QStringLiteral("29,0825");
    view.longitude = QStringLiteral("48,130278");
    view.timeZone = QStringLiteral("3");
    EXPECT_EQ(readCalcSettings(view, german).latitude, 29.0825);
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
        CalcSettings s;
        s.latitude = s.longitude = s.timeZone = 7.0;
        try {
            readCalcSettings(view, s, english);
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
        const CalcSettings s = readCalcSettings(view, english);
        EXPECT_EQ(s.latitude, std::stod(latitude));
        EXPECT_EQ(s.longitude, std::stod(longitude));
        EXPECT_EQ(s.timeZone, std::stod(timeZone));
    }

    // The range is written in the user's form.
    testing::FakeSettings view;
    view.latitude = QStringLiteral("29,0825");
    view.longitude = QStringLiteral("-180,5");
    try {
        readCalcSettings(view, german);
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
    const CalcSettings s = readCalcSettings(view, english);
    EXPECT_EQ(s.calcMethod, CalcMethod::Kuwait);
    EXPECT_EQ(s.asrJuristic, AsrJuristic::Shafii);
    EXPECT_EQ(s.highLatAdjust, HighLatAdjust::NoAdjustment);
    EXPECT_EQ(s.calculator.method, CalcMethod::Kuwait);
    EXPECT_EQ(s.calculator.asrJuristic, AsrJuristic::Shafii);
    EXPECT_EQ(s.calculator.highLatAdjust, HighLatAdjust::NoAdjustment);
    EXPECT_TRUE(s.calcMethodText.isEmpty());
}

TEST(ApplyCustomParameters, WritesTheEditsInOrder) {
    testing::FakeSettings view;
    view.parameters = {"2", "3", "75", "16", "4", "14"};
    const EditedParameters e = applyCustomParameters(view, {}, english);
    const MethodParams& custom = e.custom;
    EXPECT_EQ(e.dhuhrMinutes, 2.0);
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
        const EditedParameters e = applyCustomParameters(view, {}, english);
        const MethodParams& custom = e.custom;
        EXPECT_EQ(e.dhuhrMinutes, c.dhuhr);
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
    EditedParameters e;
    int runs = 0;
    view.onIshaMinutesChanged = [&] {
        ++runs;
        e = applyCustomParameters(view, e, english);
    };
    e = applyCustomParameters(view, e, english);
    EXPECT_EQ(view.parameters[2], "90.0");
    EXPECT_EQ(runs, 1);  // the second run finds the text unchanged
    EXPECT_EQ(e.dhuhrMinutes, 1.0);
    EXPECT_EQ(e.custom.ishaAmount, 17.5);

    // In the user's number form, so that it reads back.
    testing::FakeSettings inGerman;
    inGerman.calcMethod = QStringLiteral("Umm al-Qura, Makkah");
    applyCustomParameters(inGerman, {}, german);
    EXPECT_EQ(inGerman.parameters[2], "90,0");

    // Any other method leaves eIM alone.
    testing::FakeSettings other;
    other.calcMethod = QStringLiteral("Custom Setting");
    applyCustomParameters(other, {}, english);
    EXPECT_EQ(other.parameters[2], "1.0");
}

// The command line's options stand for edits typed in the window: the method
// first, then each parameter edit in order, each change running the window's
// handler. What the window's history makes of them, the value says.
TEST(TypedParameters, AreWhatTheWindowsChangeEventsMakeOfTheSameEdits) {
    using Typed = std::array<std::optional<QString>, 6>;
    const struct {
        const char* what;
        QString method;
        Typed typed;
        double dhuhr;
        QString ishaText;
    } cases[] = {
        // Nothing changed: the engine's own start values, whatever eDM shows.
        {"nothing", u"Kuwait"_s, {}, 0.0, u"1.0"_s},
        // Typing the text the edit already shows fires no change event.
        {"the same text", u"Kuwait"_s, {u"1.0"_s}, 0.0, u"1.0"_s},
        {"another text", u"Kuwait"_s, {u"1"_s}, 1.0, u"1.0"_s},
        // Choosing a method runs the handler over the start texts.
        {"a method", u"Custom Setting"_s, {}, 1.0, u"1.0"_s},
        // Umm al-Qura writes 90.0 into eIM at every run, over a typed value.
        {"makkah", u"Umm al-Qura, Makkah"_s, {std::nullopt, std::nullopt, u"30"_s}, 1.0, u"90.0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TypedParameters t = typedParameters(c.method, c.typed, english);
        EXPECT_EQ(t.edited.dhuhrMinutes, c.dhuhr);
        EXPECT_EQ(t.texts[2], c.ishaText);
        // The window, edit by edit.
        testing::FakeSettings window;
        window.onIshaMinutesChanged = [&] { window.applyParameters(english); };
        if (c.method != window.calcMethod) {
            window.calcMethod = c.method;
            window.applyParameters(english);
        }
        for (std::size_t i = 0; i < 6; ++i) {
            if (c.typed[i] && *c.typed[i] != window.parameters[i]) {
                window.parameters[i] = *c.typed[i];
                window.applyParameters(english);
            }
        }
        EXPECT_EQ(t.edited.dhuhrMinutes, window.edited.dhuhrMinutes);
        EXPECT_EQ(t.edited.custom.fajrAngle, window.edited.custom.fajrAngle);
        EXPECT_EQ(t.edited.custom.maghribInMinutes, window.edited.custom.maghribInMinutes);
        EXPECT_EQ(t.edited.custom.ishaInMinutes, window.edited.custom.ishaInMinutes);
        EXPECT_EQ(t.edited.custom.ishaAmount, window.edited.custom.ishaAmount);
        EXPECT_EQ(t.texts, window.parameters);
    }
    EXPECT_EQ(typedParameters(u"Kuwait"_s, {}, german).texts[0], "1,0");
}

}  // namespace
}  // namespace orvanta
