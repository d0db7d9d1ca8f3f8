/*
 * Takes the qibla from coordinates to a finished sentence by two routes: qiblaFrom turns numbers
 * into a value with a kind, which qiblaText words for a locale, while qiblaLine goes straight from
 * two coordinate texts to the line. Input that cannot be used gives an empty line from qiblaLine
 * and an exception from readQibla.
 */
#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/qibla_text.h"
#include "settings/texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

TEST(Qibla, TheKaabaAndItsAntipodeAreSaidInWords) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(qiblaText(qiblaFrom(kaabaLatitude, kaabaLongitude), english), texts::qiblaAtKaaba);
    // The antipode negates the latitude and turns the longitude by half a circle: 39.8 - 180 =
    // -140.2, still within range.
    EXPECT_EQ(qiblaText(qiblaFrom(-kaabaLatitude, kaabaLongitude - 180.0), english),
              texts::qiblaAntipode.arg(u"20,015"_s));
    // At a pole there is no north to measure from: the Kaaba's meridian.
    EXPECT_EQ(qiblaText(qiblaFrom(90.0, -140.0), english),
              u"Qibla: south along the meridian of 39.8° E, 7,625 km"_s);
    // The longitude given at a pole has no effect. The two pole distances share one half circle:
    // 7,625 + 12,390 = 20,015 km.
    EXPECT_EQ(qiblaText(qiblaFrom(-90.0, 12.0), english),
              u"Qibla: north along the meridian of 39.8° E, 12,390 km"_s);
    // Just off the pole, a bearing again.
    EXPECT_EQ(qiblaFrom(89.99, 0.0).kind, Qibla::Kind::Bearing);
}

TEST(Qibla, LineInTheLocalesNumberForms) {
    // The first two rows are one point, so only the separators differ: 10,306 km against 10.306
    // km.
    const struct {
        QLocale locale;
        const char* latitude;
        const char* longitude;
        QString line;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "40.7128", "-74.006",
         u"Qibla 58.5° from north, 10,306 km"_s},
        {QLocale(QLocale::German, QLocale::Germany), "40,7128", "-74,006",
         u"Qibla 58,5° from north, 10.306 km"_s},
        // The C locale leaves group separators out of its numbers, but the
        // distance is written in one form everywhere.
        {QLocale::c(), "51.5074", "-0.1278", u"Qibla 119.0° from north, 4,794 km"_s},
        // Close by: tenths of a kilometre.
        {QLocale(QLocale::English, QLocale::UnitedStates), "21.44", "39.8262",
         u"Qibla 180.0° from north, 1.9 km"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            qiblaLine(QString::fromUtf8(c.latitude), QString::fromUtf8(c.longitude), c.locale),
            c.line)
            << c.locale.name().toStdString();
    }
}

TEST(Qibla, UnreadableOrOffTheEarthCoordinatesGiveNoLine) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // 29,5 fails because the comma is no decimal sign in English.
    for (const auto& [lat, lon] : {std::pair{"", "1"},
                                   {"29.", ""},
                                   {"-", "48"},
                                   {"abc", "48"},
                                   {"91", "48"},
                                   {"29", "180.5"},
                                   {"29,5", "48"}}) {
        EXPECT_TRUE(qiblaLine(QString::fromUtf8(lat), QString::fromUtf8(lon), english).isEmpty())
            << lat << " " << lon;
    }
    // A number past 90 degrees and a text that is no number throw different types.
    EXPECT_THROW(readQibla(u"91"_s, u"0"_s, english), RangeError);
    EXPECT_THROW(readQibla(u"x"_s, u"0"_s, english), ConversionError);
}

} // namespace
} // namespace orvanta
