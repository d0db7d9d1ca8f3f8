// "Elevation (m)" as a calculation reads it, and which methods take it.

#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/texts.h"
#include "support/fake_views.h"

#include <gtest/gtest.h>
#include <optional>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

TEST(ElevationSetting, ReadAsTheOtherNumberFieldsWithinMinus500To9000) {
    struct Case {
        const char* text;
        const QLocale& locale;
        std::optional<double> value; // else the message
        const char* message;
    };
    const Case cases[] = {
        {"0", english, 0.0, nullptr},
        {"1648", english, 1648.0, nullptr},
        {" 406.5 ", english, 406.5, nullptr},
        {"406,5", german, 406.5, nullptr},
        {"-500", english, -500.0, nullptr},
        {"9000", english, 9000.0, nullptr},
        {"9000.5", english, std::nullopt,
         "The elevation 9000.5 is out of range: enter a value from -500 to 9000."},
        {"-501", english, std::nullopt,
         "The elevation -501 is out of range: enter a value from -500 to 9000."},
        {"5400,5", german, 5400.5, nullptr},
        {"29000", german, std::nullopt,
         "The elevation 29000 is out of range: enter a value from -500 to 9000."},
        // Feet typed with their unit, a group separator, nothing at all.
        {"5400 ft", english, std::nullopt,
         "The text in Elevation (m) is not a number: enter a value from -500 to 9000."},
        {"1,648", english, std::nullopt,
         "The text in Elevation (m) is not a number: enter a value from -500 to 9000."},
        {"", english, std::nullopt,
         "The text in Elevation (m) is not a number: enter a value from -500 to 9000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing::FakeSettings view;
        const bool comma = &c.locale == &german;
        view.setPlace(comma ? "33,5" : "33.5", comma ? "-5,1" : "-5.1", "1");
        view.elevation = QString::fromLatin1(c.text);
        if (c.value) {
            EXPECT_EQ(readCalcSettings(view, c.locale).elevation, *c.value);
            continue;
        }
        CalcSettings s;
        try {
            readCalcSettings(view, s, c.locale);
            ADD_FAILURE() << "no error";
        } catch (const RangeError& e) {
            EXPECT_EQ(e.field(), RangeError::Field::Elevation);
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromLatin1(c.message));
        } catch (const FieldConversionError& e) {
            EXPECT_EQ(e.fieldLine(), QString::fromLatin1(c.message));
        }
        // The place before it is read, the time zone after it is not.
        EXPECT_EQ(s.latitude, 33.5);
        EXPECT_EQ(s.timeZone, 0.0);
    }
}

// The Morocco item takes the elevation; the seven and the other authorities
// keep the sea-level horizon unless the box in More Settings is ticked.
TEST(ElevationSetting, OnlyMoroccoOrTheTickTakesItIntoTheCalculation) {
    for (const QString& item : texts::calcMethodItems) {
        for (const bool ticked : {false, true}) {
            SCOPED_TRACE(item.toStdString() + (ticked ? " ticked" : ""));
            testing::FakeSettings view;
            view.calcMethod = item;
            view.elevation = u"1648"_s;
            view.elevationCorrected = ticked;
            const CalcSettings s = readCalcSettings(view, english);
            EXPECT_EQ(s.elevation, 1648.0);
            EXPECT_EQ(s.elevationCorrection, ticked);
            const bool used = ticked || item == u"Morocco"_s;
            EXPECT_EQ(s.calculator.elevation, used ? 1648.0 : 0.0);
        }
    }
}

TEST(ElevationSetting, APlacesFigureInTheUsersDigits) {
    EXPECT_EQ(elevationText(1648, english), u"1648"_s);
    EXPECT_EQ(elevationText(-28, german), u"-28"_s);
    EXPECT_EQ(elevationText(std::nullopt, english), u"0"_s);
    // In any locale the field reads back what the grid wrote.
    for (const QLocale& locale : {QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::Hindi, QLocale::India), german}) {
        EXPECT_EQ(parseNumber(elevationText(2850, locale), locale), 2850.0)
            << locale.name().toStdString();
    }
}

} // namespace
} // namespace orvanta
